// One writer per definitions file: a change (and a read, so that it never holds the file when a
// change wants it) runs under the file's lock, across processes.
#pragma once

#include <cstdint>

#include "os/file_services.h"
#include "patch/def_toggle.h"

// How long a second writer waits for the first before its row is refused. A change takes
// milliseconds to a second; a holder past this is stuck, or another program's.
inline constexpr std::uint32_t kWriterWaitMs = 5000;

// Holds the row's definitions file for one operation. Once held, what lies at the row's
// temporary path, or at the one earlier versions used, is the leftover of an interrupted change
// (only a holder writes there), so it is removed: the game would read a leftover of the earlier
// names, which end in ".xml", as one more definitions file.
class DefWriterLock {
 public:
  DefWriterLock(const DefToggle& toggle, FileServices& services,
                std::uint32_t waitMs = kWriterWaitMs);
  ~DefWriterLock();
  DefWriterLock(const DefWriterLock&) = delete;
  DefWriterLock& operator=(const DefWriterLock&) = delete;

  bool held() const { return status_ == LockStatus::Held || status_ == LockStatus::Abandoned; }
  LockStatus status() const { return status_; }

 private:
  FileServices& services_;
  OsHandle lock_ = kNoHandle;
  LockStatus status_;
};

// Removes the leftovers at every row's temporary path. A lock that is busy belongs to a change in
// progress, which removed its own leftover when it took the lock: that row is not waited for.
void RemoveLeftoverTemps(FileServices& services = SystemFileServices());
