#include "app/quillet_dlg.h"

#include <algorithm>
#include <string>
#include <vector>

#include "patch/def_path.h"
#include "patch/def_plan.h"
#include "patch/toggle_probe.h"

// Sent from Windows 8.1 on; the headers declare it for newer targets only.
#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace {

// The run-time layout, in pixels of the client area at 96 DPI; shown scaled to the dialog's DPI.
constexpr int kLayoutDpi = 96;
constexpr int kRowX = 10;
constexpr int kRowY = 10;
constexpr int kRowPitch = 30;
constexpr int kRowHeight = 20;
// The widths are measured from the language's texts (WidthsForTexts); the gaps between the columns
// are fixed.
constexpr int kLabelGap = 10;
constexpr int kCloseGap = 20;
constexpr int kCloseY = 10;
constexpr int kCloseHeight = 120;
constexpr int kLastRowY = kRowY + (kToggleCount - 1) * kRowPitch;
constexpr int kLayoutBottom = kLastRowY + kRowHeight;
constexpr int kLayoutMargin = 10;

// A caption's room beside its text, at 96 DPI, within the button's raised edges.
constexpr int kCaptionMargin = 12;

// Where the columns of the layout start, from the widths; every figure in pixels at one DPI.
struct Columns {
  int labelX;
  int closeX;
};
constexpr Columns ColumnsOf(const DialogWidths& widths, int rowX, int labelGap, int closeGap) {
  const int labelX = rowX + widths.buttonWidth + labelGap;
  return {labelX, labelX + widths.labelWidth + closeGap};
}

// A refresh waits this long for another writer of the file, then asks again after the second
// figure: the dialog stays responsive while another program changes the file.
constexpr std::uint32_t kRefreshLockWaitMs = 30;
constexpr UINT kRefreshRetryMs = 100;
constexpr UINT_PTR kRefreshRetryTimer = 1;
// A file that cannot be opened is asked about again this often until it can be: the program
// that holds it letting go is no change that the watch sees.
constexpr UINT kUnopenableRetryMs = 1000;
constexpr UINT_PTR kUnopenableTimer = 2;
// A file that looks half written (empty, unreadable, missing, held for a moment, or without the
// value that its last read found) is most often between a writer's truncation or delete and its
// write, or in a scanner's hands: asked again this many times before what it holds is shown.
constexpr int kTransientRetries = 3;

std::wstring Wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

// The dialog lays itself out again on a DPI change; the dialog manager's own rescaling (Windows 10
// 1703 on) would fight it. Looked up at run time: older systems have none.
void DisableDialogManagerDpiScaling(HWND dialog) {
  using SetBehaviorFn = BOOL(WINAPI*)(HWND, int mask, int values);
  constexpr int kDisableAll = 1;  // DDC_DISABLE_ALL
  static const auto setBehavior = reinterpret_cast<SetBehaviorFn>(reinterpret_cast<void (*)()>(
      ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "SetDialogDpiChangeBehavior")));
  if (setBehavior != nullptr) setBehavior(dialog, kDisableAll, kDisableAll);
}

}  // namespace

// The narrowest widths, which the Simplified texts keep, give the dialog's first layout to the
// pixel.
static_assert(ColumnsOf(kNarrowestWidths, kRowX, kLabelGap, kCloseGap).labelX == 120 &&
              ColumnsOf(kNarrowestWidths, kRowX, kLabelGap, kCloseGap).closeX == 200 &&
              kLayoutBottom == 150);

