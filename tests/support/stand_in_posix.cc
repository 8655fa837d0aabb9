/*
 * Starts a child process from a copied program and holds the constructor until the exec has
 * succeeded or failed. The child reports a failed step by sending its errno through a pipe; the
 * parent then ends and reaps it through Stop, so started() is false after a failure.
 */
#include "tests/support/stand_in_posix.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace testing_support {

namespace fs = std::filesystem;

StandIn::StandIn(const fs::path& program, uid_t uid) {
  fs::create_directories(program.parent_path());
  if (!fs::exists(program)) {
    fs::copy_file("/bin/sleep", program);
    fs::permissions(program, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
  }
  // Closed by the exec: the read below ends when the child runs the copy, or says why not.
  int ready[2];
  if (::pipe2(ready, O_CLOEXEC) != 0) return;
  const std::string path = program.string();
  const std::string name = program.filename().string();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ready[0]);
    int error = 0;
    // The user changes before the folder, so the chdir and the exec are tried with that user's
    // rights.
    if (uid != static_cast<uid_t>(-1) && ::setuid(uid) != 0) {
      error = errno;
    } else if (::chdir(program.parent_path().c_str()) != 0) {
      error = errno;
    } else {
      char* const argv[] = {const_cast<char*>(name.c_str()), const_cast<char*>("600"), nullptr};
      ::execv(path.c_str(), argv);
      error = errno;
    }
    (void)!::write(ready[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(ready[1]);
  int error = 0;
  ssize_t got;
  do {
    got = ::read(ready[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  ::close(ready[0]);
  if (pid < 0) return;
  pid_ = pid;
  if (got > 0) Stop();
}

StandIn::~StandIn() { Stop(); }

void StandIn::Stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  // Makes a second Stop, such as the destructor's, do nothing instead of signalling a pid the
  // system may have reused.
  pid_ = -1;
}

}  // namespace testing_support
