// Modal dialogs from a dialog template resource, with their messages routed through message maps.
#pragma once

#include <windows.h>

#include "framework/wnd.h"

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // Runs the dialog to its end: the result given to EndDialog, or -1 if it cannot be created.
  virtual INT_PTR DoModal();
  void EndDialog(int result);

 protected:
  // Called before the dialog is first shown. TRUE: the dialog manager sets the focus.
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  void OnPaint();

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;

  DECLARE_MESSAGE_MAP()

 private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR HandleInitDialog();
  INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
};

// The dialog base of the application wizard's dialogs; Quillet sets no background colour or
// image, so it adds nothing to CDialog's handling.
class CDialogEx : public CDialog {
 public:
  explicit CDialogEx(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}

  DECLARE_MESSAGE_MAP()
};
