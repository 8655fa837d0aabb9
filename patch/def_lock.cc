#include "patch/def_lock.h"

DefWriterLock::DefWriterLock(std::u16string_view defPathW, std::u16string_view tempPathW,
                             FileServices& services, std::uint32_t waitMs)
    : services_(services), status_(services.LockWriter(defPathW, waitMs, &lock_)) {
  if (held()) services_.RemoveFile(tempPathW);
}

DefWriterLock::~DefWriterLock() {
  if (held()) services_.UnlockWriter(lock_);
}

void RemoveLeftoverTemps(FileServices& services) {
  for (const DefToggle& toggle : g_toggles) {
    for (const DefFolder folder : {DefFolder::Mods, DefFolder::Data}) {
      const DefFiles files = FilesOf(toggle.id, folder);
      const DefWriterLock lock(files.defPathW, files.tempPathW, services, 0);
    }
  }
}
