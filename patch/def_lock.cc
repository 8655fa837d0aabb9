/*
 * Holds a definitions file's writer lock, through a wait that can tell its caller or for the
 * length of a scope, whose start also clears the leftover temporary file for the sweep over the
 * rows.
 */
#include "patch/def_lock.h"

#include "patch/def_path.h"

LockStatus LockWriterTelling(FileServices& services, std::u16string_view defPath,
                             const HolderWait& wait, OsHandle* lock, bool* told) {
  // With waits of 5000 and 500, the first try lasts 500 ms and the second 4500; a wait of 500 or
  // less is one try that tells nobody.
  if (!wait.onWait || wait.waitMs <= wait.noticeMs) {
    return services.LockWriter(defPath, wait.waitMs, lock);
  }
  const LockStatus status = services.LockWriter(defPath, wait.noticeMs, lock);
  if (status != LockStatus::Busy) return status;
  wait.onWait(defPath);
  if (told != nullptr) *told = true;
  // An error read afterwards is then the second try's, not the first's.
  services.ClearLastError();
  return services.LockWriter(defPath, wait.waitMs - wait.noticeMs, lock);
}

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
      // A link's leftover lies beside its target, under the target's lock.
      const DefPaths paths = ResolveDefFiles(FilesOf(toggle.id, folder), services);
      if (paths.brokenLink()) continue;
      const DefWriterLock lock(paths.defPathW, paths.tempPathW, services, 0);
    }
  }
}
