// Windows: the calls and arguments that matter for the game's files, in their wide forms.
#include <windows.h>
// After windows.h, which these need.
#include <sddl.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <new>
#include <string>
#include <system_error>

#include "os/file_services.h"
#include "os/utf.h"
#include "os/win32/writer_lock_name.h"

namespace {

// char16_t and wchar_t are both UTF-16 code units on Windows.
std::wstring Wide(std::u16string_view path) {
  return std::wstring(reinterpret_cast<const wchar_t*>(path.data()), path.size());
}

std::u16string Narrow16(const std::wstring& path) {
  return std::u16string(reinterpret_cast<const char16_t*>(path.data()), path.size());
}

HANDLE AsHandle(OsHandle h) { return reinterpret_cast<HANDLE>(h); }
OsHandle FromHandle(HANDLE h) { return reinterpret_cast<OsHandle>(h); }

void AppendHex(std::wstring* out, std::uint64_t value, int digits) {
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
    *out += L"0123456789ABCDEF"[(value >> shift) & 0xF];
  }
}

// The window that this thread's lock waits keep answering (SetLockWaitWindow).
thread_local HWND t_lockWaitWindow = nullptr;

// Waits for the lock's mutex. Where a window is to keep answering, its messages are handled
// meanwhile and it takes no input: Windows shows a window that handles none for 5 s as not
// responding, and a second press must not start while the first waits.
// A wait of a few tens of milliseconds (the dialog's refresh after a change) is waited plainly: it
// never looks hung, and the buttons do not grey out for a moment at every change of another writer.
constexpr DWORD kAnsweringWaitFromMs = 100;

DWORD WaitForLock(HANDLE mutex, DWORD waitMs) {
  const DWORD first = WaitForSingleObject(mutex, 0);
  HWND window = t_lockWaitWindow;
  if (first != WAIT_TIMEOUT || waitMs < kAnsweringWaitFromMs || window == nullptr ||
      !IsWindow(window)) {
    return first == WAIT_TIMEOUT && waitMs != 0 ? WaitForSingleObject(mutex, waitMs) : first;
  }
  HWND focus = GetFocus();
  const bool wasEnabled = EnableWindow(window, FALSE) == 0;
  const ULONGLONG deadline = GetTickCount64() + waitMs;
  bool quit = false;
  WPARAM quitCode = 0;
  DWORD result = WAIT_TIMEOUT;
  for (;;) {
    const ULONGLONG now = GetTickCount64();
    const DWORD left = now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
    // After a WM_QUIT nothing more is dispatched: it belongs to the loop that runs the window.
    result = quit ? WaitForSingleObject(mutex, left)
                  : MsgWaitForMultipleObjectsEx(1, &mutex, left, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (result != WAIT_OBJECT_0 + 1 || quit) break;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        quit = true;
        quitCode = msg.wParam;
        break;
      }
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  if (IsWindow(window)) {
    if (wasEnabled) EnableWindow(window, TRUE);
    // SetFocus would activate the dialog: only when it is still the active window, never when the
    // user has switched to another meanwhile.
    if (focus != nullptr && IsWindow(focus) && GetFocus() != focus && GetActiveWindow() == window) {
      SetFocus(focus);
    }
  }
  if (quit) PostQuitMessage(static_cast<int>(quitCode));
  return result;
}

thread_local OsError t_lastError;

// The parent of `path`, or empty at a root or for a bare name.
std::wstring ParentOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos || slash == 0) return {};
  return path.substr(0, slash);
}

// A failure of a call on `path`: Windows says "path not found" also where a name on the way is a
// file, and "access denied" where the name is a folder; the nearest name that is there tells.
void Record(DWORD code, const std::wstring& path = {}) {
  OsError error = OsErrorFromCode(static_cast<int>(code));
  if (!path.empty() && error.kind == OsErrorKind::AccessDenied) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      error.kind = OsErrorKind::IsAFolder;
    }
  } else if (!path.empty() && error.kind == OsErrorKind::NoFolder) {
    for (std::wstring up = ParentOf(path); !up.empty(); up = ParentOf(up)) {
      const DWORD attributes = GetFileAttributesW(up.c_str());
      if (attributes == INVALID_FILE_ATTRIBUTES) continue;
      if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) error.kind = OsErrorKind::NotAFolder;
      break;
    }
  }
  t_lastError = std::move(error);
}