BEGIN_MESSAGE_MAP(CQuilletDlg, CDialogEx)
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(IDC_TOGGLE1, &CQuilletDlg::OnToggleClicked<ToggleId::StrawberryHarvest>)
ON_BN_CLICKED(IDC_TOGGLE2, &CQuilletDlg::OnToggleClicked<ToggleId::PotatoHarvest>)
ON_BN_CLICKED(IDC_TOGGLE3, &CQuilletDlg::OnToggleClicked<ToggleId::GeneratorFuel>)
ON_BN_CLICKED(IDC_TOGGLE4, &CQuilletDlg::OnToggleClicked<ToggleId::GeneratorPower>)
ON_BN_CLICKED(IDC_TOGGLE5, &CQuilletDlg::OnToggleClicked<ToggleId::SteelFlammability>)
ON_BN_CLICKED(IDCANCEL, &CQuilletDlg::OnCloseClicked)
ON_COMMAND(IDOK, &CQuilletDlg::OnOkCommand)
ON_MESSAGE(WM_DPICHANGED, &CQuilletDlg::OnDpiChanged)
ON_MESSAGE(WM_DEFFILESCHANGED, &CQuilletDlg::OnDefFilesChanged)
ON_MESSAGE(WM_REFRESHCOUNT, &CQuilletDlg::OnRefreshCount)
ON_WM_TIMER()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CQuilletDlg::CQuilletDlg(CWnd* parent) : CDialogEx(IDD_QUILLET_DIALOG, parent), m_hIcon(nullptr) {}

void CQuilletDlg::SetStatusText(std::int32_t controlId, std::u16string_view text) {
  ShowLabelText(controlId, Wide(text));
}

void CQuilletDlg::ShowLabelText(int labelId, const std::wstring& text) {
  CWnd* label = GetDlgItem(labelId);
  if (label == nullptr) return;
  if (label->GetWindowText() != text) label->SetWindowText(text.c_str());
  UpdateLabelTip(labelId);
}

int CQuilletDlg::TextWidth(HWND control, std::wstring_view text) const {
  HDC dc = ::GetDC(control);
  if (dc == nullptr) return 0;
  const HGDIOBJ old =
      ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  ::GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  ::SelectObject(dc, old);
  ::ReleaseDC(control, dc);
  return size.cx;
}

