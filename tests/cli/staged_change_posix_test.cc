// A change of two files on the real file system, the later file failing where only the system can
// make it fail: a folder at its temporary name, a file-size limit, a mount point, a kill between
// the two replaces. Every file is whole afterwards, old or new as the output says.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"
#include "tests/support/faulty_file_services.h"

namespace {

using namespace cli_testing;

struct ChildResult {
  int status = 0;
  std::string err;
};

// Runs `body` in a child process (its exit code is its result) and keeps what it wrote to stderr.
ChildResult InChild(const std::function<int(std::ostream& err)>& body) {
  int pipeFds[2];
  EXPECT_EQ(::pipe(pipeFds), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    std::ostringstream err;
    const int code = body(err);
    const std::string text = err.str();
    [[maybe_unused]] const ssize_t ignored = ::write(pipeFds[1], text.data(), text.size());
    ::_exit(code);
  }
  ::close(pipeFds[1]);
  ChildResult result;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    result.err.append(buffer, n);
  ::close(pipeFds[0]);
  ::waitpid(pid, &result.status, 0);
  return result;
}

int Toggle(std::ostream& err, FileServices& services = SystemFileServices()) {
  std::ostringstream out;
  return RunQuillet({"toggle", "strawberry", "steel-flammability"}, out, err, kCLocaleLanguages,
                    services);
}

const std::string kNothingChanged = "quillet: nothing changed: every file keeps its old content\n";

class StagedChangeTest : public CliTest {
 protected:
  // Steel's file made the larger, so that a size limit can lie between the two.
  void SetUp() override {
    CliTest::SetUp();
    padding = "<!--" + std::string(4 * game.Read(kPlants).size(), '-') + "-->\n";
    game.Write(kItems, ItemsXml("0.2") + padding);
    before = Snapshot();
  }
  void ExpectAsBefore() {
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(game.NoTemporaryFiles());
  }
  std::string padding;
  std::vector<std::string> before;
};

TEST_F(StagedChangeTest, AFolderAtTheLaterTemporaryNameChangesNothing) {
  fs::create_directory(game.PathOf(ToggleOf(ToggleId::SteelFlammability).tempPathA));
  std::ostringstream err;
  EXPECT_EQ(Toggle(err), kExitRowFailed);
  EXPECT_TRUE(err.str().ends_with(kNothingChanged)) << err.str();
  fs::remove(game.PathOf(ToggleOf(ToggleId::SteelFlammability).tempPathA));
  ExpectAsBefore();
}

// The limit lies between the two files' sizes: the first is staged, the second cannot be; its
// signal is no kill, the write just fails.
TEST_F(StagedChangeTest, AFileSizeLimitBetweenTheTwoFilesChangesNothing) {
  const rlim_t limit = game.Read(kPlants).size() + 100;
  ASSERT_LT(limit, game.Read(kItems).size());
  const ChildResult child = InChild([&](std::ostream& err) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit size{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0) return 99;
    return Toggle(err);
  });
  ASSERT_TRUE(WIFEXITED(child.status)) << child.status;
  EXPECT_EQ(WEXITSTATUS(child.status), kExitRowFailed) << child.err;
  EXPECT_TRUE(child.err.ends_with(kNothingChanged)) << child.err;
  ExpectAsBefore();
}

// The replace of the later file meets a mount point (EBUSY): the first file is put back, and the
// cause is the system's use, not another program's.
TEST_F(StagedChangeTest, AMountPointAtTheLaterFilePutsTheFirstBack) {
  const std::string items = game.PathOf(kItems).string();
  const ChildResult child = InChild([&](std::ostream& err) {
    // A mount namespace of the child's own: the mount goes with it.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(items.c_str(), items.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      return 99;
    }
    return Toggle(err);
  });
  ASSERT_TRUE(WIFEXITED(child.status));
  if (WEXITSTATUS(child.status) == 99) GTEST_SKIP() << "this test may not mount";
  EXPECT_EQ(WEXITSTATUS(child.status), kExitRowFailed);
  EXPECT_EQ(child.err, "quillet: steel-flammability: " + Shown(kItems) +
                           ": not written, the file keeps its old content: in use by the system "
                           "(a mount point, for one)\n" +
                           kNothingChanged);
  ExpectAsBefore();
}

// Killed between the two replaces: each file is whole, the first new and the second old, and set
// with the same rows finishes the change.
TEST_F(StagedChangeTest, AKillBetweenTheReplacesLeavesEachFileWholeAndSetFinishesIt) {
  const ChildResult child = InChild([&](std::ostream& err) {
    testing_support::FaultyFileServices services(testing_support::FaultStep::KillAfterMove);
    services.OnlyFor(u"Plants_Cultivated_Farm");
    return Toggle(err, services);
  });
  ASSERT_TRUE(WIFSIGNALED(child.status) && WTERMSIG(child.status) == SIGKILL) << child.status;
  EXPECT_EQ(game.Read(kPlants), PlantsXml("Chicken_Meat"));
  EXPECT_EQ(game.Read(kItems), before[2]);

  std::ostringstream out, err;
  EXPECT_EQ(RunQuillet({"set", "strawberry", "steel-flammability", "modified"}, out, err,
                       kCLocaleLanguages),
            kExitDone)
      << err.str();
  EXPECT_EQ(game.Read(kPlants), PlantsXml("Chicken_Meat"));
  EXPECT_EQ(game.Read(kItems), ItemsXml("0.0") + padding);
  EXPECT_TRUE(game.NoTemporaryFiles());
}

}  // namespace
