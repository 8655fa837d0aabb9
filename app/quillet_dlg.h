// The main dialog: a row of a toggle button and its status label for each change, and the close
// button.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/resource.h"
#include "framework/framework.h"
#include "patch/def_toggle.h"
#include "patch/dialog_services.h"
#include "patch/game_run_notice.h"
#include "patch/toggle_action.h"

class CQuilletDlg : public CDialogEx, public DialogServices {
 public:
  explicit CQuilletDlg(CWnd* parent = nullptr);

  enum { IDD = IDD_QUILLET_DIALOG };
  // Posted by the folder watch; WPARAM: the bits of the folders whose files changed.
  static constexpr UINT WM_DEFFILESCHANGED = WM_APP + 1;
  // Answered with how many times the rows were read again since the dialog opened: a count for
  // the tests to see that a file which cannot be read sets off no storm of refreshes.
  static constexpr UINT WM_REFRESHCOUNT = WM_APP + 2;

  void SetStatusText(std::int32_t controlId, std::u16string_view text) override;
  void ShowMessage(std::u16string_view text) override;
  void ShowInformation(std::u16string_view text) override;
  bool GameRunning() override;
  void CancelDialog() override;

 protected:
  BOOL OnInitDialog() override;
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  template <ToggleId id>
  void OnToggleClicked() {
    PressToggle(id);
  }
  void OnCloseClicked();
  void OnOkCommand();
  LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
  void OnDestroy();
  void OnTimer(UINT_PTR idEvent);
  LRESULT OnDefFilesChanged(WPARAM folders, LPARAM);
  LRESULT OnRefreshCount(WPARAM, LPARAM) { return static_cast<LRESULT>(m_refreshes); }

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
  // The labels' styles and their tooltips, before any text is shown.
  void PrepareLabels();
  // A label's text, set only where it differs, and its tooltip.
  void ShowLabelText(int labelId, const std::wstring& text);
  // The tooltip holds the label's whole text where the label has room for its start only.
  void UpdateLabelTip(int labelId);
  // The text's width in pixels in the font `control` holds.
  int TextWidth(HWND control, std::wstring_view text) const;

  HWND m_tooltip = nullptr;  // the labels' tooltips; the dialog, its owner, destroys it

  // The font the controls hold since the last DPI change; the dialog manager owns the first one.
  std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter> m_font;
  void PressToggle(ToggleId id);
  void EndOperation();
  // Ends the dialog now, or, during a probe or a press, once it is over.
  void Close(int result);
  // Asks again about once a second for the rows whose file could not be opened.
  void ScheduleUnopenableRows();
  // Watches the folders of the three definitions files under `Mods` and under `Data`; a folder
  // that cannot be watched now is tried again, and meanwhile its rows change only by the
  // dialog's own presses.
  void StartWatch();
  // Re-reads the rows of the pending folders, unless a probe or press is running.
  void RefreshPendingRows();

  CFolderWatch m_folderWatch;
  std::array<DWORD, kToggleCount> m_rowFolderBit{};  // the watch's bits of each row's folders
  DWORD m_pendingFolders = 0;                        // changed, not yet read again
  std::uint32_t m_unopenableRows = 0;  // bits of the rows whose file could not be opened
  bool m_unopenableTimer = false;      // their timer is running
  int m_operations = 0;                // probes or presses running: a refresh waits for their end
  int m_closeResult = 0;               // a close asked for during an operation (IDOK or IDCANCEL)
  GameRunNotice m_gameRun;             // whether this run of the game was told about
  int m_refreshes = 0;                 // the rows' reads since the start, one per refresh
  // Reads of each row that found the file half written, missing or unopenable, since its last
  // change.
  std::array<int, kToggleCount> m_transientRetries{};
};
