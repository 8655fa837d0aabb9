// Tells the open Quillet dialog that its monitor is now at the DPI given, with the client area it
// has scaled from the display's DPI to that one: what scripts/screenshot --dpi-change shows.
// Usage: send_dpi_change DPI
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "tests/e2e/dpi_change.h"

int main(int argc, char** argv) {
  const int dpi = argc == 2 ? std::atoi(argv[1]) : 0;
  if (dpi < 48 || dpi > 480) {
    std::fprintf(stderr, "usage: send_dpi_change DPI (48 to 480; 96 is 100 %%)\n");
    return 2;
  }
  SetProcessDPIAware();  // the dialog's pixels as they are
  HWND dialog = FindWindowW(L"#32770", L"Quillet1.0");
  if (dialog == nullptr) {
    std::fprintf(stderr, "send_dpi_change: no Quillet dialog is open\n");
    return 1;
  }
  HDC screen = GetDC(nullptr);
  const int displayDpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  RECT client{};
  GetClientRect(dialog, &client);
  const RECT suggested = e2e::SuggestedRect(
      dialog, {MulDiv(client.right, dpi, displayDpi), MulDiv(client.bottom, dpi, displayDpi)});
  if (!e2e::SendDpiChanged(dialog, dpi, suggested)) {
    std::fprintf(stderr, "send_dpi_change: the message could not be sent (error %lu)\n",
                 GetLastError());
    return 1;
  }
  RECT window{};
  GetWindowRect(dialog, &window);
  GetClientRect(dialog, &client);
  std::printf("send_dpi_change: at %d DPI the dialog is %ld x %ld (client %ld x %ld)\n", dpi,
              window.right - window.left, window.bottom - window.top, client.right, client.bottom);
  return 0;
}
