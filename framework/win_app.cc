#include "framework/win_app.h"

#include <shellapi.h>
#include <shlwapi.h>

namespace {

CWinApp* g_app = nullptr;
bool g_controlContainerEnabled = false;

// The arguments of a command line, without the program name in front of them.
std::wstring ArgumentsOf(const wchar_t* commandLine) {
  const wchar_t* p = commandLine;
  if (*p == L'"') {
    ++p;
    while (*p != L'\0' && *p != L'"') ++p;
    if (*p == L'"') ++p;
  } else {
    while (*p != L'\0' && *p != L' ' && *p != L'\t') ++p;
  }
  while (*p == L' ' || *p == L'\t') ++p;
  return p;
}

// An OK box that names no icon is a warning, and shows the warning icon.
UINT WithDefaultIcon(UINT type) {
  const UINT buttons = type & MB_TYPEMASK;
  if ((type & MB_ICONMASK) == 0 && (buttons == MB_OK || buttons == MB_OKCANCEL)) {
    return type | MB_ICONEXCLAMATION;
  }
  return type;
}

}  // namespace

BOOL CWinThread::InitInstance() { return FALSE; }

int CWinThread::Run() {
  MSG msg;
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  m_exitCode = static_cast<int>(msg.wParam);
  return ExitInstance();
}

int CWinThread::ExitInstance() { return m_exitCode; }

CWinApp::CWinApp(LPCWSTR appName) {
  if (appName != nullptr) m_appName = appName;
  g_app = this;
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitModule(HINSTANCE instance, int showCommand) {
  m_hInstance = instance;
  m_nCmdShow = showCommand;
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return FALSE;
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t nameStart = path.find_last_of(L"\\/") + 1;
  const std::size_t dot = path.find_last_of(L'.');
  const std::size_t stemEnd = dot == std::wstring::npos || dot < nameStart ? path.size() : dot;
  if (m_appName.empty()) m_appName = path.substr(nameStart, stemEnd - nameStart);
  m_pszAppName = m_appName.c_str();
  m_helpFilePath = path.substr(0, stemEnd) + L".chm";
  m_pszHelpFilePath = m_helpFilePath.c_str();
  return TRUE;
}

BOOL CWinApp::InitApplication() { return TRUE; }

BOOL CWinApp::InitInstance() {
  if (m_dwRestartManagerSupportFlags & AFX_RESTART_MANAGER_SUPPORT_RESTART) RegisterForRestart();
  return TRUE;
}

void CWinApp::RegisterForRestart() {
  // Looked up at run time: Windows before Vista has no restart manager.
  using RegisterRestart = HRESULT(WINAPI*)(PCWSTR commandLine, DWORD flags);
  HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
  FARPROC proc = kernel ? ::GetProcAddress(kernel, "RegisterApplicationRestart") : nullptr;
  if (proc == nullptr) return;
  auto registerRestart = reinterpret_cast<RegisterRestart>(reinterpret_cast<void*>(proc));
  std::wstring commandLine = ArgumentsOf(::GetCommandLineW());
  if (!commandLine.empty()) commandLine += L' ';
  commandLine += L"/RestartByRestartManager";
  registerRestart(commandLine.c_str(), 0);
}

int CWinApp::DoMessageBox(LPCWSTR prompt, UINT type, UINT) {
  // Owned by the main window, so that the dialog takes no input while the box is open. A main
  // window not yet shown would hide the box (no taskbar button, perhaps behind other windows):
  // then the box stands on its own, in front, and still keeps the thread's windows from input.
  HWND main = m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr;
  if (main != nullptr && ::IsWindow(main) && ::IsWindowVisible(main)) {
    return ::MessageBoxW(main, prompt, m_pszAppName, WithDefaultIcon(type));
  }
  return ::MessageBoxW(nullptr, prompt, m_pszAppName,
                       WithDefaultIcon(type) | MB_TASKMODAL | MB_SETFOREGROUND);
}

void CWinApp::SetRegistryKey(LPCWSTR registryKey) {
  m_registryKey = registryKey;
  m_pszRegistryKey = m_registryKey.c_str();
  m_profileName = m_appName;
  m_pszProfileName = m_profileName.c_str();
}

void CWinApp::OnHelp() {
  HWND owner = m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr;
  if (m_pszHelpFilePath == nullptr || !::PathFileExistsW(m_pszHelpFilePath) ||
      reinterpret_cast<INT_PTR>(::ShellExecuteW(owner, L"open", m_pszHelpFilePath, nullptr, nullptr,
                                                SW_SHOWNORMAL)) <= 32) {
    ::MessageBeep(MB_ICONWARNING);
  }
}

CWinApp* AfxGetApp() { return g_app; }

HINSTANCE AfxGetResourceHandle() {
  return g_app != nullptr && g_app->m_hInstance != nullptr ? g_app->m_hInstance
                                                           : ::GetModuleHandleW(nullptr);
}

int AfxMessageBox(LPCWSTR text, UINT type, UINT helpId) {
  if (g_app != nullptr) return g_app->DoMessageBox(text, type, helpId);
  return ::MessageBoxW(nullptr, text, nullptr, WithDefaultIcon(type));
}

void AfxEnableControlContainer() { g_controlContainerEnabled = true; }

bool AfxControlContainerEnabled() { return g_controlContainerEnabled; }