void CQuilletDlg::UpdateLabelTip(int labelId) {
  CWnd* label = GetDlgItem(labelId);
  if (m_tooltip == nullptr || label == nullptr) return;
  // The whole value where the label shows only its start; none where it shows it all.
  std::wstring text = label->GetWindowText();
  CRect room;
  label->GetClientRect(&room);
  if (TextWidth(label->m_hWnd, text) <= room.Width()) text.clear();
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.hwnd = m_hWnd;
  tool.uId = reinterpret_cast<UINT_PTR>(label->m_hWnd);
  tool.lpszText = text.data();
  ::SendMessageW(m_tooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void CQuilletDlg::PrepareLabels() {
  m_tooltip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
  for (const DefToggle& toggle : g_toggles) {
    HWND label = GetDlgItem(toggle.statusId)->m_hWnd;
    // Centred on its button's line by the control itself; one line, whose end a value too wide
    // gives up for an ellipsis; a value's "&" shown as it stands; mouse moves for the tooltip.
    const LONG_PTR style = ::GetWindowLongPtrW(label, GWL_STYLE);
    ::SetWindowLongPtrW(label, GWL_STYLE,
                        style | SS_CENTERIMAGE | SS_ENDELLIPSIS | SS_NOPREFIX | SS_NOTIFY);
    if (m_tooltip == nullptr) continue;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = m_hWnd;
    tool.uId = reinterpret_cast<UINT_PTR>(label);
    tool.lpszText = const_cast<wchar_t*>(L"");
    ::SendMessageW(m_tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  if (m_tooltip != nullptr) {
    // A value's whole text, however long, on lines no wider than the dialog's layout.
    ::SendMessageW(m_tooltip, TTM_SETMAXTIPWIDTH, 0, MulDiv(400, GetDpi(), kLayoutDpi));
  }
}

void CQuilletDlg::ShowMessage(std::u16string_view text) {
  AfxMessageBox(Wide(text).c_str(), MB_OK);
}

void CQuilletDlg::ShowInformation(std::u16string_view text) {
  AfxMessageBox(Wide(text).c_str(), MB_OK | MB_ICONINFORMATION);
}

bool CQuilletDlg::GameRunning() { return GameRunsHere(); }

void CQuilletDlg::CancelDialog() { CDialog::OnCancel(); }

BOOL CQuilletDlg::OnInitDialog() {
  CDialogEx::OnInitDialog();
  DisableDialogManagerDpiScaling(m_hWnd);
  PrepareLabels();

  for (int i = 0; i < kToggleCount; ++i) {
    const DefToggle& toggle = g_toggles[i];
    CWnd* button = GetDlgItem(toggle.buttonId);
    CWnd* label = GetDlgItem(toggle.statusId);
    button->SetWindowText(Wide(g_texts[toggle.captionText]).c_str());
    label->SetWindowText(Wide(g_texts[kNormalText]).c_str());
  }
  GetDlgItem(IDCANCEL)->SetWindowText(Wide(Text(TextId::CloseCaption)).c_str());
  // The DPI of the monitor the dialog opens on, which may not be the main screen's.
  ApplyLayout(GetDpi());
  GetDlgItem(IDOK)->ShowWindow(SW_HIDE);

  SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));

  // Watching from before the probes, so that no change after them goes unseen.
  StartWatch();
  ++m_operations;
  // The probes are one operation, one plan of every row: the game folder is decided once and
  // each file read once. Every row is shown, also after row 0 has asked to end the dialog.
  {
    PlanOptions options;
    options.hold = PlanHold::Exclusive;
    const auto plan = MakePlan(kAllToggles, options);
    for (int i = 0; i < kToggleCount; ++i) {
      const ProbeOutcome outcome = ShowProbe(*this, *plan, static_cast<ToggleId>(i));
      if (outcome == ProbeOutcome::OpenFailed || outcome == ProbeOutcome::Busy) {
        m_unopenableRows |= 1u << i;
      }
    }
  }
  ScheduleUnopenableRows();
  // From now on the dialog is seen: a press that waits for another writer keeps it answering.
  SetLockWaitWindow(reinterpret_cast<OsHandle>(m_hWnd));
  EndOperation();
  return TRUE;
}

void CQuilletDlg::StartWatch() {
  std::vector<std::wstring> folders;
  for (int i = 0; i < kToggleCount; ++i) {
    m_rowFolderBit[i] = 0;
    // Both folders: the game's version may put the row's file in either.
    for (const DefFolder place : {DefFolder::Mods, DefFolder::Data}) {
      const DefFiles files = FilesOf(g_toggles[i].id, place);
      // A link's target changes where it lies: that folder is watched too.
      const DefPaths paths = ResolveDefFiles(files);
      for (const std::u16string_view defPath :
           {files.defPathW, std::u16string_view(paths.defPathW)}) {
        const std::wstring path = Wide(defPath);
        const std::wstring folder = path.substr(0, path.find_last_of(L'\\'));
        const auto known = std::find(folders.begin(), folders.end(), folder);
        m_rowFolderBit[i] |= 1u << (known - folders.begin());
        if (known == folders.end()) folders.push_back(folder);
      }
    }
  }
  m_folderWatch.Start(folders, m_hWnd, WM_DEFFILESCHANGED);
}

void CQuilletDlg::PressToggle(ToggleId id) {
  // A press that reaches a button while another operation waits (a key to the focused button,
  // which the wait's message handling dispatches) would flip the row a second time.
  if (m_operations > 0) return;
  ++m_operations;
  const bool changed = ApplyToggle(*this, id);
  NoteGameRun(*this, changed, m_gameRun);
  EndOperation();
}

void CQuilletDlg::EndOperation() {
  --m_operations;
  if (m_operations > 0) return;
  if (m_closeResult != 0) {
    const int result = m_closeResult;
    m_closeResult = 0;
    EndDialog(result);
    return;
  }
  // What changed meanwhile, our own write among it, is read once the operation is over.
  if (m_pendingFolders != 0) PostMessage(WM_DEFFILESCHANGED, 0, 0);
}

void CQuilletDlg::Close(int result) {
  // EndDialog hides the dialog at once but ends it only when its own modal loop next gets control,
  // after the press: the press would go on, and show its message, on a dialog already hidden.
  if (m_operations > 0) {
    m_closeResult = result;
    return;
  }
  EndDialog(result);
}

LRESULT CQuilletDlg::OnDefFilesChanged(WPARAM folders, LPARAM) {
  m_pendingFolders |= static_cast<DWORD>(folders);
  for (int i = 0; i < kToggleCount; ++i) {
    if ((folders & m_rowFolderBit[i]) != 0) m_transientRetries[i] = 0;
  }
  RefreshPendingRows();
  return 0;
}

void CQuilletDlg::OnTimer(UINT_PTR idEvent) {
  if (idEvent == kUnopenableTimer) {
    KillTimer(kUnopenableTimer);
    m_unopenableTimer = false;
    for (int i = 0; i < kToggleCount; ++i) {
      if ((m_unopenableRows & (1u << i)) != 0) m_pendingFolders |= m_rowFolderBit[i];
    }
  } else if (idEvent == kRefreshRetryTimer) {
    KillTimer(kRefreshRetryTimer);
  } else {
    return;
  }
  RefreshPendingRows();
  // Also when a probe or press kept the rows from being read now: asked again a second later.
  ScheduleUnopenableRows();
}

void CQuilletDlg::ScheduleUnopenableRows() {
  if (m_unopenableRows == 0 || m_unopenableTimer) return;
  m_unopenableTimer = SetTimer(kUnopenableTimer, kUnopenableRetryMs) != 0;
}

void CQuilletDlg::RefreshPendingRows() {
  // A message box of a probe or a press runs a message loop, and so may a press that waits for
  // another writer: what arrives meanwhile is kept for the end of the operation.
  if (m_operations > 0 || m_pendingFolders == 0) return;
  DWORD again = 0;
  // One operation: the game folder is decided once, for the rows read now.
  std::vector<ToggleId> rows;
  for (int i = 0; i < kToggleCount; ++i) {
    if ((m_pendingFolders & m_rowFolderBit[i]) != 0) rows.push_back(static_cast<ToggleId>(i));
  }
  PlanOptions options;
  options.hold = PlanHold::Load;
  options.lockWaitMs = kRefreshLockWaitMs;
  const auto plan = MakePlan(rows, options);
  ++m_refreshes;
  for (int i = 0; i < kToggleCount; ++i) {
    if ((m_pendingFolders & m_rowFolderBit[i]) == 0 || (again & m_rowFolderBit[i]) != 0) continue;
    const DefToggle& toggle = g_toggles[i];
    const RowRefresh refresh = RefreshOf(*plan, toggle.id);
    CWnd* label = GetDlgItem(toggle.statusId);
    const bool showsValue =
        label != nullptr && label->GetWindowText() != Wide(MessageText(MessageId::StatusNotFound));
    const bool unsettled =
        refresh.outcome == RefreshOutcome::Transient ||
        refresh.outcome == RefreshOutcome::Missing ||
        refresh.outcome == RefreshOutcome::Unopenable ||
        (refresh.outcome == RefreshOutcome::Show && !refresh.found && showsValue);
    if (unsettled && m_transientRetries[i] < kTransientRetries) {
      ++m_transientRetries[i];
      again |= m_rowFolderBit[i];
      continue;
    }
    const std::uint32_t rowBit = 1u << i;
    switch (refresh.outcome) {
      case RefreshOutcome::Show:
      case RefreshOutcome::Missing:
      case RefreshOutcome::Unopenable:
      case RefreshOutcome::BrokenLink: {
        if (refresh.outcome == RefreshOutcome::Show) m_transientRetries[i] = 0;
        // What no watch sees the end of (a hold, a permission, steel's unreadable plants file)
        // is asked again every second.
        if (refresh.again == AskAgain::EverySecond) {
          m_unopenableRows |= rowBit;
        } else {
          m_unopenableRows &= ~rowBit;
        }
        // Only a text that differs is set: the refresh after our own press repaints nothing.
        ShowLabelText(toggle.statusId, Wide(refresh.text));
        break;
      }
      case RefreshOutcome::Transient:
        break;
      case RefreshOutcome::Busy:
        // Another writer is at it: its change will be in place shortly, and read then.
        again |= m_rowFolderBit[i];
        break;
    }
  }
  m_pendingFolders = again;
  if (again != 0) SetTimer(kRefreshRetryTimer, kRefreshRetryMs);
  ScheduleUnopenableRows();
}

void CQuilletDlg::OnDestroy() {
  // Before the window goes: the worker posts nothing to a window that is gone.
  m_folderWatch.Stop();
  KillTimer(kRefreshRetryTimer);
  KillTimer(kUnopenableTimer);
  m_unopenableRows = 0;
  m_pendingFolders = 0;
}

void CQuilletDlg::FitToLayout(int needWidth, int needHeight) {
  // The template's size is in dialog units and the layout in pixels: the template's client area
  // may be smaller than the layout. Grow (never shrink, never move) to hold it.
  CRect client;
  GetClientRect(&client);
  CRect window;
  GetWindowRect(&window);
  if (client.Width() >= needWidth && client.Height() >= needHeight) return;
  const int width = window.Width() - client.Width() + std::max(client.Width(), needWidth);
  const int height = window.Height() - client.Height() + std::max(client.Height(), needHeight);
  SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQuilletDlg::ApplyLayout(UINT dpi) {
  const auto scale = [dpi](int pixels) {
    return MulDiv(pixels, static_cast<int>(dpi), kLayoutDpi);
  };
  // Measured in the font the controls now hold, the one made for `dpi`.
  HWND close = GetDlgItem(IDCANCEL)->m_hWnd;
  const int padding = 2 * ::GetSystemMetrics(SM_CXEDGE) + scale(kCaptionMargin);
  const DialogWidths widths = WidthsForTexts(
      UiLanguage(), static_cast<int>(dpi), padding,
      [this, close](std::u16string_view text) { return TextWidth(close, Wide(text)); });
  const Columns columns = ColumnsOf(widths, scale(kRowX), scale(kLabelGap), scale(kCloseGap));
  for (int i = 0; i < kToggleCount; ++i) {
    const DefToggle& toggle = g_toggles[i];
    const int y = scale(kRowY + kRowPitch * i);
    GetDlgItem(toggle.buttonId)
        ->MoveWindow(scale(kRowX), y, widths.buttonWidth, scale(kRowHeight), TRUE);
    GetDlgItem(toggle.statusId)
        ->MoveWindow(columns.labelX, y, widths.labelWidth, scale(kRowHeight), TRUE);
    UpdateLabelTip(toggle.statusId);
  }
  GetDlgItem(IDCANCEL)->MoveWindow(columns.closeX, scale(kCloseY), widths.closeWidth,
                                   scale(kCloseHeight), TRUE);
  // The far edges as placed, each rounded on its own, so the fit holds every pixel of them.
  FitToLayout(columns.closeX + widths.closeWidth + scale(kLayoutMargin),
              scale(kLastRowY) + scale(kRowHeight) + scale(kLayoutMargin));
}

void CQuilletDlg::OnPaint() {
  if (IsIconic()) {
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
  } else {
    CDialogEx::OnPaint();
  }
}

LRESULT CQuilletDlg::OnDpiChanged(WPARAM wParam, LPARAM lParam) {
  const UINT dpi = HIWORD(wParam);
  if (HFONT font = CreateDialogFont(dpi)) {
    const auto give = [this, font](int id) {
      GetDlgItem(id)->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    };
    give(IDOK);
    give(IDCANCEL);
    for (const DefToggle& toggle : g_toggles) {
      give(toggle.buttonId);
      give(toggle.statusId);
    }
    m_font.reset(font);  // frees the one before, which no control holds any more
  }
  // The rectangle Windows suggests keeps the dialog under the mouse; the layout may still grow it.
  if (const auto* suggested = reinterpret_cast<const RECT*>(lParam)) {
    SetWindowPos(nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ApplyLayout(dpi);
  // Controls that were moved onto parts of the dialog uncovered by its growth are drawn again too.
  ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  return 0;
}

HCURSOR CQuilletDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

void CQuilletDlg::OnCloseClicked() { Close(IDCANCEL); }

void CQuilletDlg::OnOkCommand() {
  if (m_operations > 0) {
    m_closeResult = IDOK;
    return;
  }
  CDialog::OnOK();
}
