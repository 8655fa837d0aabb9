// The process's entry point. Compiled into the program itself, not taken from a library: the C
// runtime asks for it only after the libraries have been searched.
#include <windows.h>

#include "framework/win_app.h"
#include "os/win32/dll_search.h"

extern "C" int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
  // Before anything can load a DLL: the game folder may hold one of a system DLL's name.
  RestrictDllSearchToSystem();
  CWinApp* app = AfxGetApp();
  if (app == nullptr || !app->InitModule(instance, showCommand)) return -1;
  if (app->InitApplication() && app->InitInstance()) return app->Run();
  // The application ran its life inside InitInstance (a modal dialog): no message loop.
  return app->ExitInstance();
}
