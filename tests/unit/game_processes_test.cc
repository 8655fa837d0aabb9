// Finding the running game on Linux: stand-ins (copies of `sleep`) in and around a game folder.
#include "os/game_processes.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "os/utf.h"
#include "tests/support/game_folder.h"
#include "tests/support/stand_in_posix.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameFolder;
using testing_support::StandIn;

// The search takes UTF-16, while a Linux path's string() holds its raw bytes, which are read here
// as UTF-8.
std::u16string U16(const fs::path& path) { return Utf16FromUtf8(path.string()); }

// Process ids and names, for messages that say what was found.
std::vector<std::string> Found(const fs::path& folder) {
  std::vector<std::string> found;
  // The order of the search is kept, not sorted here, so a test that compares the whole list
  // checks the order too.
  for (const GameProcess& process : FindGameProcesses(U16(folder))) {
    found.push_back(std::to_string(process.processId) + " " + Utf8FromUtf16(process.programName));
  }
  return found;
}

// Must build the same "id name" text as Found, for example "4321 TheGame.x86_64", or no comparison
// between the two can hold.
std::string Entry(const StandIn& standIn, const std::string& name) {
  return std::to_string(standIn.pid()) + " " + name;
}

TEST(GameProcesses, OnlyAProgramAtTheGameFoldersRootThatIsNoQuilletProgram) {
  GameFolder game;
  // A sibling whose path begins with the game folder's whole path: for a root "/tmp/g" it is
  // "/tmp/g-out". A search that compared bare path prefixes would take its programs for the
  // game's.
  const fs::path outside = game.root().parent_path() / (game.root().filename().string() + "-out");
  struct Cleanup {
    fs::path path;
    ~Cleanup() { fs::remove_all(path); }
  } cleanup{outside};
  EXPECT_EQ(Found(game.root()), std::vector<std::string>{});

  // Left out when the root is asked for, but the one result when "Sub" itself is asked for further
  // down.
  const StandIn inSubfolder(game.root() / "Sub" / "TheGame.x86_64");
  const StandIn sameNameOutside(outside / "TheGame.x86_64");
  const StandIn quilletLower(game.root() / "quillet-helper");
  const StandIn quilletUpper(game.root() / "QUILLET-Probe");
  const StandIn quilletExact(game.root() / "Quillet");
  ASSERT_TRUE(inSubfolder.started() && sameNameOutside.started() && quilletLower.started() &&
              quilletUpper.started() && quilletExact.started());
  EXPECT_EQ(Found(game.root()), std::vector<std::string>{});

  // Has the same file name as the two left out above, so only its folder can make the difference.
  const StandIn game1(game.root() / "TheGame.x86_64");
  ASSERT_TRUE(game1.started());
  const std::vector<std::string> expected = {Entry(game1, "TheGame.x86_64")};
  EXPECT_EQ(Found(game.root()), expected);
  // The folder as any path names it: through a link, with a detour, relative.
  fs::create_symlink(game.root(), outside / "link");
  EXPECT_EQ(Found(outside / "link"), expected);
  EXPECT_EQ(Found(game.root() / "Sub" / ".."), expected);
  // Holds only while the working directory is the game folder. This test doesn't set it, so it
  // depends on GameFolder for that.
  EXPECT_EQ(Found("."), expected);
  // The link made in this folder points to the game folder, yet the game running there isn't
  // counted here.
  EXPECT_EQ(Found(outside), (std::vector<std::string>{Entry(sameNameOutside, "TheGame.x86_64")}));
  EXPECT_EQ(Found(game.root() / "Sub"),
            (std::vector<std::string>{Entry(inSubfolder, "TheGame.x86_64")}));
  // A folder that doesn't exist gives an empty list, not an error or an exception.
  EXPECT_EQ(Found(game.root() / "missing"), std::vector<std::string>{});
}

TEST(GameProcesses, AProgramReplacedOrDeletedWhileItRunsStillCounts) {
  GameFolder game;
  const fs::path program = game.root() / "TheGame.x86_64";
  StandIn replaced(program);
  ASSERT_TRUE(replaced.started());
  // An update puts a new file in its place.
  testing_support::WriteFileBytes(game.root() / "new", "#!/bin/sh\n");
  // The rename swaps the directory entry only: the process keeps running from the old file, which
  // no longer has a name. Linux then adds " (deleted)" to the program path it reports, and the
  // name expected below is without it.
  fs::rename(game.root() / "new", program);
  const StandIn deleted(game.root() / "Crash Handler");
  ASSERT_TRUE(deleted.started());
  // Here nothing is left at the path at all, unlike the replaced program, whose path now leads to
  // a different file.
  fs::remove(game.root() / "Crash Handler");
  std::vector<std::string> expected = {Entry(replaced, "TheGame.x86_64"),
                                       Entry(deleted, "Crash Handler")};
  // Results come lowest id first, and ids can wrap round, so the later start may have the lower
  // one.
  if (deleted.pid() < replaced.pid()) std::swap(expected[0], expected[1]);
  EXPECT_EQ(Found(game.root()), expected);
  // The script still lies at the program's path, but no process runs from it, so only the deleted
  // one remains.
  replaced.Stop();
  EXPECT_EQ(Found(game.root()), (std::vector<std::string>{Entry(deleted, "Crash Handler")}));
}

