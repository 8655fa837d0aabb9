// Tells a window when files in some folders change: a worker thread waits on the system's change
// notifications and posts one message per burst. The window does all the reading itself.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class CFolderWatch {
 public:
  // After the first change of a burst, the post waits until the folders have been quiet this long,
  // but no longer than the second figure after that first change.
  static constexpr DWORD kQuietMs = 50;
  static constexpr DWORD kMostDelayMs = 200;
  // How often a folder that is not watched is tried again by its path, and each watched one is
  // checked to be still the folder at its path.
  static constexpr DWORD kRecheckMs = 1000;

  CFolderWatch() = default;
  ~CFolderWatch() { Stop(); }
  CFolderWatch(const CFolderWatch&) = delete;
  CFolderWatch& operator=(const CFolderWatch&) = delete;

  // Watches each folder for files created, deleted, renamed or written. Posts `message` to
  // `window` with, as WPARAM, the bits (1 << index in `folders`) of the folders that changed.
  // A folder that cannot be watched now (missing, deleted or renamed away later, or on a file
  // system without notifications) is tried again by its path; when its watch is back, or the
  // folder at its path is another one, its bit is posted as a change. Gives the bits of the
  // folders watched from the start.
  DWORD Start(const std::vector<std::wstring>& folders, HWND window, UINT message);
  // Ends the worker and closes every handle; once it returns, nothing more is posted.
  void Stop();

 private:
  // One folder as the worker keeps it; the worker alone owns its handle.
  struct Folder {
    std::wstring path;
    DWORD bit = 0;
    HANDLE change = INVALID_HANDLE_VALUE;  // INVALID_HANDLE_VALUE: not watched now
    DWORD volume = 0;
    ULONGLONG index = 0;
  };

  static DWORD WINAPI ThreadProc(LPVOID self);
  static bool Arm(Folder* folder);
  static void Disarm(Folder* folder);
  void Run();

  HWND m_hWnd = nullptr;
  UINT m_message = 0;
  HANDLE m_hThread = nullptr;
  HANDLE m_hStop = nullptr;
  std::vector<Folder> m_folders;  // handed to the worker at its start
};
