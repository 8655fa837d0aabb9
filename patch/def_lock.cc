#include "patch/def_lock.h"

DefWriterLock::DefWriterLock(const DefToggle& toggle, FileServices& services, std::uint32_t waitMs)
    : services_(services), status_(services.LockWriter(toggle.defPathW, waitMs, &lock_)) {
  if (held()) {
    services_.RemoveFile(toggle.tempPathW);
    services_.RemoveFile(toggle.formerTempPathW);
  }
}

DefWriterLock::~DefWriterLock() {
  if (held()) services_.UnlockWriter(lock_);
}

void RemoveLeftoverTemps(FileServices& services) {
  for (const DefToggle& toggle : g_toggles) {
    const DefWriterLock lock(toggle, services, 0);
  }
}