TEST(GameProcesses, SeveralLowestIdFirstAndQuilletsOwnProgramUnderAnyName) {
  GameFolder game;
  const StandIn first(game.root() / "TheGame.x86_64");
  const StandIn second(game.root() / "CrashHandler");
  ASSERT_TRUE(first.started() && second.started());
  const auto found = FindGameProcesses(U16(game.root()));
  // An ASSERT, because the next line indexes both entries.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_LT(found[0].processId, found[1].processId);

  // A renamed copy of Quillet's own program file is the same file: a hard link of it.
  fs::create_hard_link(game.root() / "TheGame.x86_64", game.root() / "Renamed Tool");
  const StandIn renamed(game.root() / "Renamed Tool");
  ASSERT_TRUE(renamed.started());
  const auto others = FindGameProcesses(U16(game.root()), U16(game.root() / "TheGame.x86_64"));
  ASSERT_EQ(others.size(), 1u);
  EXPECT_EQ(others[0].processId, static_cast<std::uint32_t>(second.pid()));
  EXPECT_EQ(others[0].programName, u"CrashHandler");
}

// Root sees every process; the player's Quillet sees only the player's.
TEST(GameProcesses, AnotherUsersProcessIsPassedOver) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run a process as another user";
  const passwd* player = ::getpwnam("quillet");
  if (player == nullptr) GTEST_SKIP() << "no user 'quillet' to run as (scripts/lib.sh makes it)";
  GameFolder game;
  // The other user must be able to reach and run a program in this folder.
  fs::permissions(game.root(), fs::perms::all);
  const StandIn roots(game.root() / "TheGame.x86_64");
  const StandIn players(game.root() / "Launcher.x86_64", player->pw_uid);
  ASSERT_TRUE(roots.started() && players.started());
  // As root both are seen, so the single result in the child comes from the change of user alone.
  ASSERT_EQ(FindGameProcesses(U16(game.root())).size(), 2u);

  // The child has its own copy of memory and a failed EXPECT there wouldn't reach this process, so
  // its findings come back through a pipe.
  int result[2];
  ASSERT_EQ(::pipe(result), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(result[0]);
    // The count, then the first id. If setuid fails the zeros are sent as they are, and the
    // parent's check for a count of 1 fails.
    std::uint32_t seen[2] = {0, 0};
    // Done in the child because root can't be regained after it; the parent needs it to go on as
    // root.
    if (::setuid(player->pw_uid) == 0) {
      const auto found = FindGameProcesses(U16(game.root()));
      seen[0] = static_cast<std::uint32_t>(found.size());
      if (!found.empty()) seen[1] = found[0].processId;
    }
    (void)!::write(result[1], seen, sizeof seen);
    ::_exit(0);
  }
  ::close(result[1]);
  std::uint32_t seen[2] = {0, 0};
  // The parent has closed its own write end, so a child that dies early gives a short read here,
  // not an endless wait.
  EXPECT_EQ(::read(result[0], seen, sizeof seen), static_cast<ssize_t>(sizeof seen));
  ::close(result[0]);
  ::waitpid(child, nullptr, 0);
  EXPECT_EQ(seen[0], 1u);
  EXPECT_EQ(seen[1], static_cast<std::uint32_t>(players.pid()));
}

TEST(GameProcesses, QuilletProgramNames) {
  // The name has to begin with "quillet" in any letter case; what follows is free, so
  // "QuilletHelper" counts without a separator.
  for (const std::u16string_view name :
       {u"quillet", u"Quillet.exe", u"QUILLET-x64.exe", u"quillet-cli.exe", u"QuilletHelper"}) {
    EXPECT_TRUE(IsQuilletProgramName(name)) << Utf8FromUtf16(name);
  }
  // One letter short, no match at all, the word further in, and a leading blank, which is not
  // trimmed.
  for (const std::u16string_view name :
       {u"quille", u"TheGame.x86_64", u"my-quillet", u" quillet"}) {
    EXPECT_FALSE(IsQuilletProgramName(name)) << Utf8FromUtf16(name);
  }
}

}  // namespace
