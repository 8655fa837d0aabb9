// The real binary, for what only a whole process shows: the locale, a closed stdout, exit codes.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <locale.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/cli_fixture.h"
#include "tests/support/stand_in_posix.h"

namespace {

using namespace cli_testing;

enum class Stdout { Pipe, Closed, Full };

struct Process {
  bool exited = false;
  int code = -1;
  int signal = 0;
  std::string out;
  std::string err;
};

std::string Drain(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return text;
}

// The user a run drops to, so that permissions refuse it as they refuse a player.
struct User {
  uid_t uid;
  gid_t gid;
};

// The binary where another user can run it: the checkout may lie in a folder only its owner may
// enter (a home folder of mode 0700), so a run as another user starts a copy in a folder of its
// own under the temporary folder, made once and removed when the tests end.
class ReachableBinary {
 public:
  explicit ReachableBinary(const User& user) {
    std::string pattern = (fs::temp_directory_path() / "quillet-bin.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    const fs::path binary = folder_ / fs::path(QUILLET_BINARY).filename();
    std::error_code error;
    fs::copy_file(QUILLET_BINARY, binary, error);
    if (!error && ::chmod(binary.c_str(), 0755) == 0 && ::chmod(folder_.c_str(), 0755) == 0 &&
        ::chown(folder_.c_str(), user.uid, user.gid) == 0) {
      path_ = binary.string();
    }
  }
  ~ReachableBinary() {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  fs::path folder_;
  std::string path_;
};

const std::string& BinaryFor(const User& user) {
  static const ReachableBinary copy(user);
  return copy.path();
}

// A run that was started and not yet waited for.
struct Started {
  pid_t pid = -1;
  int out = -1;  // -1 when stdout is closed or /dev/full
  int err = -1;
  std::string errSoFar;  // what WaitForLine read of stderr
};

// `fileSizeLimit`: the child's RLIMIT_FSIZE in bytes, as `ulimit -f` sets it.
Started StartBinary(const std::vector<std::string>& args, Stdout mode = Stdout::Pipe,
                    std::vector<std::string> env = {"LC_ALL=C", "LANG=C"},
                    std::optional<User> user = std::nullopt, const char* program = QUILLET_BINARY,
                    std::optional<rlim_t> fileSizeLimit = std::nullopt) {
  int outPipe[2], errPipe[2];
  EXPECT_EQ(::pipe(outPipe), 0);
  EXPECT_EQ(::pipe(errPipe), 0);
  if (mode == Stdout::Closed) ::close(outPipe[0]);
  env.push_back("PATH=/usr/bin:/bin");
  const bool asOther = user && user->uid != ::geteuid();
  const std::string binary = asOther ? BinaryFor(*user) : std::string(program);
  EXPECT_FALSE(binary.empty()) << "no copy of the binary that the other user can run";
  std::vector<char*> argv = {const_cast<char*>(binary.c_str())};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid == 0) {
    int out = outPipe[1];
    if (mode == Stdout::Full) out = ::open("/dev/full", O_WRONLY);
    ::dup2(out, 1);
    ::dup2(errPipe[1], 2);
    if (fileSizeLimit) {
      const rlimit limit{*fileSizeLimit, *fileSizeLimit};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(125);
    }
    // Already that user (the tests run unprivileged): only root may change its groups.
    if (asOther &&
        (::setgroups(0, nullptr) != 0 || ::setgid(user->gid) != 0 || ::setuid(user->uid) != 0)) {
      ::_exit(126);
    }
    ::execve(binary.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  return {pid, mode != Stdout::Closed ? outPipe[0] : -1, errPipe[0], {}};
}

// Reads stderr up to the end of a line that holds `part`; false when it ended first.
bool WaitForLine(Started& run, std::string_view part) {
  std::string line;
  char ch;
  while (::read(run.err, &ch, 1) == 1) {
    run.errSoFar += ch;
    line += ch;
    if (ch != '\n') continue;
    if (line.find(part) != std::string::npos) return true;
    line.clear();
  }
  return false;
}

Process Wait(Started& run) {
  Process p;
  if (run.out >= 0) p.out = Drain(run.out);
  p.err = run.errSoFar + Drain(run.err);
  int status = 0;
  ::waitpid(run.pid, &status, 0);
  p.exited = WIFEXITED(status);
  p.code = p.exited ? WEXITSTATUS(status) : -1;
  p.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return p;
}

Process RunBinary(const std::vector<std::string>& args, Stdout mode = Stdout::Pipe,
                  std::vector<std::string> env = {"LC_ALL=C", "LANG=C"},
                  std::optional<User> user = std::nullopt, const char* program = QUILLET_BINARY,
                  std::optional<rlim_t> fileSizeLimit = std::nullopt) {
  Started run = StartBinary(args, mode, std::move(env), user, program, fileSizeLimit);
  return Wait(run);
}

TEST_F(CliTest, BinaryWritesUtf8InTheCLocale) {
  const fs::path folder = game.root() / "Steam Library" / "游戏";
  WriteGame(folder);
  Process p = RunBinary({"-C", folder.string(), "status"});
  EXPECT_TRUE(p.exited);
  EXPECT_EQ(p.code, 0);
  EXPECT_EQ(p.out, kAllNormal);

  EXPECT_EQ(p.err, "");

  p = RunBinary({"--version"});
  EXPECT_EQ(p.code, 0);
  EXPECT_EQ(p.out,
            "quillet 1.0.0.1\nMIT License; third-party notices in THIRD-PARTY-NOTICES.txt\n");

  p = RunBinary({"--help"});
  EXPECT_EQ(p.code, 0);
  for (const char* word : {"steel-flammability", "种土豆", "RawPotatoes", "Steel", "得钢铁"}) {
    EXPECT_NE(p.out.find(word), std::string::npos) << word;
  }

  p = RunBinary({"toggle", "sideways"});
  EXPECT_EQ(p.code, 2);
  EXPECT_EQ(p.out, "");
  EXPECT_EQ(p.err,
            "quillet: 'sideways' is not a row: strawberry, potato, generator-fuel, "
            "generator-power, steel-flammability, or 1 to 5\nRun 'quillet --help'.\n");
}

TEST_F(CliTest, BinaryFinishesEveryRowWhenStdoutIsClosed) {
  const Process p = RunBinary({"toggle", "1", "2", "3", "4", "5"}, Stdout::Closed);
  EXPECT_TRUE(p.exited) << "signal " << p.signal;
  EXPECT_EQ(p.code, 0);
  EXPECT_EQ(p.err, "");
  EXPECT_EQ(game.Read(kPlants), PlantsXml("Chicken_Meat", "Steel"));
  EXPECT_EQ(game.Read(kPower), PowerXml("2.2", "-100000"));
  EXPECT_EQ(game.Read(kItems), ItemsXml("0.0"));

  const Process full = RunBinary({"status"}, Stdout::Full);
  EXPECT_TRUE(full.exited);
  EXPECT_EQ(full.code, 1);
  EXPECT_NE(full.err.find("cannot write the output"), std::string::npos) << full.err;
}

// Output that cannot be written is said in one line by every command, the help's and the
// version's as well as the rows'.
TEST_F(CliTest, BinarySaysWhenItsOutputCannotBeWritten) {
  const Process status = RunBinary({"status"}, Stdout::Full);
  EXPECT_EQ(status.err, "quillet: cannot write the output: No space left on device\n");
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"help"}, {"--version"}, {"--lang", "en", "--version"}}) {
    SCOPED_TRACE(args[0]);
    const Process p = RunBinary(args, Stdout::Full);
    EXPECT_TRUE(p.exited);
    EXPECT_EQ(p.code, 1);
    EXPECT_EQ(p.err, status.err);
  }
}

TEST_F(CliTest, BinaryChoosesItsLanguageFromTheLocale) {
  Process p = RunBinary({"status", "2"}, Stdout::Pipe, {"LANG=en_US.UTF-8"});
  EXPECT_EQ(p.out, "potato\tPotato harvest\tNormal\n");
  p = RunBinary({"status", "2"}, Stdout::Pipe, {"LC_ALL=zh_TW.UTF-8", "LANG=en_US.UTF-8"});
  EXPECT_EQ(p.out, "potato\t馬鈴薯收成\t正常\n");
  p = RunBinary({"status", "2"}, Stdout::Pipe, {"LC_MESSAGES=zh_HK.UTF-8"});
  EXPECT_EQ(p.out, "potato\t馬鈴薯收成\t正常\n");
  p = RunBinary({"statu"}, Stdout::Pipe, {"LANG=zh_CN.UTF-8"});
  EXPECT_EQ(p.code, 2);
  EXPECT_EQ(
      p.err,
      "quillet: 'statu' 不是命令；你是不是想用 'status'？\n运行 'quillet --help' 查看帮助。\n");
  // No locale at all is the C locale.
  p = RunBinary({"statu"}, Stdout::Pipe, {});
  EXPECT_EQ(p.err,
            "quillet: 'statu' is not a command; did you mean 'status'?\nRun 'quillet --help'.\n");
  p = RunBinary({"--lang", "en", "status", "2"}, Stdout::Pipe, {"LANG=zh_CN.UTF-8"});
  EXPECT_EQ(p.out, "potato\tPotato harvest\tNormal\n");
}

// A copy under another name says that name: in every line on stderr, in the usage and in the
// help's words on stderr's lines.
TEST_F(CliTest, BinaryNamesItselfAsItWasStarted) {
  const fs::path bin = game.root().string() + "-bin";
  struct Cleanup {
    fs::path path;
    ~Cleanup() { fs::remove_all(path); }
  } cleanup{bin};
  fs::create_directories(bin);
  const fs::path renamed = bin / "qtool";
  fs::copy_file(QUILLET_BINARY, renamed);
  const auto run = [&](const std::vector<std::string>& args) {
    return RunBinary(args, Stdout::Pipe, {"LC_ALL=C", "LANG=C"}, std::nullopt, renamed.c_str());
  };
  Process p = run({"toggle", "sideways"});
  EXPECT_EQ(p.code, 2);
  EXPECT_EQ(p.err,
            "qtool: 'sideways' is not a row: strawberry, potato, generator-fuel, "
            "generator-power, steel-flammability, or 1 to 5\nRun 'qtool --help'.\n");

  p = run({"--help"});
  EXPECT_EQ(p.code, 0);
  EXPECT_NE(p.out.find("usage: qtool [-C DIR] [--json] [--lang LANG] status [ROW...]\n"),
            std::string::npos)
      << p.out;
  EXPECT_NE(p.out.find("\n       qtool help | --help | --version\n"), std::string::npos);
  EXPECT_NE(p.out.find("stderr: qtool: ROW: PATH"), std::string::npos);
  EXPECT_EQ(p.out.find("quillet ["), std::string::npos);

  p = run({"-C", bin.string(), "status", "5"});
  EXPECT_EQ(p.code, 1);
  EXPECT_EQ(p.err, "qtool: '" + bin.string() +
                       "' is not a game folder (no Mods/Core/Defs or Data/Core/Defs below it): run "
                       "qtool there, or name it with -C DIR\n");

  fs::remove(game.PathOf(kItems));
  p = run({"-C", Utf8(game.root()), "status", "5"});
  EXPECT_EQ(p.code, 1);
  EXPECT_EQ(p.err,
            "qtool: steel-flammability: " + Shown(kItems) + ": cannot be read: no such file\n");
}

// The unprivileged user the tests run Quillet as (scripts/lib.sh makes it), when the tests run as
// root, which no permission refuses.
std::optional<User> Player() {
  if (::geteuid() != 0) return User{::getuid(), ::getgid()};
  const passwd* entry = ::getpwnam("quillet");
  if (entry == nullptr) return std::nullopt;
  return User{entry->pw_uid, entry->pw_gid};
}

void GiveTo(const fs::path& root, const User& user) {
  ASSERT_EQ(::lchown(root.c_str(), user.uid, user.gid), 0);
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    ASSERT_EQ(::lchown(entry.path().c_str(), user.uid, user.gid), 0);
  }
}

