// The main dialog: five rows of a toggle button and its status label, and the close button.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "app/resource.h"
#include "framework/framework.h"
#include "patch/def_toggle.h"
#include "patch/dialog_services.h"
#include "patch/toggle_action.h"

class CQuilletDlg : public CDialogEx, public DialogServices {
 public:
  explicit CQuilletDlg(CWnd* parent = nullptr);

  enum { IDD = IDD_QUILLET_DIALOG };

  void SetStatusText(std::int32_t controlId, std::u16string_view text) override;
  void ShowMessage(std::u16string_view text) override;
  void CancelDialog() override;

 protected:
  BOOL OnInitDialog() override;
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  template <ToggleId id>
  void OnToggleClicked() {
    ApplyToggle(*this, id);
  }
  void OnCloseClicked();
  LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);

  HICON m_hIcon;

  DECLARE_MESSAGE_MAP()

 private:
  struct FontDeleter {
    void operator()(HFONT font) const { ::DeleteObject(font); }
  };

  // Places every control as the layout says at `dpi` and grows the client area to hold it.
  void ApplyLayout(UINT dpi);
  // Grows the client area to hold this many pixels from its origin.
  void FitToLayout(int needWidth, int needHeight);

  // The font the controls hold since the last DPI change; the dialog manager owns the first one.
  std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter> m_font;
};
