// DLLs of system names planted beside a program, with Wine told to prefer a native DLL of those
// names (in the program's own DllOverrides key: Wine reads WINEDLLOVERRIDES from the environment it
// was started with, not from a child's), so that it searches the program's folder first as Windows
// does for a DLL that is not a known one. The names are ones that Wine itself does not load at
// start: a planted one is in the process only if the program's own search took it.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "os/utf.h"
#include "tests/support/game_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameFolder;

constexpr std::array<const wchar_t*, 4> kPlanted = {L"uxtheme.dll", L"dwmapi.dll", L"winmm.dll",
                                                    L"cryptbase.dll"};

std::wstring Wide(std::string_view utf8) {
  const std::u16string text = Utf16FromUtf8(utf8);
  return std::wstring(text.begin(), text.end());
}

std::string Utf8(const std::wstring& text) {
  return Utf8FromUtf16(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}

// scripts/wine-run stages the programs and the planted DLLs beside this test.
fs::path Staged(const wchar_t* name) {
  std::wstring self(32768, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
  return fs::path(self).parent_path() / name;
}

// A game folder with the programs and the planted DLLs in it, as a player's might be.
void Plant(const GameFolder& game) {
  for (const wchar_t* program : {L"dll_probe.exe", L"quillet-cli.exe"}) {
    ASSERT_TRUE(CopyFileW(Staged(program).c_str(), (game.root() / program).c_str(), FALSE))
        << Utf8(program);
  }
  for (const wchar_t* dll : kPlanted) {
    ASSERT_TRUE(CopyFileW((Staged(L"planted") / dll).c_str(), (game.root() / dll).c_str(), FALSE))
        << Utf8(dll);
  }
}

std::vector<std::string> Markers(const GameFolder& game) {
  std::vector<std::string> found;
  for (const wchar_t* dll : kPlanted) {
    if (fs::exists(game.root() / (std::wstring(dll) + L".loaded"))) found.push_back(Utf8(dll));
  }
  return found;
}

struct Outcome {
  DWORD code = 0xFFFFFFFF;
  std::string out;
};

// Wine prefers a native DLL of the planted names for programs of this file name while it lives.
class NativeFirst {
 public:
  explicit NativeFirst(const std::wstring& program)
      : key_(L"Software\\Wine\\AppDefaults\\" + program) {
    HKEY key = nullptr;
    const std::wstring overrides = key_ + L"\\DllOverrides";
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, overrides.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    if (key == nullptr) return;
    static constexpr wchar_t kOrder[] = L"native,builtin";
    for (const wchar_t* dll : kPlanted) {
      const std::wstring name(dll, wcslen(dll) - 4);
      RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(kOrder),
                     sizeof kOrder);
    }
    RegCloseKey(key);
  }
  ~NativeFirst() { RegDeleteTreeW(HKEY_CURRENT_USER, key_.c_str()); }
  NativeFirst(const NativeFirst&) = delete;
  NativeFirst& operator=(const NativeFirst&) = delete;

 private:
  std::wstring key_;
};

// Runs a program of the game folder there, its output on a pipe.
Outcome RunIn(const GameFolder& game, const std::wstring& commandLine) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read = nullptr, write = nullptr;
  Outcome run;
  if (!CreatePipe(&read, &write, &inherit, 0)) {
    ADD_FAILURE() << "CreatePipe: " << GetLastError();
    return run;
  }
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = write;
  startup.hStdError = write;
  std::wstring line = commandLine;
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      game.root().c_str(), &startup, &process);
  CloseHandle(write);
  if (!started) {
    ADD_FAILURE() << "CreateProcessW " << Utf8(commandLine) << ": " << GetLastError();
    CloseHandle(read);
    return run;
  }
  char buffer[4096];
  DWORD n = 0;
  while (ReadFile(read, buffer, sizeof buffer, &n, nullptr) && n > 0) run.out.append(buffer, n);
  CloseHandle(read);
  WaitForSingleObject(process.hProcess, INFINITE);
  GetExitCodeProcess(process.hProcess, &run.code);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return run;
}

