#include "framework/folder_watch.h"

#include <algorithm>

namespace {

// A replacement by rename is a name change; a write in place changes the size or the time.
constexpr DWORD kFilter =
    FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE;

// The folder now at `path`: its volume and file index, which a folder made anew there lacks.
bool IdentityAt(const std::wstring& path, DWORD* volume, ULONGLONG* index) {
  const HANDLE dir = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (dir == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info;
  const bool known = ::GetFileInformationByHandle(dir, &info) != FALSE;
  ::CloseHandle(dir);
  if (!known) return false;
  *volume = info.dwVolumeSerialNumber;
  *index = (static_cast<ULONGLONG>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  return true;
}

}  // namespace

bool CFolderWatch::Arm(Folder* folder) {
  // Cheap for a folder that is not there, as most of them are on an older game.
  const DWORD attributes = ::GetFileAttributesW(folder->path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    return false;
  }
  // The identity read before and after arming: a folder swapped in between would otherwise be
  // taken for the one watched, and its changes never seen. A few tries, then the next recheck.
  for (int attempt = 0; attempt < 3; ++attempt) {
    DWORD volume = 0;
    ULONGLONG index = 0;
    if (!IdentityAt(folder->path, &volume, &index)) return false;
    const HANDLE change = ::FindFirstChangeNotificationW(folder->path.c_str(), FALSE, kFilter);
    if (change == INVALID_HANDLE_VALUE) return false;
    if (!IdentityAt(folder->path, &folder->volume, &folder->index)) {
      ::FindCloseChangeNotification(change);
      return false;
    }
    if (folder->volume == volume && folder->index == index) {
      folder->change = change;
      return true;
    }
    ::FindCloseChangeNotification(change);
  }
  return false;
}

void CFolderWatch::Disarm(Folder* folder) {
  // Closed at once: a handle kept on a deleted folder keeps it pending delete on some Windows.
  if (folder->change != INVALID_HANDLE_VALUE) ::FindCloseChangeNotification(folder->change);
  folder->change = INVALID_HANDLE_VALUE;
}

DWORD CFolderWatch::Start(const std::vector<std::wstring>& folders, HWND window, UINT message) {
  Stop();
  DWORD watched = 0;
  for (std::size_t i = 0; i < folders.size() && i < 32 && m_folders.size() < 63; ++i) {
    Folder folder;
    folder.path = folders[i];
    folder.bit = 1u << i;
    if (Arm(&folder)) watched |= folder.bit;
    m_folders.push_back(std::move(folder));
  }
  if (m_folders.empty()) return 0;
  m_hWnd = window;
  m_message = message;
  m_hStop = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (m_hStop != nullptr) m_hThread = ::CreateThread(nullptr, 0, &ThreadProc, this, 0, nullptr);
  if (m_hThread == nullptr) {
    Stop();
    return 0;
  }
  return watched;
}

void CFolderWatch::Stop() {
  if (m_hThread != nullptr) {
    ::SetEvent(m_hStop);
    ::WaitForSingleObject(m_hThread, INFINITE);
    ::CloseHandle(m_hThread);
    m_hThread = nullptr;
  }
  if (m_hStop != nullptr) {
    ::CloseHandle(m_hStop);
    m_hStop = nullptr;
  }
  // The worker has ended: what it still held is closed here.
  for (Folder& folder : m_folders) Disarm(&folder);
  m_folders.clear();
}

DWORD WINAPI CFolderWatch::ThreadProc(LPVOID self) {
  static_cast<CFolderWatch*>(self)->Run();
  return 0;
}

void CFolderWatch::Run() {
  std::vector<Folder>& folders = m_folders;  // the worker's from Start until Stop has joined it
  DWORD pending = 0;
  ULONGLONG burstStart = 0;
  ULONGLONG lastChange = 0;
  ULONGLONG nextCheck = ::GetTickCount64() + kRecheckMs;
  std::vector<HANDLE> handles;
  std::vector<std::size_t> owners;
  const auto post = [&] {
    if (pending != 0) ::PostMessageW(m_hWnd, m_message, pending, 0);
    pending = 0;
  };
  const auto changed = [&](DWORD bits, ULONGLONG now) {
    if (pending == 0) burstStart = now;
    pending |= bits;
    lastChange = now;
  };
  for (;;) {
    ULONGLONG now = ::GetTickCount64();
    // Changes that never pause still get their post once the bound is reached: a wait whose
    // timeout is 0 would lose to a handle that is signalled again.
    if (pending != 0 && (now - lastChange >= kQuietMs || now - burstStart >= kMostDelayMs)) post();
    if (now >= nextCheck) {
      DWORD back = 0;
      for (Folder& folder : folders) {
        DWORD volume = 0;
        ULONGLONG index = 0;
        if (folder.change != INVALID_HANDLE_VALUE &&
            (!IdentityAt(folder.path, &volume, &index) || volume != folder.volume ||
             index != folder.index)) {
          Disarm(&folder);  // renamed away, moved to the Recycle Bin, or replaced
        }
        if (folder.change == INVALID_HANDLE_VALUE && Arm(&folder)) back |= folder.bit;
      }
      // Whatever happened to the files while the folder was not watched is read again.
      if (back != 0) ::PostMessageW(m_hWnd, m_message, back, 0);
      nextCheck = now + kRecheckMs;
    }
    handles.assign(1, m_hStop);
    owners.assign(1, 0);
    for (std::size_t i = 0; i < folders.size(); ++i) {
      if (folders[i].change == INVALID_HANDLE_VALUE) continue;
      handles.push_back(folders[i].change);
      owners.push_back(i);
    }
    ULONGLONG until = nextCheck;
    if (pending != 0) until = std::min({until, lastChange + kQuietMs, burstStart + kMostDelayMs});
    const DWORD timeout = until > now ? static_cast<DWORD>(until - now) : 0;
    const DWORD woken = ::WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(),
                                                 FALSE, timeout);
    if (woken == WAIT_OBJECT_0) return;
    if (woken == WAIT_TIMEOUT) continue;
    if (woken >= WAIT_OBJECT_0 + handles.size()) {
      post();
      return;
    }
    Folder& folder = folders[owners[woken - WAIT_OBJECT_0]];
    now = ::GetTickCount64();
    changed(folder.bit, now);
    // A watch that broke stays signalled, and one on a folder deleted meanwhile keeps it pending
    // delete, so that no folder can be made at its path: either is closed now and tried again.
    DWORD volume = 0;
    ULONGLONG index = 0;
    if (!::FindNextChangeNotification(folder.change) || !IdentityAt(folder.path, &volume, &index) ||
        volume != folder.volume || index != folder.index) {
      Disarm(&folder);
    }
  }
}
