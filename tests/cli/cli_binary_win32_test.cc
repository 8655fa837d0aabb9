// The real quillet-cli.exe as a whole process: the wide command line, UTF-8 bytes on a pipe and in
// a file, exit codes, a reader that went away.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>
#include <vector>

#include "os/file_services.h"
#include "os/utf.h"
#include "os/win32/writer_lock_name.h"
#include "tests/cli/cli_fixture.h"

namespace {

using namespace cli_testing;

std::wstring Wide(std::string_view utf8) {
  const std::u16string text = Utf16FromUtf8(utf8);
  return std::wstring(text.begin(), text.end());
}

// scripts/wine-run stages the program beside this test.
std::wstring ProgramPath() {
  std::wstring self(32768, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
  return (fs::path(self).parent_path() / L"quillet-cli.exe").wstring();
}

// One argument quoted as the C run-time library splits a command line.
std::wstring Quote(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
  std::wstring out = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t ch : arg) {
    if (ch == L'\\') {
      ++backslashes;
      continue;
    }
    out.append(ch == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    out += ch;
  }
  out.append(backslashes * 2, L'\\');
  return out + L'"';
}

std::string Drain(HANDLE pipe) {
  std::string text;
  char buffer[4096];
  DWORD n = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) text.append(buffer, n);
  CloseHandle(pipe);
  return text;
}

enum class Stdout { Pipe, File, Closed };

struct Process {
  DWORD code = 0xFFFFFFFF;
  std::string out;
  std::string err;
};

Process RunProgram(const std::vector<std::string>& args, Stdout mode = Stdout::Pipe,
                   const fs::path& outFile = {}, const std::wstring& program = ProgramPath()) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
  EXPECT_TRUE(CreatePipe(&errRead, &errWrite, &inherit, 0));
  SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
  if (mode == Stdout::File) {
    outWrite = CreateFileW(outFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(outWrite, INVALID_HANDLE_VALUE);
  } else {
    EXPECT_TRUE(CreatePipe(&outRead, &outWrite, &inherit, 0));
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    if (mode == Stdout::Closed) {
      CloseHandle(outRead);
      outRead = nullptr;
    }
  }
  const HANDLE input = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inherit, OPEN_EXISTING, 0, nullptr);

  std::wstring commandLine = Quote(program);
  for (const std::string& arg : args) commandLine += L" " + Quote(Wide(arg));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input;
  startup.hStdOutput = outWrite;
  startup.hStdError = errWrite;
  PROCESS_INFORMATION info{};
  const BOOL started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                      CREATE_NO_WINDOW, nullptr, nullptr, &startup, &info);
  EXPECT_TRUE(started) << "cannot start quillet-cli.exe, error " << GetLastError();
  CloseHandle(input);
  CloseHandle(outWrite);
  CloseHandle(errWrite);

  Process p;
  std::thread errReader([&] { p.err = Drain(errRead); });
  if (outRead != nullptr) p.out = Drain(outRead);
  errReader.join();
  if (started) {
    WaitForSingleObject(info.hProcess, INFINITE);
    GetExitCodeProcess(info.hProcess, &p.code);
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
  }
  return p;
}

