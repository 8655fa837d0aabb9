// A program named like a game's, running from a folder: a copy of a small system program that
// waits until it is ended.
#pragma once

#include <sys/types.h>

#include <filesystem>

namespace testing_support {

class StandIn {
 public:
  // Copies the system's `sleep` to `program`, unless a file is there, and starts it there, as the
  // user `uid` when given.
  // Returns once the copy is what the process runs.
  explicit StandIn(const std::filesystem::path& program, uid_t uid = static_cast<uid_t>(-1));
  // Ends it, if it still runs.
  ~StandIn();
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  pid_t pid() const { return pid_; }
  bool started() const { return pid_ > 0; }
  void Stop();

 private:
  pid_t pid_ = -1;
};

}  // namespace testing_support