// The probe's lines: DLL name to the file that was loaded for it.
std::map<std::string, std::string> Probe(const GameFolder& game, bool restrict) {
  std::wstring line = (game.root() / L"dll_probe.exe").wstring();
  line = L"\"" + line + L"\"";
  if (restrict) line += L" --restrict";
  for (const wchar_t* dll : kPlanted) line += std::wstring(L" ") + dll;
  const NativeFirst nativeFirst(L"dll_probe.exe");
  const Outcome run = RunIn(game, line);
  EXPECT_EQ(run.code, 0u) << run.out;
  std::map<std::string, std::string> loaded;
  std::istringstream lines(run.out);
  for (std::string entry; std::getline(lines, entry);) {
    // The probe's C library writes CRLF line ends to a pipe.
    if (!entry.empty() && entry.back() == '\r') entry.pop_back();
    const auto tab = entry.find('\t');
    if (tab != std::string::npos) loaded[entry.substr(0, tab)] = entry.substr(tab + 1);
  }
  return loaded;
}

bool InFolder(const std::string& file, const std::wstring& folder) {
  const std::wstring path = Wide(file);
  return !folder.empty() && path.size() > folder.size() &&
         CompareStringOrdinal(path.c_str(), static_cast<int>(folder.size()), folder.c_str(),
                              static_cast<int>(folder.size()), TRUE) == CSTR_EQUAL &&
         path[folder.size()] == L'\\';
}

std::wstring SystemFolder(UINT(WINAPI* get)(LPWSTR, UINT)) {
  std::wstring folder(MAX_PATH, L'\0');
  folder.resize(get(folder.data(), MAX_PATH));
  return folder;
}

// Without the restriction the planted DLLs are taken: the setting up can show a fault.
TEST(DllSearch, PlantedDllsAreLoadedWithoutTheRestriction) {
  GameFolder game;
  ASSERT_NO_FATAL_FAILURE(Plant(game));
  const auto loaded = Probe(game, false);
  EXPECT_EQ(loaded.size(), kPlanted.size());
  EXPECT_EQ(Markers(game),
            (std::vector<std::string>{"uxtheme.dll", "dwmapi.dll", "winmm.dll", "cryptbase.dll"}));
}

TEST(DllSearch, TheRestrictionLoadsOnlyTheSystemsDlls) {
  GameFolder game;
  ASSERT_NO_FATAL_FAILURE(Plant(game));
  const auto loaded = Probe(game, true);
  ASSERT_EQ(loaded.size(), kPlanted.size());
  const std::wstring system = SystemFolder(GetSystemDirectoryW);
  const std::wstring wow64 = SystemFolder(GetSystemWow64DirectoryW);
  for (const auto& [dll, file] : loaded) {
    // Not every name has a system DLL (Wine has no cryptbase.dll): then none is loaded at all.
    EXPECT_TRUE(file == "-" || InFolder(file, system) || InFolder(file, wow64))
        << dll << " came from " << file;
  }
  EXPECT_TRUE(InFolder(loaded.at("uxtheme.dll"), system) ||
              InFolder(loaded.at("uxtheme.dll"), wow64))
      << loaded.at("uxtheme.dll");
  EXPECT_EQ(Markers(game), std::vector<std::string>{});
}

// quillet-cli.exe does its work beside them, and takes none of them, whichever one Wine prefers.
TEST(DllSearch, QuilletCliWorksBesidePlantedDlls) {
  for (const bool nativeFirst : {false, true}) {
    SCOPED_TRACE(nativeFirst ? "native DLLs first" : "Wine's default load order");
    std::optional<NativeFirst> order;
    if (nativeFirst) order.emplace(L"quillet-cli.exe");
    GameFolder game;
    game.WriteNormalGame();
    ASSERT_NO_FATAL_FAILURE(Plant(game));
    const std::wstring program = L"\"" + (game.root() / L"quillet-cli.exe").wstring() + L"\"";
    const Outcome toggle = RunIn(game, program + L" toggle potato");
    EXPECT_EQ(toggle.code, 0u) << toggle.out;
    EXPECT_EQ(game.DefOf(ToggleId::PotatoHarvest),
              testing_support::PlantsXml("RawBerries", "Steel"));
    const Outcome status = RunIn(game, program + L" status");
    EXPECT_EQ(status.code, 0u) << status.out;
    EXPECT_NE(status.out.find("potato\t种土豆\t得钢铁\n"), std::string::npos) << status.out;
    EXPECT_EQ(Markers(game), std::vector<std::string>{});
  }
}

}  // namespace
