// One writer per definitions file: a change (and a read, so that it never holds the file when a
// change wants it) runs under the file's lock, across processes.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "os/file_services.h"
#include "patch/def_toggle.h"

// How long a second writer waits for the first before its row is refused. A change takes
// milliseconds to a second; a holder past this is stuck, or another program's.
inline constexpr std::uint32_t kWriterWaitMs = 5000;

// How long one operation waits for another holder of a file, and whom it tells once the wait
// lasts longer than `noticeMs` (once per wait; it then goes on to its end).
struct HolderWait {
  std::uint32_t waitMs = kWriterWaitMs;
  std::function<void(std::u16string_view defPathW)> onWait;
  std::uint32_t noticeMs = 500;
};

// LockWriter for `defPath` within `wait`, telling `wait.onWait` when the lock is not had within
// its notice time. `told` (when given) is set once it told.
LockStatus LockWriterTelling(FileServices& services, std::u16string_view defPath,
                             const HolderWait& wait, OsHandle* lock, bool* told = nullptr);

// Holds a definitions file for one operation. Once held, what lies at its temporary path is the
// leftover of an interrupted change (only a holder writes there, and the name is ours), so it is
// removed. The names earlier versions used are no proof of anything: see former_temp.h.
class DefWriterLock {
 public:
  DefWriterLock(std::u16string_view defPathW, std::u16string_view tempPathW, FileServices& services,
                std::uint32_t waitMs = kWriterWaitMs);
  ~DefWriterLock();
  DefWriterLock(const DefWriterLock&) = delete;
  DefWriterLock& operator=(const DefWriterLock&) = delete;

  bool held() const { return status_ == LockStatus::Held || status_ == LockStatus::Abandoned; }
  // The lock cannot be had at all (not merely busy): a read goes on without it, a write refuses.
  bool failed() const { return status_ == LockStatus::Failed || status_ == LockStatus::Taken; }
  LockStatus status() const { return status_; }

 private:
  FileServices& services_;
  OsHandle lock_ = kNoHandle;
  LockStatus status_;
};

// Removes the leftovers at every row's temporary path, in both folders. A lock that is busy belongs
// to a change in progress, which removed its own leftover when it took the lock: that row is not
// waited for.
void RemoveLeftoverTemps(FileServices& services = SystemFileServices());