// Holds a file or folder as another program would: an flock on it while the object lives.
class Flock {
 public:
  explicit Flock(const fs::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    EXPECT_GE(fd_, 0);
    EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
  }
  ~Flock() { Release(); }
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// Each failure's line on stderr names the row, the file and the cause, as the player meets it.
TEST(CliFailures, EachFailureSaysWhichFileAndWhy) {
  const std::optional<User> player = Player();
  if (!player) GTEST_SKIP() << "no user 'quillet' to run as (scripts/lib.sh makes it)";
  const std::string items = Shown(kItems);
  const std::string folder = items.substr(0, items.rfind('/'));
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string out;
    std::string err;
  };
  const std::string missing = Lines({{"steel-flammability", "钢铁可燃性", kMissing}});
  const std::string unopenable = Lines({{"steel-flammability", "钢铁可燃性", "无法打开"}});
  const std::string prefix = "quillet: steel-flammability: " + items + ": ";
  const std::string nothing = "quillet: nothing changed: the rows above cannot be changed\n";
  const std::vector<Case> cases = {
      {"missing file", {"status", "5"}, missing, prefix + "cannot be read: no such file\n"},
      {"missing folder",
       {"toggle", "5"},
       missing,
       prefix + "cannot be changed: no such folder " + folder + "\n" + nothing},
      {"folder not enterable",
       {"status", "5"},
       unopenable,
       prefix + "cannot be read: permission denied: the folder " + folder +
           " cannot be entered (Permission denied)\n"},
      {"read-only file",
       {"toggle", "5"},
       unopenable,
       prefix + "cannot be changed: the file is read-only\n" + nothing},
      {"read-only folder",
       {"toggle", "5"},
       Lines({{"steel-flammability", "钢铁可燃性", "无法写入"}}),
       prefix + "cannot be changed: its folder is read-only (Permission denied)\n" + nothing},
      {"lock held",
       {"status", "5"},
       unopenable,
       prefix + "cannot be read: held by another program\n"},
      // Written and entered, but not listed: the lock, an flock on the folder, cannot be made.
      {"folder not listable",
       {"toggle", "5"},
       unopenable,
       prefix + "cannot be changed: the write lock cannot be made in " + folder +
           ": permission denied (Permission denied)\n" + nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder game;
    game.WriteNormalGame();
    GiveTo(game.root(), *player);
    const std::string name = c.name;
    std::optional<Flock> held;
    if (name == "missing file") fs::remove(game.PathOf(kItems));
    if (name == "missing folder") fs::remove_all(game.PathOf(kItems).parent_path());
    if (name == "folder not enterable")
      fs::permissions(game.PathOf(kItems).parent_path(), fs::perms::none);
    if (name == "read-only file") fs::permissions(game.PathOf(kItems), fs::perms::owner_read);
    if (name == "read-only folder") {
      fs::permissions(game.PathOf(kItems).parent_path(),
                      fs::perms::owner_read | fs::perms::owner_exec);
    }
    if (name == "lock held") held.emplace(game.PathOf(kItems));
    if (name == "folder not listable") {
      fs::permissions(game.PathOf(kItems).parent_path(),
                      fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_exec |
                          fs::perms::others_exec);
    }
    const Process p = RunBinary(c.args, Stdout::Pipe, {"LC_ALL=C"}, player);
    EXPECT_EQ(p.code, 1);
    EXPECT_EQ(p.out, c.out);
    EXPECT_EQ(p.err, c.err);
    std::error_code ignored;
    fs::permissions(game.PathOf(kItems).parent_path(), fs::perms::owner_all, ignored);
    if (name != "missing file" && name != "missing folder") {
      EXPECT_EQ(game.Read(kItems), ItemsXml());
    }
  }
}

// A sticky folder (mode 1777, as /tmp) lets a file be replaced or removed only by its owner or
// the folder's: the plan refuses another user's file there, and another user's leftover at our
// temporary name beside it, before any file is written. Root may do either.
TEST(CliFailures, AStickyFolderKeepsAnotherUsersFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user's file needs the tests to run as root";
  const std::optional<User> player = Player();
  if (!player) GTEST_SKIP() << "no user 'quillet' to run as (scripts/lib.sh makes it)";
  const std::string temp = kItems + ".quillet-new";
  struct Case {
    const char* name;
    bool leftover;  // root's leftover beside the player's file; else the file is root's
    std::string cause;
  };
  const Case cases[] = {
      {"another user's file", false, "the folder lets only the file's owner replace it"},
      {"another user's leftover", true,
       "the folder lets only the owner of " + Shown(temp) +
           ", the temporary file of an interrupted change, remove it"},
  };
  const std::string line = "quillet: steel-flammability: " + Shown(kItems) + ": ";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder game;
    game.WriteNormalGame();
    GiveTo(game.root(), *player);
    const fs::path folder = game.PathOf(kItems).parent_path();
    ASSERT_EQ(::chown(folder.c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
    if (c.leftover) {
      game.Write(temp, "left by a kill");
    } else {
      ASSERT_EQ(::chown(game.PathOf(kItems).c_str(), 0, 0), 0);
      ASSERT_EQ(::chmod(game.PathOf(kItems).c_str(), 0666), 0);
    }

    Process p = RunBinary({"--json", "status", "5"}, Stdout::Pipe, {"LC_ALL=C"}, player);
    EXPECT_EQ(p.code, kExitDone);
    const auto rows = nlohmann::json::parse(p.out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["state"], "normal");
    EXPECT_EQ(rows[0]["writable"], false);
    EXPECT_EQ(p.err,
              line + "read-only: status shows it, but toggle, set and reset cannot change it: " +
                  c.cause + "\n");

    p = RunBinary({"toggle", "1", "5"}, Stdout::Pipe, {"LC_ALL=C"}, player);
    EXPECT_EQ(p.code, kExitRowFailed);
    EXPECT_EQ(p.out, Lines({{"steel-flammability", "钢铁可燃性", "无法写入"}}));
    EXPECT_EQ(p.err, line + "cannot be changed: " + c.cause +
                         "\nquillet: nothing changed: the rows above cannot be changed\n");
    EXPECT_EQ(game.Read(kPlants), PlantsXml());
    EXPECT_EQ(game.Read(kItems), ItemsXml());
    EXPECT_EQ(game.Exists(temp), c.leftover);

    p = RunBinary({"toggle", "1", "5"});
    EXPECT_EQ(p.code, kExitDone) << p.err;
    EXPECT_EQ(game.Read(kPlants), PlantsXml("Chicken_Meat"));
    EXPECT_EQ(game.Read(kItems), ItemsXml("0.0"));
    EXPECT_FALSE(game.Exists(temp));
  }
}

// Whether this system has the locale, as the binary will ask for it.
bool HasLocale(const char* name) {
  const locale_t locale = ::newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return false;
  ::freelocale(locale);
  return true;
}

// The system's text after a cause is in the messages' language, as glibc has it: the locale's or
// --lang's, never LANGUAGE's when the language was chosen otherwise; the C locale's in the C
// locale.
TEST(CliFailures, TheSystemsTextIsInTheChosenLanguage) {
  const std::optional<User> player = Player();
  if (!player) GTEST_SKIP() << "no user 'quillet' to run as (scripts/lib.sh makes it)";
  for (const char* locale : {"de_DE.UTF-8", "zh_CN.UTF-8"}) {
    ASSERT_TRUE(HasLocale(locale)) << locale << " is not installed (scripts/lib.sh makes it)";
  }
  GameFolder game;
  game.WriteNormalGame();
  GiveTo(game.root(), *player);
  fs::permissions(game.PathOf(kItems).parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  const std::string line = "quillet: steel-flammability: " + Shown(kItems) + ": ";
  struct Case {
    std::vector<std::string> env;
    std::vector<std::string> lang;
    std::string said;  // the row's line on stderr
  };
  const std::string german =
      line + "kann nicht geändert werden: ihr Ordner ist schreibgeschützt (Keine Berechtigung)\n";
  const Case cases[] = {
      {{"LC_ALL=C"}, {}, line + "cannot be changed: its folder is read-only (Permission denied)\n"},
      {{"LANG=de_DE.UTF-8"}, {}, german},
      {{"LC_ALL=C"}, {"--lang", "de"}, german},
      {{"LANG=zh_CN.UTF-8"}, {}, line + "无法修改: 它所在的目录是只读的（权限不够）\n"},
      // gettext would take Russian from LANGUAGE, and Dutch, which glibc has and Quillet has not.
      {{"LANG=ru_RU.UTF-8", "LANGUAGE=ru"}, {"--lang", "de"}, german},
      {{"LANG=de_DE.UTF-8", "LANGUAGE=nl:de"}, {}, german},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.lang;
    args.insert(args.end(), {"toggle", "5"});
    std::string shown;
    for (const std::string& part : c.env) shown += part + " ";
    for (const std::string& part : args) shown += part + " ";
    SCOPED_TRACE(shown);
    const Process p = RunBinary(args, Stdout::Pipe, c.env, player);
    EXPECT_EQ(p.code, 1);
    EXPECT_EQ(p.err.substr(0, p.err.find('\n') + 1), c.said);
  }
  fs::permissions(game.PathOf(kItems).parent_path(), fs::perms::owner_all);
  EXPECT_EQ(game.Read(kItems), ItemsXml());
}

// status shows what it may read: a read-only file, and a game another user installed.
TEST(CliFailures, StatusReadsWhatItMayNotWrite) {
  const std::optional<User> player = Player();
  if (!player) GTEST_SKIP() << "no user 'quillet' to run as (scripts/lib.sh makes it)";
  {
    GameFolder game;
    game.WriteNormalGame();
    game.Write(kItems, ItemsXml("0.0"));
    GiveTo(game.root(), *player);
    fs::permissions(game.PathOf(kItems), fs::perms::owner_read);
    const Process p = RunBinary({"status", "5"}, Stdout::Pipe, {"LC_ALL=C"}, player);
    EXPECT_EQ(p.code, 0);
    EXPECT_EQ(p.out, Lines({{"steel-flammability", "钢铁可燃性", "不可燃"}}));
    EXPECT_EQ(p.err, "quillet: steel-flammability: " + Shown(kItems) +
                         ": read-only: status shows it, but toggle, set and reset cannot change "
                         "it: the file is read-only\n");
  }
  // Another user's install: root's files, which the player may read only.
  if (::geteuid() != 0) GTEST_SKIP() << "another user's install needs the tests to run as root";
  GameFolder game;
  game.WriteNormalGame();
  Process p = RunBinary({"--json", "status"}, Stdout::Pipe, {"LC_ALL=C"}, player);
  EXPECT_EQ(p.code, 0);
  const auto rows = nlohmann::json::parse(p.out);
  ASSERT_EQ(rows.size(), 5u);
  for (const auto& row : rows) {
    EXPECT_EQ(row["state"], "normal");
    EXPECT_EQ(row["writable"], false);
  }
  EXPECT_NE(p.err.find("quillet: potato: " + Shown(kPlants) +
                       ": read-only: status shows it, but toggle, set and reset cannot change "
                       "it: permission denied (Permission denied)\n"),
            std::string::npos)
      << p.err;
  EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 5);
  p = RunBinary({"toggle", "1", "2"}, Stdout::Pipe, {"LC_ALL=C"}, player);
  EXPECT_EQ(p.code, 1);
  EXPECT_EQ(p.out, Lines({{"strawberry", "种草莓", "无法打开"}, {"potato", "种土豆", "无法打开"}}));
  EXPECT_EQ(game.Read(kPlants), PlantsXml());
}

// The folders a player meets where the check and the change once disagreed. Each is run through
// status, a toggle of two rows of different files and a set: what status says of the row is
// what the change does, and a refused change leaves every file's bytes as they were.
TEST(CliPlans, WhatStatusSaysIsWhatTheChangeDoes) {
  const std::optional<User> player = Player();
  if (!player) GTEST_SKIP() << "no user 'quillet' to run as (scripts/lib.sh makes it)";
  struct Case {
    const char* name;
    std::function<void(GameFolder&)> prepare;
    std::string row;      // the row whose file the case is about
    std::string other;    // a row of another file, named with it
    std::string state;    // status's state of the row
    bool writable;        // status's "writable"
    std::string layout;   // status's "layout" ("" for null)
    std::string refusal;  // the change's state of the row; "" when the change goes ahead
    std::string cause;    // part of the row's line on stderr
  };
  const auto outside = [](GameFolder& game, std::string_view catalogPath, const fs::path& target) {
    // The catalogue's file becomes a link to `target`, which gets its bytes.
    fs::create_directories(target.parent_path());
    fs::rename(game.PathOf(catalogPath), target);
    fs::create_symlink(target, game.PathOf(catalogPath));
  };
  const auto oneZeroGame = [](GameFolder& game) {
    // A 1.0 game without Version.txt: steel's 0.0 tells no era, only the plants file could.
    game.Write(kItems, ItemsXml("0.0"));
  };
  const std::vector<Case> cases = {
      {"the power file has a second hard link",
       [](GameFolder& game) {
         fs::create_hard_link(game.PathOf(kPower), game.root() / "Power-copy.xml");
       },
       "generator-fuel", "strawberry", "normal", false, "0.16", "hard-linked", "hard links"},
      {"the link's target lies in a read-only folder",
       [&](GameFolder& game) {
         outside(game, kPower, game.root() / "elsewhere" / "Buildings_Power.xml");
         GiveTo(game.root(), *player);
         fs::permissions(game.root() / "elsewhere", fs::perms::owner_read | fs::perms::owner_exec);
       },
       "generator-fuel", "strawberry", "normal", false, "0.16", "unwritable",
       "its folder is read-only"},
      {"the link's own folder is read-only, its target's is not",
       [&](GameFolder& game) {
         outside(game, kPower, game.root() / "elsewhere" / "Buildings_Power.xml");
         GiveTo(game.root(), *player);
         fs::permissions(game.PathOf(kPower).parent_path(),
                         fs::perms::owner_read | fs::perms::owner_exec);
       },
       "generator-fuel", "strawberry", "normal", true, "0.16", "", ""},
      {"the power file links into the plants file's folder, whose lock is taken once",
       [&](GameFolder& game) {
         outside(game, kPower, game.PathOf(kPlants).parent_path() / "Buildings_Power.xml");
       },
       "generator-fuel", "strawberry", "normal", true, "0.16", "", ""},
      {"the link's target path holds a backslash",
       [&](GameFolder& game) {
         outside(game, kPower, game.root() / "elsewhere" / "Buildings\\Power.xml");
       },
       "generator-fuel", "strawberry", "unopenable", false, "", "unopenable",
       "a link to a path that cannot be named here"},
      {"no Version.txt, an empty plants file",
       [&](GameFolder& game) {
         oneZeroGame(game);
         game.Write(kPlants, "");
       },
       "steel-flammability", "generator-fuel", "modified", true, "", "unknown-version",
       "the game's version cannot be told: no Version.txt, and the plants file " + Shown(kPlants) +
           " is empty"},
      {"no Version.txt, no plants file",
       [&](GameFolder& game) {
         oneZeroGame(game);
         fs::remove(game.PathOf(kPlants));
       },
       "steel-flammability", "generator-fuel", "modified", true, "", "unknown-version",
       "the plants file " + Shown(kPlants) + " is missing"},
      {"no Version.txt, a plants file that may not be read",
       [&](GameFolder& game) {
         oneZeroGame(game);
         GiveTo(game.root(), *player);
         fs::permissions(game.PathOf(kPlants), fs::perms::none);
       },
       "steel-flammability", "generator-fuel", "modified", true, "", "unknown-version",
       "the plants file " + Shown(kPlants) + " cannot be read (Permission denied)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder game;
    game.WriteNormalGame();
    c.prepare(game);
    GiveTo(game.root(), *player);
    // Read as the tests' user, whom no permission refuses; a file that is not there as none.
    const auto files = [&] {
      std::vector<std::string> bytes;
      for (const std::string& path : {kPlants, kPower, kItems}) {
        bytes.push_back(fs::exists(game.PathOf(path)) ? game.Read(path) : "(none)");
      }
      return bytes;
    };
    const auto before = files();

    const std::string rowNumber = c.row == "generator-fuel" ? "3" : "5";
    Process p =
        RunBinary({"--json", "status", rowNumber, c.row}, Stdout::Pipe, {"LC_ALL=C"}, player);
    const auto rows = nlohmann::json::parse(p.out);
    ASSERT_EQ(rows.size(), 1u) << "a row named twice is one row";
    EXPECT_EQ(rows[0]["state"], c.state);
    EXPECT_EQ(rows[0]["writable"], c.writable);
    EXPECT_EQ(rows[0]["layout"], c.layout.empty() ? nlohmann::json() : nlohmann::json(c.layout));
    if (!c.cause.empty()) {
      EXPECT_NE(p.err.find(c.cause), std::string::npos) << p.err;
    }
    // Only the era's cause, once: status of the row needs no change.
    if (c.refusal == "unknown-version") {
      EXPECT_EQ(p.code, kExitDone);
      EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err;
    }

    for (const std::vector<std::string>& change :
         {std::vector<std::string>{"--json", "toggle", c.other, c.row},
          std::vector<std::string>{"--json", "set", c.row, c.other,
                                   c.refusal == "unknown-version" ? "normal" : "modified"}}) {
      SCOPED_TRACE(change[1]);
      p = RunBinary(change, Stdout::Pipe, {"LC_ALL=C"}, player);
      const auto changed = nlohmann::json::parse(p.out);
      if (c.refusal.empty()) {
        EXPECT_EQ(p.code, kExitDone) << p.err;
        ASSERT_EQ(changed.size(), 2u);
        EXPECT_EQ(changed[1]["state"], "modified");
        continue;
      }
      EXPECT_EQ(p.code, kExitRowFailed);
      ASSERT_EQ(changed.size(), 1u) << p.out;
      EXPECT_EQ(changed[0]["row"], c.row);
      EXPECT_EQ(changed[0]["state"], c.refusal);
      if (c.refusal == "unknown-version") {
        EXPECT_TRUE(changed[0]["layout"].is_null());
      }
      EXPECT_NE(p.err.find(c.cause), std::string::npos) << p.err;
      EXPECT_NE(p.err.find("nothing changed"), std::string::npos) << p.err;
      EXPECT_EQ(files(), before) << "nothing half done";
      EXPECT_EQ(game.Read(kPower), PowerXml());
      EXPECT_EQ(game.Read(kItems), c.row == "steel-flammability" ? ItemsXml("0.0") : ItemsXml());
    }
    if (c.refusal.empty()) {
      EXPECT_EQ(game.Read(kPower), PowerXml("2.2"));
      EXPECT_EQ(game.Read(kPlants), PlantsXml("Chicken_Meat"));
    }
  }
}

// Without Version.txt steel's own value tells its era where it can: 1.0's normal is written
// back as 1.0's, and what the plants file cannot tell is never guessed.
TEST_F(CliTest, SteelsValueTellsItsEraWhereThePlantsFileCannot) {
  fs::remove(game.PathOf(kPlants));
  game.Write(kItems, ItemsXml("0.4"));
  Result r = Quillet({"--json", "toggle", "5"});
  EXPECT_EQ(r.code, kExitDone) << r.err;
  auto rows = nlohmann::json::parse(r.out);
  EXPECT_EQ(rows[0]["state"], "modified");
  EXPECT_EQ(rows[0]["layout"], "1.0");
  EXPECT_EQ(game.Read(kItems), ItemsXml("0.0"));
  r = Quillet({"reset"});
  EXPECT_EQ(r.code, kExitRowFailed);
  EXPECT_NE(r.err.find("steel-flammability: " + Shown(kItems) +
                       ": cannot be changed: the game's version cannot be told: no Version.txt, "
                       "and the plants file " +
                       Shown(kPlants) + " is missing\n"),
            std::string::npos)
      << r.err;
  // Never the 0.2 of the versions before 1.0.
  EXPECT_EQ(game.Read(kItems), ItemsXml("0.0"));
}

// A folder `bytes` deep below the current one, made and entered one name at a time (the system
// takes no absolute path that long), holding the sample game and owned by `owner`; it is left the
// same way, from the deepest folder, which must be the current one again by then.
class DeepGame {
 public:
  DeepGame(std::size_t bytes, std::optional<User> owner) : owner_(owner) {
    for (std::size_t depth = 0; depth < bytes; depth += kName.size() + 1) {
      fs::create_directory(kName);
      Own(kName);
      fs::current_path(kName);
      ++levels_;
    }
    fs::copy(QUILLET_SAMPLE_GAME, ".", fs::copy_options::recursive);
    Own("Mods");
    for (const auto& entry : fs::recursive_directory_iterator("Mods")) Own(entry.path());
  }
  ~DeepGame() {
    std::error_code ignored;
    fs::remove_all("Mods", ignored);
    fs::remove("README.md", ignored);
    for (int i = 0; i < levels_; ++i) {
      fs::current_path("..", ignored);
      fs::permissions(kName, fs::perms::owner_all, ignored);
      fs::remove(kName, ignored);
    }
  }
  DeepGame(const DeepGame&) = delete;
  DeepGame& operator=(const DeepGame&) = delete;

  static inline const std::string kName = std::string(199, 'd');

 private:
  void Own(const fs::path& path) {
    if (owner_) {
      EXPECT_EQ(::lchown(path.c_str(), owner_->uid, owner_->gid), 0) << path;
    }
  }

  std::optional<User> owner_;
  int levels_ = 0;
};

// A game folder 5,000 bytes deep is a game folder for the search as for the rows: each command
// works in it, also where the system cannot tell its absolute path (a folder on the way that may
// be entered but not read), and the search finds it from below.
TEST(CliDeepFolder, AGameFolderOfAnyDepthWorks) {
  const std::optional<User> player = Player();
  GameFolder base;
  DeepGame deep(5000, player);
  const auto sample = [](const std::string& file) {
    return testing_support::ReadFileBytes(testing_support::UnderRoot(QUILLET_SAMPLE_GAME, file));
  };
  const auto here = [](const std::string& file) {
    return testing_support::ReadFileBytes(testing_support::UnderRoot(".", file));
  };
  for (const bool pathUntold : {false, true}) {
    SCOPED_TRACE(pathUntold ? "its absolute path cannot be had" : "its absolute path is had");
    if (pathUntold && !player)
      GTEST_SKIP() << "no user 'quillet' to run as (scripts/lib.sh makes it)";
    if (pathUntold) {
      fs::permissions(base.root() / DeepGame::kName,
                      fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_exec |
                          fs::perms::others_exec);
    }
    const std::optional<User> user = pathUntold ? player : std::nullopt;
    const std::vector<std::string> env = {"LC_ALL=C"};
    Process p = RunBinary({"status"}, Stdout::Pipe, env, user);
    EXPECT_EQ(p.code, 0) << p.err;
    EXPECT_EQ(p.out, kAllNormal);
    EXPECT_EQ(p.err, "");

    p = RunBinary({"toggle", "1", "5"}, Stdout::Pipe, env, user);
    EXPECT_EQ(p.code, 0) << p.err;
    EXPECT_EQ(p.out, Lines({{"strawberry", "种草莓", "得鸡肉"},
                            {"steel-flammability", "钢铁可燃性", "不可燃"}}));
    EXPECT_EQ(p.err, "");
    EXPECT_NE(here(kPlants), sample(kPlants));
    EXPECT_NE(here(kItems), sample(kItems));

    fs::current_path("Mods/Core");
    p = RunBinary({"reset"}, Stdout::Pipe, env, user);
    fs::current_path("../..");
    EXPECT_EQ(p.code, 0) << p.err;
    EXPECT_EQ(p.out, Lines({{"strawberry", "种草莓", "正常"},
                            {"steel-flammability", "钢铁可燃性", "正常"}}));
    const std::string using_ = "quillet: using the game folder '";
    if (pathUntold) {
      EXPECT_EQ(p.err, using_ + "../..'\n");
    } else {
      EXPECT_EQ(p.err.substr(0, using_.size()), using_) << p.err;
      EXPECT_GT(p.err.size(), 5000u);
      EXPECT_EQ(p.err.substr(p.err.size() - DeepGame::kName.size() - 3),
                "/" + DeepGame::kName + "'\n");
    }
    for (const std::string& file : {kPlants, kPower, kItems}) EXPECT_EQ(here(file), sample(file));
  }
}

// With no game folder a command writes nothing, even when a definitions file turns up under a
// row's path between the search and the row's plan (here while the plan waits for its lock).
TEST(CliNoGameFolder, NothingIsWrittenWhateverTheRowsReach) {
  for (const std::vector<std::string>& command :
       std::vector<std::vector<std::string>>{{"toggle", "1"}, {"set", "1", "normal"}, {"reset"}}) {
    SCOPED_TRACE(command[0]);
    GameFolder game;
    const fs::path folder = game.PathOf(kPlants).parent_path();
    fs::create_directories(folder);
    Flock held(folder);
    Started run = StartBinary(command);
    const bool searched = WaitForLine(run, "is not a game folder");
    const std::string modified = PlantsXml("Chicken_Meat");
    game.Write(kPlants, modified);
    held.Release();
    const Process p = Wait(run);
    EXPECT_TRUE(searched) << p.err;
    EXPECT_EQ(p.code, 1);
    EXPECT_EQ(game.Read(kPlants), modified);
    // The row as its file stands.
    EXPECT_EQ(p.out.substr(0, p.out.find('\n') + 1), Lines({{"strawberry", "种草莓", "得鸡肉"}}));
  }
}

// A file-size limit (`ulimit -f`) below what the change writes fails the write; it does not
// kill quillet, and nothing is left half done.
TEST(CliFileSizeLimit, AWriteOverTheLimitFailsAndChangesNothing) {
  GameFolder game;
  fs::copy(QUILLET_SAMPLE_GAME, game.root(), fs::copy_options::recursive);
  const std::vector<std::string> files = {kPlants, kPower, kItems};
  std::vector<std::string> before;
  for (const std::string& file : files) {
    ASSERT_GT(fs::file_size(game.PathOf(file)), 8192u);
    before.push_back(game.Read(file));
  }
  const Process p = RunBinary({"toggle", "1", "5"}, Stdout::Pipe, {"LC_ALL=C"}, std::nullopt,
                              QUILLET_BINARY, 8192);
  EXPECT_TRUE(p.exited) << "signal " << p.signal;
  EXPECT_EQ(p.code, 1);
  EXPECT_NE(p.err.find("File too large"), std::string::npos) << p.err;
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(game.Read(files[i]), before[i]);
  for (const auto& entry : fs::recursive_directory_iterator(game.root())) {
    EXPECT_EQ(entry.path().filename().string().find(".quillet-"), std::string::npos)
        << entry.path();
  }
}

// Under a Turkish locale, whose case folding takes "I" to a dotless "ı", commands and rows are
// still matched in the C locale's case: the locale only chooses the language.
TEST_F(CliTest, BinaryMatchesInTheCLocalesCaseUnderATurkishLocale) {
  std::vector<std::string> env = {"LANG=tr_TR.UTF-8"};
  const fs::path made = game.root().string() + "-locales";
  struct Cleanup {
    fs::path path;
    ~Cleanup() { fs::remove_all(path); }
  } cleanup{made};
  if (!HasLocale("tr_TR.UTF-8")) {
    // Made here where the system lacks it (glibc reads locales from LOCPATH too).
    const std::string command =
        "localedef -i tr_TR -f UTF-8 '" + (made / "tr_TR.UTF-8").string() + "' >/dev/null 2>&1";
    fs::create_directories(made);
    if (std::system(command.c_str()) != 0 || !fs::exists(made / "tr_TR.UTF-8")) {
      GTEST_SKIP() << "no tr_TR.UTF-8 locale, and localedef cannot make one";
    }
    env.push_back("LOCPATH=" + made.string());
  }
  Process p = RunBinary({"STATUS", "STEEL-FLAMMABILITY"}, Stdout::Pipe, env);
  EXPECT_EQ(p.code, 0) << p.err;
  EXPECT_EQ(p.out.substr(0, p.out.find('\t')), "steel-flammability") << p.out;
  p = RunBinary({"SET", "STEEL-FLAMMABILITY", "MODIFIED"}, Stdout::Pipe, env);
  EXPECT_EQ(p.code, 0) << p.err;
  EXPECT_EQ(game.Read(kItems), ItemsXml("0.0"));
  p = RunBinary({"--json", "STATUS", "5"}, Stdout::Pipe, env);
  EXPECT_EQ(nlohmann::json::parse(p.out)[0]["state"], "modified");
}

// A command held up by another program's lock for more than a moment says so, once, and acts
// when the lock is let go.
TEST_F(CliTest, BinarySaysWhenItWaitsForAnotherProgram) {
  Flock folder(game.PathOf(kItems).parent_path());
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    folder.Release();
  });
  const Process p = RunBinary({"toggle", "5", "steel-flammability"});
  releaser.join();
  EXPECT_EQ(p.code, 0);
  // The row named twice is one row of the plan.
  EXPECT_EQ(p.out, Lines({{"steel-flammability", "钢铁可燃性", "不可燃"}}));
  EXPECT_EQ(p.err, "quillet: waiting for another program to finish with " + Shown(kItems) + "\n");
}

// Without Version.txt steel's era is the plants file's: a wait for that file, which another
// program holds for itself, is said as every wait is, naming it. Read with the plants rows, steel
// is refused at once with them, as every held file is, and its line names the plants file.
TEST_F(CliTest, BinarySaysWhenSteelsEraWaitsForThePlantsFile) {
  const std::string plants = Shown(kPlants);
  const std::string waiting =
      "quillet: waiting for another program to finish with " + plants + "\n";
  const std::string held = ": " + plants + ": cannot be read: held by another program\n";
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string out;
    std::string err;
  };
  const Case cases[] = {
      {{"status", "5"}, kExitDone, Lines({{"steel-flammability", "钢铁可燃性", "正常"}}), waiting},
      {{"status"},
       kExitRowFailed,
       Lines({{"strawberry", "种草莓", "无法打开"},
              {"potato", "种土豆", "无法打开"},
              {"generator-fuel", "火电耗木材", "正常"},
              {"generator-power", "火电产电量", "正常"},
              {"steel-flammability", "钢铁可燃性", "正被占用"}}),
       "quillet: strawberry" + held + "quillet: potato" + held +
           "quillet: steel-flammability: " + Shown(kItems) +
           ": cannot be read: the game's version cannot be told: no Version.txt, and the plants "
           "file " +
           plants + " is held by another program\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.size());
    Flock holder(game.PathOf(kPlants));
    std::thread releaser([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      holder.Release();
    });
    const Process p = RunBinary(c.args);
    releaser.join();
    EXPECT_EQ(p.code, c.code);
    EXPECT_EQ(p.out, c.out);
    EXPECT_EQ(p.err, c.err);
  }
}

// The game reads its files when it starts: a change made while it runs is said on stderr, naming
// the program found at the game folder's root.
TEST(CliGameRunning, SaidWhenAProgramRunsFromTheGameFoldersRoot) {
  using testing_support::StandIn;
  GameFolder game;
  fs::copy(QUILLET_SAMPLE_GAME, game.root(), fs::copy_options::recursive);
  const std::string root = Utf8(game.root());
  const fs::path outside = game.root().string() + "-outside";
  struct Cleanup {
    fs::path path;
    ~Cleanup() { fs::remove_all(path); }
  } cleanup{outside};
  const auto potato = [&] { return game.Read(kPlants).find(">Steel<") != std::string::npos; };
  const auto changed = [](pid_t pid, const std::string& name, const std::string& more = "") {
    return "quillet: the game is running (" + name + ", process " + std::to_string(pid) + ")" +
           more + ": it reads the change when it next starts\n";
  };

  // Not running: nothing is said.
  Process p = RunBinary({"-C", root, "toggle", "2"});
  EXPECT_EQ(p.code, 0);
  EXPECT_EQ(p.err, "");
  EXPECT_TRUE(potato());
  const Process statusBefore = RunBinary({"-C", root, "--json", "status"});

  // Programs that are not the game: in a subfolder, of the game's name elsewhere, Quillet's own.
  {
    const StandIn inSubfolder(game.root() / "Mods" / "TheGame.x86_64");
    const StandIn sameNameOutside(outside / "TheGame.x86_64");
    const StandIn quillet(game.root() / "quillet-helper");
    const StandIn upper(game.root() / "QUILLET-Launcher");
    ASSERT_TRUE(inSubfolder.started() && sameNameOutside.started() && quillet.started() &&
                upper.started());
    for (const char* command : {"toggle", "status"}) {
      p = RunBinary({"-C", root, command, "2"});
      EXPECT_EQ(p.code, 0) << command;
      EXPECT_EQ(p.err, "") << command;
    }
    EXPECT_FALSE(potato());
  }

  StandIn theGame(game.root() / "TheGame.x86_64");
  ASSERT_TRUE(theGame.started());
  p = RunBinary({"-C", root, "toggle", "2"});
  EXPECT_EQ(p.code, 0);
  EXPECT_EQ(p.out, Lines({{"potato", "种土豆", "得钢铁"}}));
  EXPECT_EQ(p.err, changed(theGame.pid(), "TheGame.x86_64"));
  EXPECT_TRUE(potato());
  // The JSON and the exit code are what they were.
  p = RunBinary({"-C", root, "--json", "status"});
  EXPECT_EQ(p.code, statusBefore.code);
  EXPECT_EQ(p.out, statusBefore.out);
  EXPECT_EQ(p.err, "quillet: the game is running (TheGame.x86_64, process " +
                       std::to_string(theGame.pid()) +
                       "): it uses the values it read when it started\n");
  // Nothing changed, nothing said.
  p = RunBinary({"-C", root, "set", "2", "modified"});
  EXPECT_EQ(p.code, 0);
  EXPECT_EQ(p.err, "");
  p = RunBinary({"-C", root, "toggle", "9"});
  EXPECT_EQ(p.code, 2);
  EXPECT_EQ(p.err.find("the game is running"), std::string::npos) << p.err;

  // Its file replaced by an update while it runs: the same game still runs.
  testing_support::WriteFileBytes(game.root() / "update", "#!/bin/sh\n");
  fs::rename(game.root() / "update", game.root() / "TheGame.x86_64");
  p = RunBinary({"-C", root, "set", "5", "modified"});
  EXPECT_EQ(p.code, 0);
  EXPECT_EQ(p.err, changed(theGame.pid(), "TheGame.x86_64"));

  // Several: the lowest process id, and how many more. Started as another name, it says so.
  const StandIn crashHandler(game.root() / "CrashHandler");
  ASSERT_TRUE(crashHandler.started());
  const pid_t lowest = std::min(theGame.pid(), crashHandler.pid());
  const fs::path renamed = outside / "qtool";
  fs::copy_file(QUILLET_BINARY, renamed);
  p = RunBinary({"-C", root, "reset"}, Stdout::Pipe, {"LC_ALL=C", "LANG=C"}, std::nullopt,
                renamed.c_str());
  EXPECT_EQ(p.code, 0);
  const std::string name = lowest == theGame.pid() ? "TheGame.x86_64" : "CrashHandler";
  EXPECT_EQ(p.err, "qtool" + changed(lowest, name, " (and 1 more)").substr(7));
  for (const std::string& file : {kPlants, kItems}) {
    EXPECT_EQ(game.Read(file), testing_support::ReadFileBytes(
                                   testing_support::UnderRoot(QUILLET_SAMPLE_GAME, file)));
  }
}

}  // namespace