TEST_F(CliTest, WindowsProgramTakesWideArgumentsAndWritesUtf8Bytes) {
  // Korean and these Latin letters are outside the Chinese ANSI code page: only the wide command
  // line and the wide folder call get them through.
  const fs::path folder = game.root() / fs::path(u8"Steam Library") / fs::path(u8"游戏 Ünï 게임");
  WriteGame(folder);
  Process p = RunProgram({"-C", Utf8(folder), "status"});
  EXPECT_EQ(p.code, 0u);
  EXPECT_EQ(p.out, kAllNormal);
  EXPECT_EQ(p.err, "");

  // Into a file: the same bytes, LF line ends and no byte-order mark.
  const fs::path outFile = game.root() / "out.txt";
  p = RunProgram({"-C", Utf8(folder), "toggle", "potato", "5"}, Stdout::File, outFile);
  EXPECT_EQ(p.code, 0u);
  EXPECT_EQ(
      testing_support::ReadFileBytes(outFile),
      Lines({{"potato", "种土豆", "得钢铁"}, {"steel-flammability", "钢铁可燃性", "不可燃"}}));
  EXPECT_EQ(testing_support::ReadFileBytes(testing_support::UnderRoot(folder, kPlants)),
            PlantsXml("RawBerries", "Steel"));

  const std::string missing = Utf8(game.root() / fs::path(u8"없는 폴더"));
  p = RunProgram({"-C", missing, "status"});
  EXPECT_EQ(p.code, 2u);
  EXPECT_EQ(p.out, "");
  EXPECT_NE(p.err.find("quillet-cli: 无法进入目录 '" + missing + "'"), std::string::npos) << p.err;
  EXPECT_EQ(Snapshot(), (std::vector<std::string>{PlantsXml(), PowerXml(), ItemsXml()}));
}

TEST_F(CliTest, WindowsProgramAnswersVersionHelpAndBadUsageAsOnLinux) {
  // The tests run with a Chinese Windows user interface: the program speaks Chinese.
  Process p = RunProgram({"--version"});
  EXPECT_EQ(p.code, 0u);
  EXPECT_EQ(p.out, "quillet 1.0.0.1\nMIT 许可证；第三方声明见 THIRD-PARTY-NOTICES.txt\n");

  p = RunProgram({"--help"});
  EXPECT_EQ(p.code, 0u);
  for (const char* word : {"steel-flammability", "种土豆", "RawPotatoes", "Steel", "得钢铁"}) {
    EXPECT_NE(p.out.find(word), std::string::npos) << word;
  }
  EXPECT_EQ(p.out.find('\r'), std::string::npos);

  p = RunProgram({"toggle", "sideways"});
  EXPECT_EQ(p.code, 2u);
  EXPECT_EQ(p.out, "");
  EXPECT_EQ(p.err,
            "quillet-cli: 'sideways' 不是有效的行：请用 strawberry、potato、generator-fuel、"
            "generator-power、steel-flammability，或 1 到 5\n运行 'quillet-cli --help' 查看帮助。\n");
  // --lang overrides the system's language.
  p = RunProgram({"--lang", "en", "status", "2"});
  EXPECT_EQ(p.code, 0u);
  EXPECT_EQ(p.out, "potato\tPotato harvest\tNormal\n");

  // The current folder is the game folder when no -C is given.
  p = RunProgram({"--json", "reset"});
  EXPECT_EQ(p.code, 0u);
  EXPECT_EQ(p.out, "[]\n");
  EXPECT_EQ(p.err, "quillet-cli: 没有要改回的行：每一行都是正常值\n");

  // As it is typed: a copy of another name, without its .EXE in any case.
  const fs::path renamed = game.root() / L"Quillet-Tool.EXE";
  fs::copy_file(ProgramPath(), renamed);
  p = RunProgram({"toggle", "sideways"}, Stdout::Pipe, {}, renamed.wstring());
  EXPECT_EQ(p.code, 2u);
  EXPECT_EQ(p.err,
            "Quillet-Tool: 'sideways' 不是有效的行：请用 strawberry、potato、generator-fuel、"
            "generator-power、steel-flammability，或 1 到 5\n运行 'Quillet-Tool --help' 查看帮助。\n");
  p = RunProgram({"--help"}, Stdout::Pipe, {}, renamed.wstring());
  EXPECT_NE(p.out.find("Quillet-Tool [-C 目录]"), std::string::npos) << p.out;
}

TEST_F(CliTest, WindowsProgramFinishesEveryRowWhenStdoutIsClosed) {
  const Process p = RunProgram({"toggle", "1", "2", "3", "4", "5"}, Stdout::Closed);
  EXPECT_EQ(p.code, 0u);
  EXPECT_EQ(p.err, "");
  EXPECT_EQ(game.Read(kPlants), PlantsXml("Chicken_Meat", "Steel"));
  EXPECT_EQ(game.Read(kPower), PowerXml("2.2", "-100000"));
  EXPECT_EQ(game.Read(kItems), ItemsXml("0.0"));
}

