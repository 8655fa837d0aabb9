#include "app/quillet_app.h"

#include <cstdlib>
#include <new>

#include "app/quillet_dlg.h"
#include "os/win32/preferred_languages.h"
#include "patch/texts.h"

BEGIN_MESSAGE_MAP(CQuilletApp, CWinApp)
ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CQuilletApp::CQuilletApp() : CWinApp(nullptr) {
  m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_RESTART;
}

CQuilletApp theApp;

BOOL CQuilletApp::InitInstance() {
  // Once, before any text is shown: every caption, status and message comes from this language.
  SetUiLanguage(LanguageOfWindowsUser(PreferredUiLanguageNames(), GetUserDefaultUILanguage()));

  INITCOMMONCONTROLSEX controls = {};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_WIN95_CLASSES;
  InitCommonControlsEx(&controls);

  CWinApp::InitInstance();
  AfxEnableControlContainer();
  CShellManager* shellManager = new (std::nothrow) CShellManager;
  CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerWindows));
  SetRegistryKey(L"应用程序向导生成的本地应用程序");

  CQuilletDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();

  if (shellManager != nullptr) delete shellManager;
  // The dialog was the program's life: no message loop follows.
  return FALSE;
}

// The C++ library's default handler for an exception that escapes prints the exception's
// demangled type name to stderr, which a windowed program does not have; it brings the whole
// demangler along (about 46 KB). Ours ends the program as that one does after printing.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