FileIdentity IdentityOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return {info.dwVolumeSerialNumber,
          (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

// Waits a little between tries of an open that another program refuses for a moment.
constexpr DWORD kOpenRetryDelaysMs[] = {2, 5, 10, 20, 40, 60, 80};  // 217 ms in all

// ERROR_ACCESS_DENIED on a name that is still listed but whose delete is pending (a holder that
// shares deletion keeps it so until it closes): it goes away shortly. Anything else that denies
// access (the folder's or the file's permissions, a read-only file, a folder) stays.
bool DeletePending(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES &&
         GetLastError() == ERROR_ACCESS_DENIED;
}

// Hands out an open handle with the file's whole size; a file whose size cannot be read is closed.
OpenStatus Opened(HANDLE h, OsHandle* file, std::uint64_t* size) {
  DWORD high = 0;
  const DWORD low = GetFileSize(h, &high);
  if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) {
    Record(GetLastError());
    CloseHandle(h);
    return OpenStatus::Unopenable;
  }
  *file = FromHandle(h);
  *size = (static_cast<std::uint64_t>(high) << 32) | low;
  return OpenStatus::Opened;
}

}  // namespace

// Its name is the folder's identity (volume and file index, the same whatever path or case names
// it) and the file name case-folded, since Windows names are case-insensitive.
LockStatus WriterLockName(std::u16string_view defPath, std::wstring* mutexName) {
  const std::wstring path = Wide(defPath);
  const std::size_t slash = path.find_last_of(L"\\/");
  std::wstring folder = L".";
  if (slash != std::wstring::npos) {
    const bool root = slash == 0 || (slash == 2 && path[1] == L':');
    folder = path.substr(0, root ? slash + 1 : slash);
  }
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  const HANDLE dir = CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (dir == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? LockStatus::Missing
                                                                          : LockStatus::Failed;
  }
  BY_HANDLE_FILE_INFORMATION info;
  const bool known = GetFileInformationByHandle(dir, &info) != FALSE;
  CloseHandle(dir);
  if (!known || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return LockStatus::Failed;
  if (!name.empty()) CharUpperBuffW(name.data(), static_cast<DWORD>(name.size()));
  std::uint64_t nameHash = 14695981039346656037ull;  // FNV-1a
  for (const wchar_t c : name) {
    nameHash = (nameHash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
  }
  *mutexName = L"Quillet.writer.";
  AppendHex(mutexName, info.dwVolumeSerialNumber, 8);
  *mutexName += L'.';
  AppendHex(mutexName, (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
            16);
  *mutexName += L'.';
  AppendHex(mutexName, nameHash, 16);
  return LockStatus::Held;
}

namespace {

class Win32FileServices final : public FileServices {
 public:
  bool FileExists(std::u16string_view path) override {
    return PathFileExistsW(Wide(path).c_str()) != FALSE;
  }

  OpenStatus OpenExclusive(std::u16string_view path, OsHandle* file, std::uint64_t* size) override {
    // Write access is asked for so that a read-only file fails here, before anything is done;
    // share mode 0 keeps the game and any other program out while the file is held.
    // OPEN_EXISTING: a file that vanished since the existence test is not recreated empty.
    // A sharing violation right after a change is most often a scanner looking at the new file:
    // it is tried again for a moment; a program that keeps the file open is refused all the same.
    const std::wstring wide = Wide(path);
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int attempt = 0;; ++attempt) {
      h = CreateFileW(wide.c_str(), FILE_READ_DATA | FILE_WRITE_DATA, 0, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
      if (h != INVALID_HANDLE_VALUE) break;
      const DWORD error = GetLastError();
      if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
        Record(error, wide);
        return OpenStatus::Missing;
      }
      if (error != ERROR_SHARING_VIOLATION ||
          attempt == static_cast<int>(std::size(kOpenRetryDelaysMs))) {
        Record(error, wide);
        return OpenStatus::Unopenable;
      }
      Sleep(kOpenRetryDelaysMs[attempt]);
    }
    return Opened(h, file, size);
  }

  OpenStatus OpenShared(std::u16string_view path, OsHandle* file, std::uint64_t* size) override {
    const std::wstring wide = Wide(path);
    const HANDLE h = CreateFileW(wide.c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      Record(error, wide);
      return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                 ? OpenStatus::Missing
                 : OpenStatus::Unopenable;
    }
    return Opened(h, file, size);
  }

  OsHandle CreateReadOnlyMapping(OsHandle file, std::uint32_t size) override {
    const HANDLE mapping =
        CreateFileMappingW(AsHandle(file), nullptr, PAGE_READONLY, 0, size, nullptr);
    return mapping == nullptr ? kNoHandle : FromHandle(mapping);
  }

  const char* MapView(OsHandle mapping, std::uint32_t) override {
    return static_cast<const char*>(MapViewOfFile(AsHandle(mapping), FILE_MAP_READ, 0, 0, 0));
  }

  void UnmapView(const char* view, std::uint32_t) override { UnmapViewOfFile(view); }
  void CloseMapping(OsHandle mapping) override { CloseHandle(AsHandle(mapping)); }
  void CloseFile(OsHandle file) override { CloseHandle(AsHandle(file)); }

  bool ReadSome(OsHandle file, char* bytes, std::size_t count, std::size_t* got) override {
    DWORD read = 0;
    const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
    if (!ReadFile(AsHandle(file), bytes, ask, &read, nullptr)) {
      Record(GetLastError());
      return false;
    }
    *got = read;
    return true;
  }

  std::u16string DecodeValue(const std::string& bytes) override {
    const int count = MultiByteToWideChar(CP_THREAD_ACP, 0, bytes.c_str(), -1, nullptr, 0);
    if (count <= 1) return {};
    // One buffer, no second copy: char16_t and wchar_t are the same code units here.
    std::u16string value(static_cast<std::size_t>(count), u'\0');
    const int converted = MultiByteToWideChar(CP_THREAD_ACP, 0, bytes.c_str(), -1,
                                              reinterpret_cast<wchar_t*>(value.data()), count);
    value.resize(converted > 1 ? static_cast<std::size_t>(converted - 1) : 0);
    return value;
  }

  char* AllocateContent(std::size_t size) override { return new (std::nothrow) char[size]; }
  void FreeContent(char* content, std::size_t) override { delete[] content; }

  // A named mutex: Windows releases it when its owner ends, and it is no file in the game's
  // folders.
  LockStatus LockWriter(std::u16string_view defPath, std::uint32_t waitMs,
                        OsHandle* lock) override {
    std::wstring mutexName;
    const LockStatus named = WriterLockName(defPath, &mutexName);
    // The calls that failed are a few steps back: their cause is given by what they came to.
    if (named != LockStatus::Held) {
      Record(named == LockStatus::Missing ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_FUNCTION);
      return named;
    }
    HANDLE mutex = nullptr;
    const LockStatus opened = OpenLockMutex(mutexName, &mutex);
    if (opened != LockStatus::Held) {
      Record(opened == LockStatus::Taken ? ERROR_ACCESS_DENIED : ERROR_INVALID_FUNCTION);
      return opened;
    }
    switch (WaitForLock(mutex, waitMs)) {
      case WAIT_OBJECT_0:
        *lock = FromHandle(mutex);
        return LockStatus::Held;
      case WAIT_ABANDONED:
        *lock = FromHandle(mutex);
        return LockStatus::Abandoned;
      case WAIT_TIMEOUT:
        CloseHandle(mutex);
        Record(WAIT_TIMEOUT);
        return LockStatus::Busy;
      default:
        Record(GetLastError());
        CloseHandle(mutex);
        return LockStatus::Failed;
    }
  }

  void UnlockWriter(OsHandle lock) override {
    ReleaseMutex(AsHandle(lock));
    CloseHandle(AsHandle(lock));
  }

  StepStatus CreateTemp(std::u16string_view tempPath, std::u16string_view,
                        OsHandle* file) override {
    const std::wstring temp = Wide(tempPath);
    // CREATE_NEW opens nothing that is already there, so no hard link or symbolic link placed at
    // the path is written through; what is there is deleted (a link's name, never its target)
    // and the file made again.
    for (int attempt = 0; attempt < 2; ++attempt) {
      const HANDLE h =
          CreateFileW(temp.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
      if (h != INVALID_HANDLE_VALUE) {
        *file = FromHandle(h);
        return StepStatus::Done;
      }
      const DWORD error = GetLastError();
      Record(error, temp);
      if (error == ERROR_SHARING_VIOLATION) return StepStatus::Busy;
      if (error == ERROR_ACCESS_DENIED) {
        return DeletePending(temp) ? StepStatus::Busy : StepStatus::Failed;
      }
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return StepStatus::Failed;
      const StepStatus removed = RemoveFile(tempPath);
      if (removed != StepStatus::Done) return removed;
    }
    return StepStatus::Busy;
  }

  bool WriteAll(OsHandle file, const char* bytes, std::size_t count) override {
    while (count > 0) {
      const DWORD chunk = count > 0x40000000u ? 0x40000000u : static_cast<DWORD>(count);
      DWORD written = 0;
      if (!WriteFile(AsHandle(file), bytes, chunk, &written, nullptr) || written == 0) {
        Record(written == 0 && GetLastError() == NO_ERROR ? ERROR_DISK_FULL : GetLastError());
        return false;
      }
      bytes += written;
      count -= written;
    }
    return true;
  }

  bool Flush(OsHandle file) override {
    if (FlushFileBuffers(AsHandle(file))) return true;
    Record(GetLastError());
    return false;
  }
  bool CloseWritten(OsHandle file) override {
    if (CloseHandle(AsHandle(file))) return true;
    Record(GetLastError());
    return false;
  }

  StepStatus MoveReplacing(std::u16string_view from, std::u16string_view to) override {
    if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return StepStatus::Done;
    }
    // Either file held without delete sharing, or the old one's delete still pending.
    const DWORD error = GetLastError();
    Record(error, Wide(to));
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ? StepStatus::Busy
                                                                            : StepStatus::Failed;
  }

  // MOVEFILE_WRITE_THROUGH matters only to a move that copies; a rename within a folder is durable
  // because the temporary file was flushed before it and NTFS journals the rename itself.
  bool SyncFolderOf(std::u16string_view) override { return true; }

  StepStatus RemoveFile(std::u16string_view path) override {
    const std::wstring wide = Wide(path);
    if (DeleteFileW(wide.c_str())) return StepStatus::Done;
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) Record(error, wide);
    switch (error) {
      case ERROR_FILE_NOT_FOUND:
      case ERROR_PATH_NOT_FOUND:
        return StepStatus::Done;
      case ERROR_SHARING_VIOLATION:
        return StepStatus::Busy;
      case ERROR_ACCESS_DENIED:
        return DeletePending(wide) ? StepStatus::Busy : StepStatus::Failed;
      default:
        return StepStatus::Failed;
    }
  }

  ResolvedPath ResolveDefPath(std::u16string_view path) override {
    ResolvedPath resolved{DefPathStatus::Plain, std::u16string(path), 0, std::nullopt};
    const std::wstring wide = Wide(path);
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // The name itself first, a link not followed: only a link there changes the path.
    HANDLE h = CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return resolved;
      Record(error, wide);
      resolved.status = DefPathStatus::Failed;
      return resolved;
    }
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = GetFileInformationByHandle(h, &info) != FALSE;
    if (!known) Record(GetLastError());
    CloseHandle(h);
    if (!known) {
      resolved.status = DefPathStatus::Failed;
      return resolved;
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
      resolved.names = info.nNumberOfLinks;
      resolved.identity = IdentityOf(info);
      return resolved;
    }
    h = CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      Record(error, wide);
      switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
          t_lastError.kind = OsErrorKind::BrokenLink;
          resolved.status = DefPathStatus::DanglingLink;
          break;
        case ERROR_CANT_RESOLVE_FILENAME:
        case ERROR_TOO_MANY_LINKS:
          resolved.status = DefPathStatus::LinkLoop;
          break;
        default:
          resolved.status = DefPathStatus::Failed;
          break;
      }
      return resolved;
    }
    std::wstring target(MAX_PATH, L'\0');
    DWORD length = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
      length = GetFinalPathNameByHandleW(h, target.data(), static_cast<DWORD>(target.size()),
                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
      if (length < target.size()) break;
      target.resize(length + 1);
    }
    const bool followed =
        length != 0 && length < target.size() && GetFileInformationByHandle(h, &info) != FALSE;
    if (!followed) Record(GetLastError());
    CloseHandle(h);
    if (!followed) {
      resolved.status = DefPathStatus::Failed;
      return resolved;
    }
    target.resize(length);
    resolved.status = DefPathStatus::Linked;
    resolved.path.assign(reinterpret_cast<const char16_t*>(target.data()), target.size());
    resolved.names = info.nNumberOfLinks;
    resolved.identity = IdentityOf(info);
    return resolved;
  }

  PathLook LookAlong(std::u16string_view path) override {
    PathLook look;
    const std::wstring wide = Wide(path);
    std::wstring parent = L".";
    // Each folder on the way, from the first; the root (a drive, a share, "\\?\C:") is taken as
    // there.
    std::size_t rootEnd = 0;
    if (wide.starts_with(L"\\\\")) {
      const bool device = wide.starts_with(L"\\\\?\\") || wide.starts_with(L"\\\\.\\");
      // \\?\C:\ or \\server\share\: past the drive, or the server and the share.
      std::size_t at = device ? 4 : 2;
      for (int part = 0; part < (device ? 1 : 2) && at != std::wstring::npos; ++part) {
        at = wide.find_first_of(L"\\/", at);
        if (at != std::wstring::npos) ++at;
      }
      rootEnd = at == std::wstring::npos ? wide.size() : at;
    } else if (wide.size() >= 3 && wide[1] == L':') {
      rootEnd = 3;
    }
    if (rootEnd > 0) parent = wide.substr(0, rootEnd);
    for (std::size_t slash = wide.find_first_of(L"\\/", std::max<std::size_t>(rootEnd, 1));
         slash != std::wstring::npos; slash = wide.find_first_of(L"\\/", slash + 1)) {
      const std::wstring prefix = wide.substr(0, slash);
      const DWORD attributes = GetFileAttributesW(prefix.c_str());
      if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        look.error = OsErrorFromCode(static_cast<int>(error));
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
          look.kind = OsErrorKind::NoFolder;
          look.where = Narrow16(prefix);
        } else {
          look.kind = OsErrorKind::AccessDenied;
          look.where = Narrow16(parent);
        }
        return look;
      }
      if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        look.kind = OsErrorKind::NotAFolder;
        look.where = Narrow16(prefix);
        return look;
      }
      parent = prefix;
    }
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      const DWORD error = GetLastError();
      look.error = OsErrorFromCode(static_cast<int>(error));
      look.kind = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                      ? OsErrorKind::NoFile
                      : OsErrorKind::AccessDenied;
      look.where = Narrow16(parent);
      return look;
    }
    look.readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    const HANDLE h = CreateFileW(wide.c_str(), FILE_READ_DATA,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      if (error == ERROR_ACCESS_DENIED) {
        look.unreadable = true;
        look.error = OsErrorFromCode(static_cast<int>(error));
      }
    } else {
      CloseHandle(h);
    }
    return look;
  }

  // Asked of the system with the very rights the replacement uses, since an access list decides
  // them, not the attributes: a player with "Modify" rights has both.
  ReplaceRight MayReplace(std::u16string_view defPath) override {
    const std::wstring wide = Wide(defPath);
    std::wstring folder = ParentOf(wide);
    if (folder.empty()) folder = L".";
    if (folder.size() == 2 && folder[1] == L':') folder += L'\\';
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE dir = CreateFileW(folder.c_str(), FILE_ADD_FILE, kShareAll, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (dir == INVALID_HANDLE_VALUE) {
      Record(GetLastError());
      return ReplaceRight::FolderDenied;
    }
    CloseHandle(dir);
    const HANDLE file = CreateFileW(wide.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      // Only a refusal of the right: a file gone or held meanwhile is the open's to say.
      if (error == ERROR_ACCESS_DENIED) {
        Record(error);
        return ReplaceRight::FileDenied;
      }
      return ReplaceRight::Granted;
    }
    CloseHandle(file);
    return ReplaceRight::Granted;
  }

  std::u16string WriterLockKey(std::u16string_view defPath) override {
    std::wstring name;
    if (WriterLockName(defPath, &name) != LockStatus::Held) return std::u16string(defPath);
    return Narrow16(name);
  }

  // Without sharing, so that the file cannot be renamed, replaced or deleted by another program
  // while it is looked at; with DELETE access, so that it is removed through this very handle.
  OpenStatus TakeAside(std::u16string_view path, OsHandle* file, std::uint64_t* size) override {
    const std::wstring wide = Wide(path);
    const HANDLE h = CreateFileW(wide.c_str(), GENERIC_READ | DELETE, 0, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      Record(error, wide);
      return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                 ? OpenStatus::Missing
                 : OpenStatus::Unopenable;
    }
    return Opened(h, file, size);
  }

  bool SettleAside(OsHandle file, bool remove) override {
    bool done = true;
    if (remove) {
      FILE_DISPOSITION_INFO disposition = {TRUE};
      done = SetFileInformationByHandle(AsHandle(file), FileDispositionInfo, &disposition,
                                        sizeof disposition) != FALSE;
      if (!done) Record(GetLastError());
    }
    CloseHandle(AsHandle(file));
    return done;
  }

  OsError LastError() override { return t_lastError; }
  void ClearLastError() override { t_lastError = {}; }

 private:
  // The lock across sessions and integrity levels: a Global\ name, so that a second session
  // (fast user switching, Remote Desktop, a task in session 0) meets the same one, and a security
  // descriptor that lets everyone, at any integrity level, wait for it and release it. It is
  // opened with only those rights, so one that an elevated Quillet made opens for any user. Only
  // where there is no global namespace at all is a Local\ one used; a Global\ name that we may
  // not open (a restrictive DACL) or that names another kind of object is someone else's: going
  // round it would write under a lock that other Quillets never see.
  static LockStatus OpenLockMutex(const std::wstring& name, HANDLE* mutex) {
    static constexpr const wchar_t* kSecurity[] = {
        L"D:(A;;0x00100001;;;WD)S:(ML;;NW;;;LW)",  // SYNCHRONIZE | MUTEX_MODIFY_STATE, low label
        L"D:(A;;0x00100001;;;WD)",                 // where no integrity label can be given
    };
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    for (const wchar_t* sddl : kSecurity) {
      if (ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor,
                                                               nullptr)) {
        break;
      }
      descriptor = nullptr;
    }
    SECURITY_ATTRIBUTES attributes = {sizeof attributes, descriptor, FALSE};
    DWORD error = NO_ERROR;
    for (const wchar_t* scope : {L"Global\\", L"Local\\"}) {
      *mutex = CreateMutexExW(descriptor != nullptr ? &attributes : nullptr, (scope + name).c_str(),
                              0, SYNCHRONIZE | MUTEX_MODIFY_STATE);
      if (*mutex != nullptr) break;
      error = GetLastError();
      if (error != ERROR_PATH_NOT_FOUND && error != ERROR_BAD_PATHNAME) break;
    }
    if (descriptor != nullptr) LocalFree(descriptor);
    if (*mutex != nullptr) return LockStatus::Held;
    return error == ERROR_ACCESS_DENIED || error == ERROR_INVALID_HANDLE ? LockStatus::Taken
                                                                         : LockStatus::Failed;
  }
};