// Another writer (the dialog, a second script) holds the file's lock: the program opens the same
// lock with only the rights it asks for, waits, and acts once it is let go.
TEST_F(CliTest, WindowsProgramWaitsForAnotherWriterThenActs) {
  // A mutex belongs to the thread that took it: the holder takes and lets go in its own thread.
  HANDLE locked = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  LockStatus status = LockStatus::Failed;
  std::string whileHeld;
  std::thread holder([&] {
    OsHandle lock = kNoHandle;
    status = SystemFileServices().LockWriter(Utf16FromUtf8(kPlants), 0, &lock);
    SetEvent(locked);
    if (status != LockStatus::Held) return;
    Sleep(1500);  // the program has started and is waiting by now
    whileHeld = game.Read(kPlants);
    SystemFileServices().UnlockWriter(lock);
  });
  WaitForSingleObject(locked, INFINITE);
  CloseHandle(locked);
  const Process p = RunProgram({"toggle", "potato"});
  holder.join();
  ASSERT_EQ(status, LockStatus::Held);
  EXPECT_EQ(whileHeld, PlantsXml());
  EXPECT_EQ(p.code, 0u) << p.err;
  EXPECT_EQ(p.out, Lines({{"potato", "种土豆", "得钢铁"}}));
  EXPECT_EQ(game.Read(kPlants), PlantsXml("RawBerries", "Steel"));
  EXPECT_TRUE(game.NoTemporaryFiles());
}

// Another program's object under the lock's Global\ name (here an event: another type; a mutex
// with a DACL that keeps us out is the other case): no Local\ lock is taken in its place, nothing
// is written, and the line says why.
TEST_F(CliTest, WindowsProgramRefusesToWriteUnderASquattedLockName) {
  std::wstring name;
  ASSERT_EQ(WriterLockName(Utf16FromUtf8(kPower), &name), LockStatus::Held);
  struct Squatter {
    const char* kind;
    HANDLE handle;
  };
  SECURITY_ATTRIBUTES noAccess = {sizeof noAccess, nullptr, FALSE};
  SECURITY_DESCRIPTOR empty;
  InitializeSecurityDescriptor(&empty, SECURITY_DESCRIPTOR_REVISION);
  ACL acl;
  InitializeAcl(&acl, sizeof acl, ACL_REVISION);
  SetSecurityDescriptorDacl(&empty, TRUE, &acl, FALSE);
  noAccess.lpSecurityDescriptor = &empty;
  for (const char* kind : {"event", "mutex_no_access"}) {
    SCOPED_TRACE(kind);
    const std::wstring global = L"Global\\" + name;
    const HANDLE squatter = std::string_view(kind) == "event"
                                ? CreateEventW(nullptr, TRUE, FALSE, global.c_str())
                                : CreateMutexW(&noAccess, FALSE, global.c_str());
    ASSERT_NE(squatter, nullptr);
    const auto before = Snapshot();
    const Process p = RunProgram({"toggle", "generator-fuel"});
    CloseHandle(squatter);
    if (std::string_view(kind) != "event" && p.code == 0) {
      // Wine grants its own user any object it made, whatever the DACL says.
      GTEST_LOG_(INFO) << "this Windows does not deny the owner an object of an empty DACL";
      game.WriteNormalGame();
      continue;
    }
    EXPECT_EQ(p.code, 1u);
    EXPECT_EQ(p.out, Lines({{"generator-fuel", "火电耗木材", "锁名被占用"}}));
    EXPECT_NE(p.err.find("generator-fuel: 什么都没写入："), std::string::npos) << p.err;
    EXPECT_NE(p.err.find("的写入锁已被占用"), std::string::npos) << p.err;
    EXPECT_EQ(Snapshot(), before);
    const Process json = RunProgram({"--json", "status"});
    EXPECT_EQ(json.code, 0u) << json.err;
  }
}

}  // namespace
