// The application object, the process's entry into it, and message boxes.
#pragma once

#include <windows.h>

#include <string>

#include "framework/cmd_target.h"
#include "framework/wnd.h"

#define AFX_RESTART_MANAGER_SUPPORT_RESTART 0x01
#define ID_HELP 0xE146

class CWinThread : public CCmdTarget {
 public:
  virtual BOOL InitInstance();
  // The message loop; ends with ExitInstance's result when WM_QUIT arrives.
  virtual int Run();
  virtual int ExitInstance();

  CWnd* m_pMainWnd = nullptr;

 protected:
  int m_exitCode = 0;
};

class CWinApp : public CWinThread {
 public:
  // Without a name the application is named after its executable file, without the extension.
  explicit CWinApp(LPCWSTR appName = nullptr);
  ~CWinApp() override;
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  virtual BOOL InitApplication();
  // Registers for restart when m_dwRestartManagerSupportFlags asks for it.
  BOOL InitInstance() override;
  virtual int DoMessageBox(LPCWSTR prompt, UINT type, UINT helpId);

  // Keeps the key under which profile values would live, with the application name as the
  // profile name. Nothing is written.
  void SetRegistryKey(LPCWSTR registryKey);
  // The standard help command: opens the help file beside the executable if there is one.
  void OnHelp();

  // Called by the entry point before InitApplication.
  BOOL InitModule(HINSTANCE instance, int showCommand);

  HINSTANCE m_hInstance = nullptr;
  int m_nCmdShow = SW_SHOWNORMAL;
  LPCWSTR m_pszAppName = nullptr;
  LPCWSTR m_pszRegistryKey = nullptr;
  LPCWSTR m_pszProfileName = nullptr;
  LPCWSTR m_pszHelpFilePath = nullptr;
  DWORD m_dwRestartManagerSupportFlags = 0;

 private:
  void RegisterForRestart();

  std::wstring m_appName;
  std::wstring m_registryKey;
  std::wstring m_profileName;
  std::wstring m_helpFilePath;
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetResourceHandle();
// A message box over the main window, captioned with the application name; while the main window
// is not shown, a task-modal box of its own in the foreground. Without an icon in `type`, an OK
// box shows the warning icon (MB_ICONEXCLAMATION).
int AfxMessageBox(LPCWSTR text, UINT type = MB_OK, UINT helpId = 0);
// Lets dialogs host ActiveX controls. The framework hosts none; the call only records the wish.
void AfxEnableControlContainer();
bool AfxControlContainerEnabled();