// The system's text for `code` in the language `langId` (0: the system's choice), or empty.
std::u16string SystemMessage(DWORD code, DWORD langId) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER,
      nullptr, code, langId, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::u16string result;
  if (length != 0 && text != nullptr) {
    std::wstring message(text, length);
    // The system's sentence ends in a full stop and a line break; the line we print goes on.
    while (!message.empty() &&
           (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' ' ||
            message.back() == L'.' || message.back() == L'\u3002')) {
      message.pop_back();
    }
    result.assign(reinterpret_cast<const char16_t*>(message.data()), message.size());
  }
  if (text != nullptr) LocalFree(text);
  return result;
}

}  // namespace

OsError OsErrorFromCode(int code) {
  OsError error;
  error.code = code;
  switch (static_cast<DWORD>(code)) {
    case NO_ERROR:
      return error;
    case ERROR_FILE_NOT_FOUND:
      error.kind = OsErrorKind::NoFile;
      break;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      error.kind = OsErrorKind::NoFolder;
      break;
    case ERROR_DIRECTORY:
      error.kind = OsErrorKind::NotAFolder;
      break;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      error.kind = OsErrorKind::AccessDenied;
      break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
    case WAIT_TIMEOUT:
      error.kind = OsErrorKind::HeldByOther;
      break;
    case ERROR_CANT_RESOLVE_FILENAME:
    case ERROR_TOO_MANY_LINKS:
      error.kind = OsErrorKind::BrokenLink;
      break;
    default:
      error.kind = OsErrorKind::Other;
      break;
  }
  error.text = SystemMessage(static_cast<DWORD>(code), 0);
  return error;
}

OsError OsErrorFromErrno(int value) {
  return {OsErrorKind::Other, 0, Utf16FromUtf8(std::generic_category().message(value))};
}

std::u16string OsErrorText(const OsError& error, SystemLanguage language) {
  if (error.code == 0 || language.langId == 0) return error.text;
  // Empty where this Windows has no messages of that language: the system's own, as made.
  const std::u16string text = SystemMessage(static_cast<DWORD>(error.code), language.langId);
  return text.empty() ? error.text : text;
}

void SetLockWaitWindow(OsHandle window) { t_lockWaitWindow = reinterpret_cast<HWND>(window); }

FileServices& SystemFileServices() {
  static Win32FileServices services;
  return services;
}
