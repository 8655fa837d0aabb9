#include "framework/dialog.h"

#include <cstring>
#include <vector>

#include "framework/win_app.h"

namespace {

// Where the window style lies in a dialog template: after dlgVer, signature, helpID and exStyle in
// the extended form, first in the plain form.
DWORD* TemplateStyle(std::vector<DWORD>& dialogTemplate) {
  auto* bytes = reinterpret_cast<unsigned char*>(dialogTemplate.data());
  WORD signature;
  std::memcpy(&signature, bytes + 2, sizeof(signature));
  return reinterpret_cast<DWORD*>(signature == 0xFFFF ? bytes + 12 : bytes);
}

// The font's point size in a dialog template, after the menu, class and title that follow the
// fixed header (26 bytes in the extended form, 18 in the plain one); 0 if it sets no font.
WORD TemplatePointSize(const std::vector<DWORD>& dialogTemplate, std::size_t size) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(dialogTemplate.data());
  const auto word = [&](std::size_t at) {
    WORD value = 0;
    if (at + sizeof(value) <= size) std::memcpy(&value, bytes + at, sizeof(value));
    return value;
  };
  const bool extended = word(2) == 0xFFFF;
  DWORD style;
  std::memcpy(&style, bytes + (extended ? 12 : 0), sizeof(style));
  if ((style & DS_SETFONT) == 0) return 0;
  std::size_t at = extended ? 26 : 18;
  for (int field = 0; field < 3; ++field) {  // menu, class, title
    if (word(at) == 0xFFFF && field < 2) {
      at += 4;
      continue;
    }
    while (at < size && word(at) != 0) at += 2;
    at += 2;
  }
  return word(at);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDialogEx, CDialog)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
  CWinApp* app = AfxGetApp();
  if (app != nullptr && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
}

INT_PTR CDialog::DoModal() {
  HINSTANCE instance = AfxGetResourceHandle();
  HRSRC found = ::FindResourceW(instance, MAKEINTRESOURCEW(m_nIDTemplate), RT_DIALOG);
  HGLOBAL loaded = found ? ::LoadResource(instance, found) : nullptr;
  const void* data = loaded ? ::LockResource(loaded) : nullptr;
  const DWORD size = found ? ::SizeofResource(instance, found) : 0;
  if (data == nullptr || size < sizeof(DLGTEMPLATE)) return -1;

  // Run from a copy without WS_VISIBLE: the dialog manager then shows the dialog only when its
  // modal loop starts, so a dialog ended during its initialisation is never seen.
  std::vector<DWORD> dialogTemplate(size / sizeof(DWORD) + 1);
  std::memcpy(dialogTemplate.data(), data, size);
  *TemplateStyle(dialogTemplate) &= ~static_cast<DWORD>(WS_VISIBLE);
  m_templatePointSize = TemplatePointSize(dialogTemplate, size);

  const INT_PTR result =
      ::DialogBoxIndirectParamW(instance, reinterpret_cast<LPCDLGTEMPLATEW>(dialogTemplate.data()),
                                m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, &CDialog::DialogProc,
                                reinterpret_cast<LPARAM>(this));
  Detach();
  return result;
}

void CDialog::EndDialog(int result) { ::EndDialog(m_hWnd, result); }

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnPaint() { CPaintDC dc(this); }

HFONT CDialog::CreateDialogFont(UINT dpi) const {
  // The dialog keeps the font the dialog manager made for it, whatever its controls hold.
  const auto made = reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
  LOGFONTW font;
  if (m_templatePointSize == 0 || made == nullptr || ::GetObjectW(made, sizeof(font), &font) == 0) {
    return nullptr;
  }
  font.lfHeight = -::MulDiv(m_templatePointSize, static_cast<int>(dpi), 72);
  font.lfWidth = 0;
  return ::CreateFontIndirectW(&font);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<CDialog*>(lParam);
    ::SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    dialog->m_hWnd = hwnd;
    return dialog->HandleInitDialog();
  }
  auto* dialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrW(hwnd, DWLP_USER));
  // Messages before WM_INITDIALOG (the font, the creation) and after the end get the default.
  if (dialog == nullptr) return FALSE;
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(hwnd, DWLP_USER, 0);
    return FALSE;
  }
  return dialog->Dispatch(message, wParam, lParam);
}

INT_PTR CDialog::HandleInitDialog() {
  RECT before;
  GetWindowRect(&before);
  const BOOL result = OnInitDialog();
  RECT after;
  GetWindowRect(&after);
  // A dialog that placed itself keeps its place; any other is centred before it is first shown.
  if (before.left == after.left && before.top == after.top) CenterWindow();
  return result;
}

INT_PTR CDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  const UINT code = message == WM_COMMAND ? HIWORD(wParam) : 0;
  const UINT id = message == WM_COMMAND ? LOWORD(wParam) : 0;
  const MessageMapEntry* entry = FindMessageEntry(message, code, id);
  if (entry == nullptr) {
    // A command the dialog does not handle gets its last chance at the application (ID_HELP).
    CWinApp* app = AfxGetApp();
    return message == WM_COMMAND && app != nullptr && app->OnCmdMsg(id, code);
  }
  const LRESULT result = entry->handler(*this, wParam, lParam);
  // The dialog manager takes these results as the procedure's return value, the others from
  // DWLP_MSGRESULT.
  if (message == WM_QUERYDRAGICON || message == WM_CTLCOLORDLG) return result;
  ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, result);
  return TRUE;
}
