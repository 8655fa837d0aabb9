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

  CFolderWatch() = default;
  ~CFolderWatch() { Stop(); }
  CFolderWatch(const CFolderWatch&) = delete;
  CFolderWatch& operator=(const CFolderWatch&) = delete;

  // Watches each folder for files created, deleted, renamed or written. Posts `message` to
  // `window` with, as WPARAM, the bits (1 << index in `folders`) of the folders that changed.
  // A folder that cannot be watched (missing, or on a file system without notifications) is left
  // out; gives the bits of the folders watched. No folder watched: no thread either.
  DWORD Start(const std::vector<std::wstring>& folders, HWND window, UINT message);
  // Ends the worker and closes every handle; once it returns, nothing more is posted.
  void Stop();

 private:
  static DWORD WINAPI ThreadProc(LPVOID self);
  void Run();

  HWND m_hWnd = nullptr;
  UINT m_message = 0;
  HANDLE m_hThread = nullptr;
  HANDLE m_hStop = nullptr;
  std::vector<HANDLE> m_changes;  // one per folder watched
  std::vector<DWORD> m_bits;      // the folder bit of each
};
