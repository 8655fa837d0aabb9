/*
 * Stands between the code under test and a real file service, `inner_`, and makes one chosen step
 * go wrong while the rest is passed on. `Fails` and `Busy` decide whether the armed step `fail_`
 * strikes, and note the hit and the error that `LastError` then reports in place of the real one.
 * `onlyFor_` can narrow many of the faults to certain paths. The counts of things held rise after
 * the inner call succeeded and fall on release, so a test can see a leak. Calls that get only a
 * handle find their path through `openPaths_` or `writing_`, set when the file was opened or
 * created.
 */
#include "tests/support/faulty_file_services.h"

#include <csignal>

namespace testing_support {

const char* FaultStepName(FaultStep step) {
  switch (step) {
    case FaultStep::None:
      return "None";
    case FaultStep::LockBusy:
      return "LockBusy";
    case FaultStep::LockAbandoned:
      return "LockAbandoned";
    case FaultStep::Exists:
      return "Exists";
    case FaultStep::Vanished:
      return "Vanished";
    case FaultStep::Open:
      return "Open";
    case FaultStep::Mapping:
      return "Mapping";
    case FaultStep::View:
      return "View";
    case FaultStep::Allocate:
      return "Allocate";
    case FaultStep::CreateTemp:
      return "CreateTemp";
    case FaultStep::CreateTempBusy:
      return "CreateTempBusy";
    case FaultStep::Write:
      return "Write";
    case FaultStep::ShortWrite:
      return "ShortWrite";
    case FaultStep::Flush:
      return "Flush";
    case FaultStep::CloseTemp:
      return "CloseTemp";
    case FaultStep::Move:
      return "Move";
    case FaultStep::MoveBusy:
      return "MoveBusy";
    case FaultStep::MoveAndRemove:
      return "MoveAndRemove";
    case FaultStep::MoveAndPutBack:
      return "MoveAndPutBack";
    case FaultStep::KillAfterMove:
      return "KillAfterMove";
    case FaultStep::SyncFolder:
      return "SyncFolder";
    case FaultStep::LockTaken:
      return "LockTaken";
    case FaultStep::LockFailed:
      return "LockFailed";
    case FaultStep::Read:
      return "Read";
    case FaultStep::SizeChanged:
      return "SizeChanged";
    case FaultStep::KeepsChanging:
      return "KeepsChanging";
    case FaultStep::DanglingLink:
      return "DanglingLink";
    case FaultStep::Unresolvable:
      return "Unresolvable";
    case FaultStep::HardLinked:
      return "HardLinked";
    case FaultStep::FolderDenied:
      return "FolderDenied";
    case FaultStep::FileDenied:
      return "FileDenied";
    case FaultStep::OwnerOnly:
      return "OwnerOnly";
    case FaultStep::ReadOnlyFile:
      return "ReadOnlyFile";
    case FaultStep::Unreadable:
      return "Unreadable";
    case FaultStep::Unenterable:
      return "Unenterable";
  }
  // Reached only by a value outside the cases above. With no `default`, a compiler can warn when a
  // new step has no name here.
  return "?";
}

namespace {

// What the system would say of each fault, as far as the kind goes.
OsErrorKind InjectedKind(FaultStep step) {
  switch (step) {
    case FaultStep::LockBusy:
    case FaultStep::CreateTempBusy:
    case FaultStep::MoveBusy:
    // The move itself fails under this step, and the removal after it is answered `Busy`, so both
    // report a file held by another.
    case FaultStep::MoveAndRemove:
      return OsErrorKind::HeldByOther;
    case FaultStep::Exists:
    case FaultStep::Vanished:
      return OsErrorKind::NoFile;
    case FaultStep::Open:
    case FaultStep::LockTaken:
    case FaultStep::LockFailed:
    case FaultStep::OwnerOnly:
    case FaultStep::CreateTemp:
    case FaultStep::FolderDenied:
    case FaultStep::FileDenied:
    case FaultStep::ReadOnlyFile:
    case FaultStep::Unreadable:
    case FaultStep::Unenterable:
      return OsErrorKind::AccessDenied;
    case FaultStep::DanglingLink:
      return OsErrorKind::BrokenLink;
    // Steps such as `Write`, `Flush`, `Move` and `MoveAndPutBack` land here, and so does a new
    // step until it gets a case.
    default:
      return OsErrorKind::Other;
  }
}

}  // namespace

// Has side effects: a match marks the fault as hit and replaces the last error. Callers must ask
// only where they then act on the answer, hence its place behind other conditions. The fault stays
// armed, so later matching calls fail too.
bool FaultyFileServices::Fails(FaultStep step) {
  if (step != fail_) return false;
  faultHit_ = true;
  injected_ = {InjectedKind(step), 0, u"injected"};
  return true;
}

// An empty `onlyFor_` means every path; otherwise it may stand anywhere in the path, with case
// respected.
bool FaultyFileServices::Meant(std::u16string_view path) const {
  return onlyFor_.empty() || path.find(onlyFor_) != std::u16string_view::npos;
}

// The path is checked before the one-argument form records anything, so a call for another file
// leaves `faultHit_` and `injected_` as they were.
bool FaultyFileServices::Fails(FaultStep step, std::u16string_view path) {
  return step == fail_ && Meant(path) && Fails(step);
}

void FaultyFileServices::CountOpen(std::u16string_view path) { opened_.emplace_back(path); }

// Counts attempts, not successes: both opens record the path before any fault is tried. A path
// opened twice counts twice.
int FaultyFileServices::opensOf(std::u16string_view part) const {
  int count = 0;
  for (const std::u16string& path : opened_) {
    if (path.find(part) != std::u16string::npos) ++count;
  }
  return count;
}

// A fault that passes: the first `kBusyTries` calls are refused and the next goes through, which
// lets a retry loop succeed. The tries are not reset here, and no path filter applies.
bool FaultyFileServices::Busy(FaultStep step) {
  if (step != fail_ || busyTries_ == kBusyTries) return false;
  faultHit_ = true;
  injected_ = {InjectedKind(step), 0, u"injected"};
  ++busyTries_;
  return true;
}

bool FaultyFileServices::FileExists(std::u16string_view path) {
  // Claims the file is there without looking, as if it went away just after the check.
  if (Fails(FaultStep::Vanished)) return true;
  return !Fails(FaultStep::Exists) && inner_.FileExists(path);
}

OpenStatus FaultyFileServices::OpenExclusive(std::u16string_view path, OsHandle* file,
                                             std::uint64_t* size) {
  CountOpen(path);
  // `ReadOnlyFile` refuses this open but not `OpenShared`, since a read-only file can still be
  // read.
  if (Fails(FaultStep::Open, path) || Fails(FaultStep::ReadOnlyFile, path) ||
      Fails(FaultStep::Unreadable, path) || Fails(FaultStep::Unenterable, path)) {
    return OpenStatus::Unopenable;
  }
  const OpenStatus status = inner_.OpenExclusive(path, file, size);
  if (status == OpenStatus::Opened) {
    ++files_;
    // `ReadSome` gets only the handle, so the path is kept here for its filter.
    openPaths_[*file] = std::u16string(path);
  }
  return status;
}

OpenStatus FaultyFileServices::OpenShared(std::u16string_view path, OsHandle* file,
                                          std::uint64_t* size) {
  CountOpen(path);
  if (Fails(FaultStep::Open, path) || Fails(FaultStep::Unreadable, path) ||
      Fails(FaultStep::Unenterable, path)) {
    return OpenStatus::Unopenable;
  }
  const OpenStatus status = inner_.OpenShared(path, file, size);
  if (status == OpenStatus::Opened) {
    ++files_;
    openPaths_[*file] = std::u16string(path);
    // Strikes once: the flag is tested first, so a second open reports the true size. A file of
    // 100 bytes is first reported as 105, then as 100.
    if (!sizeChanged_ && Fails(FaultStep::SizeChanged)) {
      sizeChanged_ = true;
      *size += 5;
    }
    // Unlike `SizeChanged`, this adds 5 bytes at every successful open of a matching path, so
    // trying again never helps.
    if (Fails(FaultStep::KeepsChanging, path)) *size += 5;
  }
  return status;
}

OsHandle FaultyFileServices::CreateReadOnlyMapping(OsHandle file, std::uint32_t size) {
  if (Fails(FaultStep::Mapping)) return kNoHandle;
  // Counts requests that reach the inner service, even failed ones; `mappings_` counts only
  // mappings still held.
  ++mappingsMade_;
  const OsHandle mapping = inner_.CreateReadOnlyMapping(file, size);
  if (mapping != kNoHandle) ++mappings_;
  return mapping;
}

const char* FaultyFileServices::MapView(OsHandle mapping, std::uint32_t size) {
  if (Fails(FaultStep::View)) return nullptr;
  const char* view = inner_.MapView(mapping, size);
  if (view != nullptr) ++views_;
  return view;
}

// Lowers the count unchecked, so it must be called once for each view that `MapView` returned, and
// not for null.
void FaultyFileServices::UnmapView(const char* view, std::uint32_t size) {
  --views_;
  inner_.UnmapView(view, size);
}

void FaultyFileServices::CloseMapping(OsHandle mapping) {
  --mappings_;
  inner_.CloseMapping(mapping);
}

void FaultyFileServices::CloseFile(OsHandle file) {
  --files_;
  // The system may give the same handle value to a later file, which must not inherit this path.
  openPaths_.erase(file);
  inner_.CloseFile(file);
}

bool FaultyFileServices::ReadSome(OsHandle file, char* bytes, std::size_t count, std::size_t* got) {
  const auto opened = openPaths_.find(file);
  // A handle without a recorded path, as from `TakeAside`, counts as an empty path and fails only
  // when `onlyFor_` is empty.
  if (Fails(FaultStep::Read, opened != openPaths_.end() ? opened->second : std::u16string())) {
    return false;
  }
  return inner_.ReadSome(file, bytes, count, got);
}

std::u16string FaultyFileServices::DecodeValue(const std::string& bytes) {
  return inner_.DecodeValue(bytes);
}

char* FaultyFileServices::AllocateContent(std::size_t size) {
  if (Fails(FaultStep::Allocate)) return nullptr;
  char* content = inner_.AllocateContent(size);
  if (content != nullptr) ++buffers_;
  return content;
}

void FaultyFileServices::FreeContent(char* content, std::size_t size) {
  --buffers_;
  inner_.FreeContent(content, size);
}

LockStatus FaultyFileServices::LockWriter(std::u16string_view defPath, std::uint32_t waitMs,
                                          OsHandle* lock) {
  // These three faults return before the inner lock is tried, so nothing is held and there is
  // nothing to unlock.
  if (Fails(FaultStep::LockBusy, defPath)) return LockStatus::Busy;
  if (Fails(FaultStep::LockTaken, defPath)) return LockStatus::Taken;
  if (Fails(FaultStep::LockFailed, defPath)) return LockStatus::Failed;
  LockStatus status = inner_.LockWriter(defPath, waitMs, lock);
  // Both results own the lock and need `UnlockWriter`. `LockAbandoned` changes only the report,
  // after a real lock was taken.
  if (status == LockStatus::Held || status == LockStatus::Abandoned) {
    ++locks_;
    if (Fails(FaultStep::LockAbandoned)) status = LockStatus::Abandoned;
  }
  return status;
}

void FaultyFileServices::UnlockWriter(OsHandle lock) {
  --locks_;
  inner_.UnlockWriter(lock);
}

StepStatus FaultyFileServices::CreateTemp(std::u16string_view tempPath, std::u16string_view defPath,
                                          OsHandle* file) {
  if (Fails(FaultStep::CreateTemp, defPath)) return StepStatus::Failed;
  if (Busy(FaultStep::CreateTempBusy)) return StepStatus::Busy;
  const StepStatus status = inner_.CreateTemp(tempPath, defPath, file);
  if (status == StepStatus::Done) {
    ++temps_;
    // The writes and the flush get no path, so their faults are filtered by the definitions file
    // of the latest temporary file.
    writing_ = defPath;
  }
  return status;
}

bool FaultyFileServices::WriteAll(OsHandle file, const char* bytes, std::size_t count) {
  if (Fails(FaultStep::Write, writing_)) return false;
  if (Fails(FaultStep::ShortWrite, writing_)) {
    // Leaves a real partial file behind: of 9 bytes, 4 are written. The inner result is ignored
    // because the step fails regardless.
    inner_.WriteAll(file, bytes, count / 2);
    return false;
  }
  return inner_.WriteAll(file, bytes, count);
}

bool FaultyFileServices::WritePieces(OsHandle file, std::span<const WritePiece> pieces) {
  if (Fails(FaultStep::Write, writing_)) return false;
  // Whole pieces are kept, rounded down: of 5 pieces 2 are written, and of a single piece nothing.
  if (Fails(FaultStep::ShortWrite, writing_)) {
    // Half of the pieces reach the file, as a write cut short by a full disk leaves it.
    inner_.WritePieces(file, pieces.first(pieces.size() / 2));
    return false;
  }
  return inner_.WritePieces(file, pieces);
}

bool FaultyFileServices::Flush(OsHandle file) {
  return !Fails(FaultStep::Flush, writing_) && inner_.Flush(file);
}

bool FaultyFileServices::CloseWritten(OsHandle file) {
  --temps_;
  // The real close comes first even when a failure is to be reported; otherwise the injected fault
  // would itself leak the handle.
  const bool closed = inner_.CloseWritten(file);
  return !Fails(FaultStep::CloseTemp) && closed;
}

StepStatus FaultyFileServices::MoveReplacing(std::u16string_view from, std::u16string_view to) {
  if (Fails(FaultStep::Move, to) || Fails(FaultStep::MoveAndRemove)) return StepStatus::Failed;
  // After `MoveAndPutBack` has struck once, moves to any path fail, so files replaced earlier
  // cannot be put back either. The error is set by hand because `Fails` would match only the
  // filtered path.
  if (movesRefused_) {
    injected_ = {OsErrorKind::Other, 0, u"injected"};
    return StepStatus::Failed;
  }
  if (Fails(FaultStep::MoveAndPutBack, to)) {
    movesRefused_ = true;
    return StepStatus::Failed;
  }
  if (Busy(FaultStep::MoveBusy)) return StepStatus::Busy;
  // `KillAfterMove` strikes only after this has succeeded, so the new content is already in place.
  // On Windows that step is compiled out and does nothing.
  const StepStatus status = inner_.MoveReplacing(from, to);
  if (status == StepStatus::Done) ++movesMade_;
#ifndef _WIN32
  // As a power cut or a kill between two replaces: nothing of ours runs after it.
  if (status == StepStatus::Done && Fails(FaultStep::KillAfterMove, to)) ::raise(SIGKILL);
#endif
  return status;
}

bool FaultyFileServices::SyncFolderOf(std::u16string_view path) {
  return !Fails(FaultStep::SyncFolder) && inner_.SyncFolderOf(path);
}

StepStatus FaultyFileServices::RemoveFile(std::u16string_view path) {
  // Busy, as a scanner's hold would make it: it is tried again and again, then given up.
  if (Fails(FaultStep::MoveAndRemove)) return StepStatus::Busy;
  return inner_.RemoveFile(path);
}

ResolvedPath FaultyFileServices::ResolveDefPath(std::u16string_view path) {
  if (Fails(FaultStep::DanglingLink, path)) {
    return {DefPathStatus::DanglingLink, std::u16string(path), 0, std::nullopt};
  }
  if (Fails(FaultStep::Unresolvable, path)) {
    return {DefPathStatus::Unnameable, std::u16string(path), 0, std::nullopt};
  }
  ResolvedPath resolved = inner_.ResolveDefPath(path);
  // Only a path with at least one name is changed. For a missing file `names` stays 0 and the
  // fault is not marked as hit.
  if (resolved.names > 0 && Fails(FaultStep::HardLinked, path)) resolved.names = 2;
  return resolved;
}

PathLook FaultyFileServices::LookAlong(std::u16string_view path) {
  PathLook look = inner_.LookAlong(path);
  // Compares `fail_` directly instead of calling `Fails`, so merely looking does not count as a
  // hit; the refused open does. The error therefore goes into the look itself.
  if (fail_ == FaultStep::ReadOnlyFile && Meant(path)) look.readOnly = true;
  if (fail_ == FaultStep::Unreadable && Meant(path)) {
    look.unreadable = true;
    look.error = {OsErrorKind::AccessDenied, 0, u"injected"};
  }
  if (fail_ == FaultStep::Unenterable && Meant(path)) {
    const std::size_t slash = path.find_last_of(u"\\/");
    // Drops all that the inner look found and blames the folder: "Defs/Items.xml" gives "Defs",
    // and a bare "Items.xml" gives ".".
    look = {};
    look.kind = OsErrorKind::AccessDenied;
    look.where = slash == std::u16string_view::npos ? u"." : std::u16string(path.substr(0, slash));
    look.error = {OsErrorKind::AccessDenied, 0, u"injected"};
  }
  return look;
}

ReplaceRight FaultyFileServices::MayReplace(std::u16string_view defPath) {
  if (Fails(FaultStep::FolderDenied, defPath)) return ReplaceRight::FolderDenied;
  if (Fails(FaultStep::FileDenied, defPath)) return ReplaceRight::FileDenied;
  // Applies only to a file that really exists. `Fails` comes last so that a missing file leaves no
  // hit or error behind.
  if (fail_ == FaultStep::OwnerOnly && inner_.FileExists(defPath) &&
      Fails(FaultStep::OwnerOnly, defPath)) {
    return ReplaceRight::OwnerOnly;
  }
  return inner_.MayReplace(defPath);
}

std::u16string FaultyFileServices::WriterLockKey(std::u16string_view defPath) {
  return inner_.WriterLockKey(defPath);
}

OpenStatus FaultyFileServices::TakeAside(std::u16string_view path, OsHandle* file,
                                         std::uint64_t* size) {
  const OpenStatus status = inner_.TakeAside(path, file, size);
  // Shares `files_` with the opens, but the hold ends in `SettleAside`; calling `CloseFile` as
  // well would lower the count twice.
  if (status == OpenStatus::Opened) ++files_;
  return status;
}

bool FaultyFileServices::SettleAside(OsHandle file, bool remove) {
  --files_;
  return inner_.SettleAside(file, remove);
}

OsError FaultyFileServices::LastError() {
  // An injected error hides any real one, even from a later call, until `ClearLastError` is
  // called.
  return injected_.kind != OsErrorKind::None ? injected_ : inner_.LastError();
}

void FaultyFileServices::ClearLastError() {
  // Forgets the error only: the step stays armed and `faultHit_` keeps its value.
  injected_ = {};
  inner_.ClearLastError();
}

}  // namespace testing_support
