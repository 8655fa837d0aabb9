/*
 * Wraps a window handle in an object whose methods mostly forward straight to the Win32 call, so
 * results and failures are the system's own. GetDlgItem also keeps an object per control, owned by
 * the window until Detach drops them. UpdateData hands a direction to the virtual DoDataExchange,
 * and CPaintDC ties a paint cycle to its own lifetime.
 */
#include "framework/wnd.h"

CWnd* CWnd::GetDlgItem(int id) const {
  HWND control = ::GetDlgItem(m_hWnd, id);
  if (control == nullptr) return nullptr;
  // A handle not seen before gets an empty entry, filled on the next line; later calls return the
  // same pointer, which the caller must not delete.
  std::unique_ptr<CWnd>& object = m_childObjects[control];
  if (!object) object = std::make_unique<CWnd>(control);
  return object.get();
}

void CWnd::SetWindowText(LPCWSTR text) { ::SetWindowTextW(m_hWnd, text); }

std::wstring CWnd::GetWindowText() const {
  // The length leaves out the terminating null, which needs room too: four characters take a
  // buffer of 5, cut back to the 4 copied.
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(m_hWnd)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      ::GetWindowTextW(m_hWnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  // A null insertAfter equals HWND_TOP, so the window is raised unless flags hold SWP_NOZORDER.
  return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

BOOL CWnd::ShowWindow(int showCommand) { return ::ShowWindow(m_hWnd, showCommand); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

UINT_PTR CWnd::SetTimer(UINT_PTR idEvent, UINT elapseMs) {
  // Without a callback, the timer arrives as WM_TIMER messages.
  return ::SetTimer(m_hWnd, idEvent, elapseMs, nullptr);
}

BOOL CWnd::KillTimer(UINT_PTR idEvent) { return ::KillTimer(m_hWnd, idEvent); }

BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }

void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }

UINT CWnd::GetDpi() const {
  // GetDpiForWindow exists from Windows 10 1607 on; before, a device context tells the system DPI.
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow =
      reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void (*)()>(
          ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpiForWindow != nullptr) {
    // Zero means the handle is not valid; the device context answers then.
    if (const UINT dpi = getDpiForWindow(m_hWnd); dpi != 0) return dpi;
  }
  int dpi = 0;
  if (HDC dc = ::GetDC(m_hWnd)) {
    dpi = ::GetDeviceCaps(dc, LOGPIXELSX);
    ::ReleaseDC(m_hWnd, dc);
  }
  return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

void CWnd::CenterWindow() {
  RECT window;
  ::GetWindowRect(m_hWnd, &window);
  RECT area;
  HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
  // A minimised owner's rectangle lies off screen, so the monitor serves instead.
  if (owner != nullptr && ::IsWindowVisible(owner) && !::IsIconic(owner)) {
    ::GetWindowRect(owner, &area);
  } else {
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    area = monitor.rcWork;
  }
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  // With an area from 0 to 1920, a width of 400 gives 760; 2000 gives -40, raised to 0 below.
  int x = area.left + (area.right - area.left - width) / 2;
  int y = area.top + (area.bottom - area.top - height) / 2;
  // A window larger than the area keeps its caption on screen.
  if (x < area.left) x = area.left;
  if (y < area.top) y = area.top;
  ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

void CWnd::Detach() {
  // Pointers obtained from GetDlgItem dangle from here on.
  m_childObjects.clear();
  m_hWnd = nullptr;
}

// BeginPaint also validates the update region, without which WM_PAINT would keep coming.
CPaintDC::CPaintDC(CWnd* wnd) : m_ps{}, m_hWnd(wnd->m_hWnd) { m_hDC = ::BeginPaint(m_hWnd, &m_ps); }

CPaintDC::~CPaintDC() { ::EndPaint(m_hWnd, &m_ps); }
