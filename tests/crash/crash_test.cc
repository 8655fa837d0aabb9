// The command line killed at random moments of a toggle on a large definitions file: the file is
// always there and always whole, old or new; and undisturbed toggles touch the definitions name
// only by a rename, as inotify sees it. Natively `quillet`, or quillet-cli.exe under Wine.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "patch/def_toggle.h"
#include "tests/support/game_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const DefToggle& Row() { return ToggleOf(ToggleId::StrawberryHarvest); }

// About `size` bytes, the strawberry value near the start: writing the rest is what takes time.
std::string LargePlants(std::string_view strawberry, std::size_t size = 64u << 20) {
  std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Defs>\n";
  x += "  <ThingDef ParentName=\"PlantBase\">\n    <defName>PlantStrawberry</defName>\n";
  x += "    <plant>\n      <harvestedThingDef>";
  x += strawberry;
  x += "</harvestedThingDef>\n    </plant>\n  </ThingDef>\n";
  char def[200];
  for (int i = 0; x.size() < size; ++i) {
    std::snprintf(def, sizeof def,
                  "  <ThingDef ParentName=\"PlantBase\">\n    <defName>PlantWild%07d</defName>\n"
                  "    <plant><harvestedThingDef>RawRice</harvestedThingDef></plant>\n"
                  "  </ThingDef>\n",
                  i);
    x += def;
  }
  return x + "</Defs>\n";
}

int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

// A game folder on the real disk (not a tmpfs), so that every fsync costs what it costs.
class CrashFolder {
 public:
  CrashFolder() {
    std::string pattern = "/var/tmp/quillet-crash-XXXXXX";
    root_ = ::mkdtemp(pattern.data());
    defPath_ = testing_support::UnderRoot(root_, Row().defPathA);
    tempPath_ = testing_support::UnderRoot(root_, Row().tempPathA);
    fs::create_directories(defPath_.parent_path());
  }
  ~CrashFolder() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  const fs::path& root() const { return root_; }
  const fs::path& def() const { return defPath_; }
  const fs::path& temp() const { return tempPath_; }

  // The names in the definitions file's folder.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(defPath_.parent_path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

 private:
  fs::path root_, defPath_, tempPath_;
};

// What is killed: natively `quillet`; when QUILLET_CRASH_WINDOWS_PROGRAM names quillet-cli.exe,
// that program under Wine as the Wine user, through scripts/wine-exec (QUILLET_CRASH_WINE_EXEC),
// whose every step execs: the process id is the Wine process's own, so SIGKILL ends the Windows
// process abruptly.
class Toggler {
 public:
  explicit Toggler(const CrashFolder& game) : root_(game.root().string()) {
    const char* windows = std::getenv("QUILLET_CRASH_WINDOWS_PROGRAM");
    if (windows == nullptr || *windows == '\0') {
      args_ = {QUILLET_BINARY, "-C", root_, "toggle", "strawberry"};
      return;
    }
    const char* wineExec = std::getenv("QUILLET_CRASH_WINE_EXEC");
    if (wineExec == nullptr || *wineExec == '\0') {
      ADD_FAILURE() << "QUILLET_CRASH_WINE_EXEC names no scripts/wine-exec";
      return;
    }
    // The Wine user may not enter the build folder: the program lies in the game folder's root,
    // and the folder is that user's.
    const fs::path staged = game.root() / "quillet-cli.exe";
    fs::copy_file(windows, staged, fs::copy_options::overwrite_existing);
    if (::geteuid() == 0) {
      const char* userName = std::getenv("QUILLET_WINE_USER");
      const passwd* user = ::getpwnam(userName != nullptr && *userName ? userName : "quillet");
      if (user == nullptr) {
        ADD_FAILURE() << "no Wine user";
        return;
      }
      for (const auto& entry : fs::recursive_directory_iterator(game.root())) {
        EXPECT_EQ(::lchown(entry.path().c_str(), user->pw_uid, user->pw_gid), 0) << entry.path();
      }
      EXPECT_EQ(::chown(game.root().c_str(), user->pw_uid, user->pw_gid), 0);
    }
    args_ = {wineExec, staged.string(), "toggle", "strawberry"};
  }

  bool ready() const { return !args_.empty(); }

  pid_t Start() const {
    std::vector<std::string> args = args_;
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Wine takes the Windows current folder from this one: the game folder.
    posix_spawn_file_actions_addchdir_np(&actions, root_.c_str());
    pid_t pid = -1;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
  }

 private:
  std::string root_;
  std::vector<std::string> args_;
};

