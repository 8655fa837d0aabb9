// Windows addressed through objects: a window, its controls, a paint device context.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "framework/cmd_target.h"

class CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// Passed to DoDataExchange: which way the data goes, and the dialog it belongs to.
class CDataExchange {
 public:
  CDataExchange(class CWnd* dialog, BOOL saveAndValidate)
      : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
};

class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  explicit CWnd(HWND hwnd) : m_hWnd(hwnd) {}
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // The control with this identifier, as an object that lives as long as this window;
  // nullptr if there is no such control.
  CWnd* GetDlgItem(int id) const;
  void SetWindowText(LPCWSTR text);
  std::wstring GetWindowText() const;
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  BOOL ShowWindow(int showCommand);
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  UINT_PTR SetTimer(UINT_PTR idEvent, UINT elapseMs);
  BOOL KillTimer(UINT_PTR idEvent);
  BOOL IsIconic() const;
  void GetClientRect(LPRECT rect) const;
  void GetWindowRect(LPRECT rect) const;
  // The dots per inch of the display the window is shown at (96 at 100 %).
  UINT GetDpi() const;
  // Centres the window on its owner, or on the work area of its monitor when it has none.
  void CenterWindow();

  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* dx);

  HWND m_hWnd = nullptr;

 protected:
  // Forgets the window and the control objects handed out for it (the window is gone).
  void Detach();

 private:
  mutable std::map<HWND, std::unique_ptr<CWnd>> m_childObjects;
};

// BeginPaint on construction, EndPaint on destruction.
class CPaintDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC();
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;

  HDC GetSafeHdc() const { return m_hDC; }
  BOOL DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }

  PAINTSTRUCT m_ps;
  HDC m_hDC;

 private:
  HWND m_hWnd;
};
