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
  // The dialog's font made again for `dpi`: the template's point size at that DPI, all else as the
  // dialog manager chose it. The caller owns it; nullptr if the template names no font.
  HFONT CreateDialogFont(UINT dpi) const;

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;

  DECLARE_MESSAGE_MAP()

 private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR HandleInitDialog();
  INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  // From the template that DoModal runs; 0 when it sets no font.
  WORD m_templatePointSize = 0;
};

// The dialog base of the application wizard's dialogs; Quillet sets no background colour or
// image, so it adds nothing to CDialog's handling.
class CDialogEx : public CDialog {
 public:
  explicit CDialogEx(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}

  DECLARE_MESSAGE_MAP()
};
