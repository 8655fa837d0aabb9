// Tells the dialog of another process that the DPI of its monitor changed, as Windows does when
// the player drags it to a screen of another scale or changes the scale of its screen.
#pragma once

#include <windows.h>

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace e2e {

// A rectangle as Windows suggests it with the message: the window in the frame it has, around a
// client area of `client`, centred on the work area of its monitor as on arrival at a new screen.
RECT SuggestedRect(HWND window, SIZE client);

// Sends WM_DPICHANGED for `dpi` with `suggested`, written into the window's own process, where
// the message's pointer must lie. Returns once the window has handled it; false if it could not be
// sent.
bool SendDpiChanged(HWND window, int dpi, const RECT& suggested);

}  // namespace e2e
