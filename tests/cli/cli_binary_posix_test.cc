// The real binary, for what only a whole process shows: the locale, a closed stdout, exit codes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"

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

Process RunBinary(const std::vector<std::string>& args, Stdout mode = Stdout::Pipe) {
  int outPipe[2], errPipe[2];
  EXPECT_EQ(::pipe(outPipe), 0);
  EXPECT_EQ(::pipe(errPipe), 0);
  if (mode == Stdout::Closed) ::close(outPipe[0]);
  std::vector<std::string> env = {"LC_ALL=C", "LANG=C", "PATH=/usr/bin:/bin"};
  std::vector<char*> argv = {const_cast<char*>(QUILLET_BINARY)};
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
    ::execve(QUILLET_BINARY, argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  Process p;
  if (mode != Stdout::Closed) p.out = Drain(outPipe[0]);
  p.err = Drain(errPipe[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  p.exited = WIFEXITED(status);
  p.code = p.exited ? WEXITSTATUS(status) : -1;
  p.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return p;
}

TEST_F(CliTest, BinaryWritesUtf8InTheCLocale) {
  const fs::path folder = game.root() / "Steam Library" / "游戏";
  WriteGame(folder);
  Process p = RunBinary({"-C", folder.string(), "status"});
  EXPECT_TRUE(p.exited);
  EXPECT_EQ(p.code, 0);
  EXPECT_EQ(p.out, kAllNormal);

  p = RunBinary({"--version"});
  EXPECT_EQ(p.code, 0);
  EXPECT_EQ(p.out,
            "quillet 1.0.0.1\nMIT licence; third-party notices in THIRD-PARTY-NOTICES.txt\n");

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

}  // namespace
