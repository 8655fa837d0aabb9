// Windows: the calls and arguments that matter for the game's files, in their wide forms.
#include <shlwapi.h>
#include <windows.h>

#include <cstdint>
#include <new>
#include <string>

#include "os/file_services.h"

namespace {

// char16_t and wchar_t are both UTF-16 code units on Windows.
std::wstring Wide(std::u16string_view path) {
  return std::wstring(reinterpret_cast<const wchar_t*>(path.data()), path.size());
}

HANDLE AsHandle(OsHandle h) { return reinterpret_cast<HANDLE>(h); }
OsHandle FromHandle(HANDLE h) { return reinterpret_cast<OsHandle>(h); }

void AppendHex(std::wstring* out, std::uint64_t value, int digits) {
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
    *out += L"0123456789ABCDEF"[(value >> shift) & 0xF];
  }
}

class Win32FileServices final : public FileServices {
 public:
  bool FileExists(std::u16string_view path) override {
    return PathFileExistsW(Wide(path).c_str()) != FALSE;
  }

  OpenStatus OpenExclusive(std::u16string_view path, OsHandle* file, std::uint64_t* size) override {
    // Write access is asked for so that a read-only file fails here, before anything is done;
    // share mode 0 keeps the game and any other program out while the file is held.
    // OPEN_EXISTING: a file that vanished since the existence test is not recreated empty.
    const HANDLE h = CreateFileW(Wide(path).c_str(), FILE_READ_DATA | FILE_WRITE_DATA, 0, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                 ? OpenStatus::Missing
                 : OpenStatus::Unopenable;
    }
    DWORD high = 0;
    const DWORD low = GetFileSize(h, &high);
    if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) {
      CloseHandle(h);
      return OpenStatus::Unopenable;
    }
    *file = FromHandle(h);
    *size = (static_cast<std::uint64_t>(high) << 32) | low;
    return OpenStatus::Opened;
  }

  OpenStatus OpenShared(std::u16string_view path, OsHandle* file, std::uint64_t* size) override {
    const HANDLE h = CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                 ? OpenStatus::Missing
                 : OpenStatus::Unopenable;
    }
    DWORD high = 0;
    const DWORD low = GetFileSize(h, &high);
    if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) {
      CloseHandle(h);
      return OpenStatus::Unopenable;
    }
    *file = FromHandle(h);
    *size = (static_cast<std::uint64_t>(high) << 32) | low;
    return OpenStatus::Opened;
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
  // folders. Its name is the folder's identity (volume and file index, the same whatever path or
  // case names it) and the file name case-folded, since Windows names are case-insensitive.
  LockStatus LockWriter(std::u16string_view defPath, std::uint32_t waitMs,
                        OsHandle* lock) override {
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
    if (!known || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
      return LockStatus::Failed;
    if (!name.empty()) CharUpperBuffW(name.data(), static_cast<DWORD>(name.size()));
    std::uint64_t nameHash = 14695981039346656037ull;  // FNV-1a
    for (const wchar_t c : name) {
      nameHash = (nameHash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
    }
    std::wstring mutexName = L"Local\\Quillet.writer.";
    AppendHex(&mutexName, info.dwVolumeSerialNumber, 8);
    mutexName += L'.';
    AppendHex(&mutexName,
              (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow, 16);
    mutexName += L'.';
    AppendHex(&mutexName, nameHash, 16);

    const HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexName.c_str());
    if (mutex == nullptr) return LockStatus::Failed;
    switch (WaitForSingleObject(mutex, waitMs)) {
      case WAIT_OBJECT_0:
        *lock = FromHandle(mutex);
        return LockStatus::Held;
      case WAIT_ABANDONED:
        *lock = FromHandle(mutex);
        return LockStatus::Abandoned;
      case WAIT_TIMEOUT:
        CloseHandle(mutex);
        return LockStatus::Busy;
      default:
        CloseHandle(mutex);
        return LockStatus::Failed;
    }
  }

  void UnlockWriter(OsHandle lock) override {
    ReleaseMutex(AsHandle(lock));
    CloseHandle(AsHandle(lock));
  }

  OsHandle CreateTemp(std::u16string_view tempPath, std::u16string_view) override {
    const std::wstring temp = Wide(tempPath);
    // CREATE_NEW opens nothing that is already there, so no hard link or symbolic link placed at
    // the path is written through; what is there is deleted (a link's name, never its target)
    // and the file made again.
    for (int attempt = 0; attempt < 2; ++attempt) {
      const HANDLE h =
          CreateFileW(temp.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
      if (h != INVALID_HANDLE_VALUE) return FromHandle(h);
      const DWORD error = GetLastError();
      if ((error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) ||
          !DeleteFileW(temp.c_str())) {
        return kNoHandle;
      }
    }
    return kNoHandle;
  }

  bool WriteAll(OsHandle file, const char* bytes, std::size_t count) override {
    while (count > 0) {
      const DWORD chunk = count > 0x40000000u ? 0x40000000u : static_cast<DWORD>(count);
      DWORD written = 0;
      if (!WriteFile(AsHandle(file), bytes, chunk, &written, nullptr) || written == 0) {
        return false;
      }
      bytes += written;
      count -= written;
    }
    return true;
  }

  bool Flush(OsHandle file) override { return FlushFileBuffers(AsHandle(file)) != FALSE; }
  bool CloseWritten(OsHandle file) override { return CloseHandle(AsHandle(file)) != FALSE; }

  bool MoveReplacing(std::u16string_view from, std::u16string_view to) override {
    const std::wstring source = Wide(from);
    const std::wstring target = Wide(to);
    // A virus scanner or an indexer may hold the new file for a moment: wait a little, as git does.
    static constexpr DWORD kRetryDelaysMs[] = {1, 5, 10, 20, 30, 40};
    for (int attempt = 0;; ++attempt) {
      if (MoveFileExW(source.c_str(), target.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
      }
      const DWORD error = GetLastError();
      if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) ||
          attempt == static_cast<int>(std::size(kRetryDelaysMs))) {
        return false;
      }
      Sleep(kRetryDelaysMs[attempt]);
    }
  }

  // MOVEFILE_WRITE_THROUGH returns only once the move is on the disk.
  bool SyncFolderOf(std::u16string_view) override { return true; }

  bool RemoveFile(std::u16string_view path) override {
    return DeleteFileW(Wide(path).c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND;
  }
};

}  // namespace

FileServices& SystemFileServices() {
  static Win32FileServices services;
  return services;
}
