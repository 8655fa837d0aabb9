// Holds a definitions file's writer lock as another Quillet would, for the console test: takes it,
// says so on stdout, keeps it for the seconds given, then lets it go.
// Usage: hold_writer_lock DEFINITIONS_PATH SECONDS
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "os/file_services.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fputs("usage: hold_writer_lock DEFINITIONS_PATH SECONDS\n", stderr);
    return 2;
  }
  const std::wstring path(argv[1]);
  OsHandle lock = kNoHandle;
  const LockStatus status = SystemFileServices().LockWriter(
      std::u16string(path.begin(), path.end()), 0, &lock);
  if (status != LockStatus::Held) {
    std::fputs("the lock is not to be had\n", stderr);
    return 1;
  }
  std::puts("held");
  std::fflush(stdout);
  Sleep(static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)) * 1000);
  SystemFileServices().UnlockWriter(lock);
  return 0;
}