int Wait(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

bool Completed(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// Reads the whole file into `into`; false when it cannot be opened.
bool ReadInto(const fs::path& path, std::string& into) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  ::fstat(fd, &st);
  into.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t n = ::read(fd, into.data() + done, into.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  into.resize(done);
  ::close(fd);
  return true;
}

TEST(Crash, KilledTogglesLeaveTheOldOrTheNewFileWhole) {
  // Each Wine start costs: fewer kills there.
  const char* windows = std::getenv("QUILLET_CRASH_WINDOWS_PROGRAM");
  const int wantedKills =
      EnvInt("QUILLET_CRASH_KILLS", windows != nullptr && *windows != '\0' ? 100 : 200);
  const std::string contents[2] = {LargePlants(Row().normalValueA),
                                   LargePlants(Row().modifiedValueA)};
  CrashFolder game;
  testing_support::WriteFileBytes(game.def(), contents[0]);
  const Toggler toggler(game);
  ASSERT_TRUE(toggler.ready());
  int current = 0;  // which of the two contents the file holds
  const std::string defName = game.def().filename().string();
  const std::string tempName = game.temp().filename().string();

  const unsigned seed = static_cast<unsigned>(EnvInt("QUILLET_CRASH_SEED", std::random_device{}()));
  std::mt19937 random(seed);
  // A toggle's length is measured by undisturbed runs among the killed ones, in the same state of
  // the disk (a kill leaves dirty pages behind that slow the next fsync); they also show that a
  // finished toggle removes what a kill left.
  std::vector<double> measured;
  const auto toggleSeconds = [&measured] {
    std::vector<double> recent(measured.end() - std::min<std::size_t>(measured.size(), 5),
                               measured.end());
    std::sort(recent.begin(), recent.end());
    return recent[recent.size() / 2];
  };

  int kills = 0, completed = 0, runs = 0;
  int oldSeen = 0, newSeen = 0, staleSeen = 0, staleRemoved = 0;
  bool stale = false;
  double spread = 0;
  std::string bytes;
  const auto begin = Clock::now();
  while (kills < wantedKills || stale) {
    ++runs;
    const bool undisturbed = runs <= 3 || runs % 10 == 0 || kills >= wantedKills;
    const double delay =
        undisturbed ? 0 : std::uniform_real_distribution<double>(0, spread)(random);
    const auto start = Clock::now();
    const pid_t pid = toggler.Start();
    ASSERT_GT(pid, 0);
    if (!undisturbed) {
      std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(delay)));
      ::kill(pid, SIGKILL);
    }
    const int status = Wait(pid);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (undisturbed) {
      measured.push_back(std::chrono::duration<double>(Clock::now() - start).count());
      spread = 1.2 * toggleSeconds();
    }

    ASSERT_TRUE(ReadInto(game.def(), bytes)) << "run " << runs << ": the definitions file is gone";
    const bool isOld = bytes == contents[current];
    const bool isNew = bytes == contents[1 - current];
    ASSERT_TRUE(isOld || isNew) << "run " << runs << ": the file is neither old nor new ("
                                << bytes.size() << " bytes)";
    const std::set<std::string> names = game.Names();
    for (const std::string& name : names) {
      ASSERT_TRUE(name == defName || name == tempName) << "run " << runs << ": stray " << name;
    }
    const bool tempLeft = names.count(tempName) != 0;
    if (killed) {
      ++kills;
      (isOld ? oldSeen : newSeen)++;
      if (tempLeft) ++staleSeen;
    } else {
      ASSERT_TRUE(Completed(status)) << "run " << runs << ": quillet failed, status " << status;
      ASSERT_TRUE(isNew) << "run " << runs << ": a finished toggle left the old content";
      ASSERT_FALSE(tempLeft) << "run " << runs << ": a finished toggle left its temporary file";
      ++completed;
      if (stale) ++staleRemoved;
    }
    stale = tempLeft;
    if (isNew) current = 1 - current;
  }
  EXPECT_EQ(game.Names(), std::set<std::string>{defName});
  std::printf(
      "one toggle of %zu bytes takes %.3f s (median of the last undisturbed runs); kills "
      "spread over 0..%.3f s, seed %u\n",
      contents[0].size(), toggleSeconds(), spread, seed);

  const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();
  std::printf(
      "%d runs in %.0f s. %d killed: old content %d (%d before the temporary file, %d with a "
      "stale temporary file), new content %d. %d finished (new content), %d of them before "
      "their kill. Stale temporary files removed by the next finished toggle: %d\n",
      runs, elapsed, kills, oldSeen, oldSeen - staleSeen, staleSeen, newSeen, completed,
      completed - static_cast<int>(measured.size()), staleRemoved);
  // Kills must have landed before the temporary file existed and while it was written; the
  // moment after the rename is too short to be hit every time, so it is only counted.
  EXPECT_GT(oldSeen - staleSeen, 0);
  EXPECT_GT(staleSeen, 0);
  EXPECT_GT(completed, 0);
  EXPECT_GT(staleRemoved, 0);
}

