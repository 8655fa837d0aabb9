#include "framework/folder_watch.h"

DWORD CFolderWatch::Start(const std::vector<std::wstring>& folders, HWND window, UINT message) {
  Stop();
  // A replacement by rename is a name change; a write in place changes the size or the time.
  constexpr DWORD kFilter =
      FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE;
  DWORD watched = 0;
  for (std::size_t i = 0; i < folders.size() && i < 32 && m_changes.size() < 63; ++i) {
    const HANDLE change = ::FindFirstChangeNotificationW(folders[i].c_str(), FALSE, kFilter);
    if (change == INVALID_HANDLE_VALUE) continue;
    m_changes.push_back(change);
    m_bits.push_back(1u << i);
    watched |= 1u << i;
  }
  if (m_changes.empty()) return 0;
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
  for (HANDLE change : m_changes) ::FindCloseChangeNotification(change);
  m_changes.clear();
  m_bits.clear();
}

DWORD WINAPI CFolderWatch::ThreadProc(LPVOID self) {
  static_cast<CFolderWatch*>(self)->Run();
  return 0;
}

void CFolderWatch::Run() {
  // The worker's own copies: a folder whose watch breaks is dropped here, not in the members.
  std::vector<HANDLE> handles = {m_hStop};
  handles.insert(handles.end(), m_changes.begin(), m_changes.end());
  std::vector<DWORD> bits = {0};
  bits.insert(bits.end(), m_bits.begin(), m_bits.end());
  DWORD pending = 0;
  ULONGLONG burstStart = 0;
  for (;;) {
    DWORD timeout = INFINITE;
    if (pending != 0) {
      const ULONGLONG waited = ::GetTickCount64() - burstStart;
      timeout = waited >= kMostDelayMs ? 0 : static_cast<DWORD>(kMostDelayMs - waited);
      if (timeout > kQuietMs) timeout = kQuietMs;
    }
    const DWORD woken = ::WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(),
                                                 FALSE, timeout);
    if (woken == WAIT_OBJECT_0) return;
    if (woken == WAIT_TIMEOUT) {
      ::PostMessageW(m_hWnd, m_message, pending, 0);
      pending = 0;
      continue;
    }
    if (woken >= WAIT_OBJECT_0 + handles.size()) {
      if (pending != 0) ::PostMessageW(m_hWnd, m_message, pending, 0);
      return;
    }
    const std::size_t i = woken - WAIT_OBJECT_0;
    if (pending == 0) burstStart = ::GetTickCount64();
    pending |= bits[i];
    if (!::FindNextChangeNotification(handles[i])) {
      // The folder went away or its watch broke: it stays signalled, so it is waited on no more.
      // Its handle is still closed by Stop.
      handles.erase(handles.begin() + static_cast<std::ptrdiff_t>(i));
      bits.erase(bits.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}
