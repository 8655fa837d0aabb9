/*
 * Works out where a window should go after a DPI change and delivers that rectangle with the
 * message to a window in another process.
 */
#include "tests/e2e/dpi_change.h"

#include <algorithm>

namespace e2e {

RECT SuggestedRect(HWND window, SIZE client) {
  RECT frame{}, inside{};
  GetWindowRect(window, &frame);
  GetClientRect(window, &inside);
  // The frame is the window less its present client area: 816 wide around 800 leaves 16, added to
  // the new client width.
  const int width = frame.right - frame.left - inside.right + client.cx;
  const int height = frame.bottom - frame.top - inside.bottom + client.cy;
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& area = monitor.rcWork;
  // A window wider than the work area starts at its left edge: 1000 in 0 to 800 gives max(0,
  // -100), so 0.
  const int left = std::max(area.left, area.left + (area.right - area.left - width) / 2);
  const int top = std::max(area.top, area.top + (area.bottom - area.top - height) / 2);
  return {left, top, left + width, top + height};
}

bool SendDpiChanged(HWND window, int dpi, const RECT& suggested) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
  if (process == nullptr) return false;
  bool sent = false;
  void* remote =
      VirtualAllocEx(process, nullptr, sizeof(suggested), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (remote != nullptr) {
    DWORD_PTR result = 0;
    // A failed write skips the send, so the window never gets a pointer to an unfilled rectangle.
    sent = WriteProcessMemory(process, remote, &suggested, sizeof(suggested), nullptr) &&
           SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                               reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, 30000, &result);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  }
  CloseHandle(process);
  return sent;
}

}  // namespace e2e