struct Event {
  std::uint32_t mask;
  std::uint32_t cookie;
  std::string name;
};

std::vector<Event> ReadEvents(int fd) {
  std::vector<Event> events;
  alignas(inotify_event) char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;  // EAGAIN: the queue is empty
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
      events.push_back({e->mask, e->cookie, e->len > 0 ? std::string(e->name) : std::string()});
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
    }
  }
  return events;
}

TEST(Crash, TheDefinitionsNameOnlyEverReceivesARename) {
  CrashFolder game;
  testing_support::WriteFileBytes(game.def(), LargePlants(Row().normalValueA, 4u << 20));
  const Toggler toggler(game);
  ASSERT_TRUE(toggler.ready());
  const std::string defName = game.def().filename().string();
  const std::string tempName = game.temp().filename().string();

  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_GE(::inotify_add_watch(fd, game.def().parent_path().c_str(), IN_ALL_EVENTS), 0);
  const int toggles = 4;
  int renames = 0, closedAfterWriteAccess = 0;
  for (int i = 0; i < toggles; ++i) {
    // The file that stood under the name before the toggle: it must keep its bytes to the end.
    const int before = ::open(game.def().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(before, 0);
    struct stat oldStat;
    ::fstat(before, &oldStat);
    std::string oldBytes;
    ASSERT_TRUE(ReadInto(game.def(), oldBytes));

    const pid_t pid = toggler.Start();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(Completed(Wait(pid)));
    // The kernel queued every event before the process ended.
    std::uint32_t tempMovedFrom = 0;
    int renamesNow = 0;
    for (const Event& e : ReadEvents(fd)) {
      if (e.name == tempName && (e.mask & IN_MOVED_FROM)) tempMovedFrom = e.cookie;
      if (e.name != defName) continue;
      SCOPED_TRACE("toggle " + std::to_string(i) + ", event mask " + std::to_string(e.mask));
      EXPECT_FALSE(e.mask & IN_DELETE) << "the definitions file was deleted";
      EXPECT_FALSE(e.mask & IN_MODIFY) << "the definitions file was written or truncated in place";
      EXPECT_FALSE(e.mask & IN_MOVED_FROM) << "the definitions file was moved away";
      EXPECT_FALSE(e.mask & IN_CREATE) << "the definitions name was created anew";
      EXPECT_FALSE(e.mask & IN_ATTRIB) << "the definitions file's attributes were changed";
      // IN_CLOSE_WRITE comes with every toggle: the file is held open for reading and writing
      // (as on Windows, so that a read-only file is refused), though nothing is written to it.
      if (e.mask & IN_CLOSE_WRITE) ++closedAfterWriteAccess;
      if (e.mask & IN_MOVED_TO) {
        ++renamesNow;
        EXPECT_NE(tempMovedFrom, 0u) << "renamed from something else than the temporary file";
        EXPECT_EQ(e.cookie, tempMovedFrom);
      }
    }
    EXPECT_EQ(renamesNow, 1) << "toggle " << i;
    renames += renamesNow;

    // The old file, still open here, was never written through (a write by a mapping would
    // escape inotify): same size, same time, same bytes.
    struct stat heldStat;
    ::fstat(before, &heldStat);
    EXPECT_EQ(heldStat.st_size, oldStat.st_size);
    EXPECT_EQ(heldStat.st_mtim.tv_sec, oldStat.st_mtim.tv_sec);
    EXPECT_EQ(heldStat.st_mtim.tv_nsec, oldStat.st_mtim.tv_nsec);
    std::string heldBytes(oldBytes.size(), '\0');
    EXPECT_EQ(::pread(before, heldBytes.data(), heldBytes.size(), 0),
              static_cast<ssize_t>(heldBytes.size()));
    EXPECT_TRUE(heldBytes == oldBytes) << "the old file's bytes changed";
    ::close(before);
    EXPECT_EQ(game.Names(), std::set<std::string>{defName});
  }
  ::close(fd);
  std::printf(
      "%d undisturbed toggles: %d renames onto the definitions name, no delete, modify, create or "
      "move away; %d closes of a read-write open that wrote nothing\n",
      toggles, renames, closedAfterWriteAccess);
  EXPECT_EQ(renames, toggles);
}

}  // namespace
