// Windows: the image path of each process, asked with the least rights there are. A process that
// may not be asked (another user's, another session's, a protected one) is passed over. Folders
// and files are compared by volume serial number and file index, so a junction, a `subst` drive,
// an 8.3 name or a \\?\ path names the same folder as any other spelling of it.
#include <windows.h>
// After windows.h, whose types they use.
#include <tlhelp32.h>
#include <winver.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "os/game_processes.h"

namespace {

// The file description of Quillet.exe's version block (res/quillet.rc).
constexpr std::wstring_view kQuilletDescription = L"Quillet";

struct FileId {
  DWORD volume;
  DWORD indexHigh;
  DWORD indexLow;
  bool operator==(const FileId&) const = default;
};

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) ::CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// A file or a folder, opened only to read its identity and shared every way.
std::optional<FileId> IdOf(const std::wstring& path) {
  const Handle file(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  if (!file.valid() || !::GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
  return FileId{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

std::optional<std::wstring> ImagePath(DWORD processId) {
  const Handle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
  if (!process.valid()) return std::nullopt;
  std::wstring path(32768, L'\0');
  DWORD length = static_cast<DWORD>(path.size());
  if (!::QueryFullProcessImageNameW(process.get(), 0, path.data(), &length)) return std::nullopt;
  path.resize(length);
  return path;
}

std::wstring OwnImagePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// version.dll from the system folder, named in full: it is no DLL that every process has
// loaded, and the game folder may hold one of its name.
struct VersionFunctions {
  decltype(&::GetFileVersionInfoSizeW) size = nullptr;
  decltype(&::GetFileVersionInfoW) info = nullptr;
  decltype(&::VerQueryValueW) query = nullptr;
};

const VersionFunctions& Version() {
  static const VersionFunctions functions = [] {
    VersionFunctions loaded;
    wchar_t system[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(system, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return loaded;
    const HMODULE module =
        ::LoadLibraryW((std::wstring(system, length) + L"\\version.dll").c_str());
    if (module == nullptr) return loaded;
    const auto find = [module](const char* name) {
      return reinterpret_cast<void (*)()>(::GetProcAddress(module, name));
    };
    loaded.size = reinterpret_cast<decltype(loaded.size)>(find("GetFileVersionInfoSizeW"));
    loaded.info = reinterpret_cast<decltype(loaded.info)>(find("GetFileVersionInfoW"));
    loaded.query = reinterpret_cast<decltype(loaded.query)>(find("VerQueryValueW"));
    return loaded;
  }();
  return functions;
}

// Writes four hexadecimal digits, as a version block's keys name a language and a code page.
wchar_t* PutHex(wchar_t* at, WORD value) {
  for (int i = 3; i >= 0; --i, value >>= 4) at[i] = L"0123456789abcdef"[value & 0xF];
  return at + 4;
}

// A version block of any language whose FileDescription is Quillet's: a renamed copy of it.
bool DescribedAsQuillet(const std::wstring& program) {
  const VersionFunctions& version = Version();
  if (version.size == nullptr || version.info == nullptr || version.query == nullptr) return false;
  DWORD ignored = 0;
  const DWORD size = version.size(program.c_str(), &ignored);
  if (size == 0) return false;
  std::vector<BYTE> block(size);
  if (!version.info(program.c_str(), 0, size, block.data())) return false;
  struct Translation {
    WORD language;
    WORD codePage;
  };
  Translation* translations = nullptr;
  UINT bytes = 0;
  if (!version.query(block.data(), L"\\VarFileInfo\\Translation",
                     reinterpret_cast<void**>(&translations), &bytes)) {
    return false;
  }
  for (UINT i = 0; i < bytes / sizeof(Translation); ++i) {
    constexpr std::wstring_view kFolder = L"\\StringFileInfo\\";
    constexpr std::wstring_view kValue = L"\\FileDescription";
    wchar_t key[kFolder.size() + 8 + kValue.size() + 1];
    wchar_t* at = std::copy(kFolder.begin(), kFolder.end(), key);
    at = PutHex(PutHex(at, translations[i].language), translations[i].codePage);
    *std::copy(kValue.begin(), kValue.end(), at) = L'\0';
    wchar_t* text = nullptr;
    UINT length = 0;
    if (version.query(block.data(), key, reinterpret_cast<void**>(&text), &length) &&
        text != nullptr && std::wstring_view(text) == kQuilletDescription) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<GameProcess> FindGameProcesses(std::u16string_view gameFolder) {
  const std::wstring own = OwnImagePath();
  return FindGameProcesses(gameFolder, std::u16string(own.begin(), own.end()));
}

std::vector<GameProcess> FindGameProcesses(std::u16string_view gameFolder,
                                           std::u16string_view ownProgram) {
  std::vector<GameProcess> found;
  const auto game = IdOf(std::wstring(gameFolder.begin(), gameFolder.end()));
  if (!game) return found;
  const auto own = IdOf(std::wstring(ownProgram.begin(), ownProgram.end()));
  const Handle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot.valid()) return found;
  const DWORD self = ::GetCurrentProcessId();
  // Most processes share a few folders (the system's): each is opened once.
  std::vector<std::pair<std::wstring, std::optional<FileId>>> folders;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more;
       more = ::Process32NextW(snapshot.get(), &entry)) {
    if (entry.th32ProcessID == self) continue;
    const auto image = ImagePath(entry.th32ProcessID);
    if (!image) continue;
    const std::size_t separator = image->find_last_of(L"\\/");
    if (separator == std::wstring::npos) continue;
    // A drive's root keeps its separator: "C:" alone would be that drive's current folder.
    const bool driveRoot = separator > 0 && (*image)[separator - 1] == L':';
    const std::wstring folder = image->substr(0, driveRoot ? separator + 1 : separator);
    auto known = std::find_if(folders.begin(), folders.end(),
                              [&](const auto& seen) { return seen.first == folder; });
    if (known == folders.end()) known = folders.insert(known, {folder, IdOf(folder)});
    if (known->second != game) continue;
    const std::wstring name = image->substr(separator + 1);
    const std::u16string name16(name.begin(), name.end());
    if (IsQuilletProgramName(name16) || (own && IdOf(*image) == own) ||
        DescribedAsQuillet(*image)) {
      continue;
    }
    // Lowest id first; there are seldom more than two.
    const auto later = std::find_if(found.begin(), found.end(), [&](const GameProcess& process) {
      return process.processId > entry.th32ProcessID;
    });
    found.insert(later, {entry.th32ProcessID, name16});
  }
  return found;
}
