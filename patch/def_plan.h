// One plan per definitions file, made once per operation and carried out under the same locks:
// what a check says is what the change does, and no file is read or scanned twice.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "os/file_services.h"
#include "patch/def_layout.h"
#include "patch/def_lock.h"
#include "patch/def_path.h"
#include "patch/def_text.h"
#include "patch/def_toggle.h"
#include "patch/game_folder.h"

enum class ToggleState { Normal, Modified, Other };

// Whole-text, code-unit comparison: never trimmed, never read as a number.
ToggleState ClassifyValue(const DefToggle& toggle, std::u16string_view value);
// The same against one version's values.
ToggleState ClassifyValue(const DefLayout& layout, std::u16string_view value);

enum class ChangeMode {
  Flip,           // normal becomes modified; anything else becomes normal
  ResetToNormal,  // anything but normal becomes normal; a normal value is left alone
  SetModified,    // anything but modified becomes modified; a modified value is left alone
};

// Every reason that a row's change is refused, or its value not read: the one list that the plan
// finds and the change obeys. Those up to ReadFailed keep the value from being read at all.
enum class Refusal {
  None,
  EraBusy,         // the plants file that tells steel's era stayed held for the whole wait
  EraReadFailed,   // a read of the plants file that tells steel's era failed
  BrokenLink,      // the file is a symbolic link that leads nowhere or in a loop
  Unresolvable,    // a link whose target the paths here cannot name (a `\` in it, not UTF-8)
  FileMissing,     // the file, or its folder, is not there
  LockBusy,        // another writer kept the file's lock for the whole wait
  LockTaken,       // the lock's name is another program's object
  LockUnmakeable,  // the lock cannot be made here
  Unopenable,      // the file cannot be opened (held by another program, denied, a folder)
  ReadFailed,      // it opened, but a read of it failed (a failing disk, a network share gone)
  HalfWritten,     // a refresh found it empty or not whole: most often a writer in mid-change
  NotFound,        // the row's value is not in the file in a form that can be named exactly
  // Only a change is refused by these; the value was read.
  ReadOnly,           // the file may be read but not opened for writing
  OtherNames,         // it has other hard links, which would keep the old content
  FolderDenied,       // the folder it lies in (the target's) takes no new file
  FileDenied,         // it may not be deleted from under its name (Windows' access list)
  OwnerOnly,          // its folder is sticky and lets only the file's owner replace it
  LeftoverOwnerOnly,  // the same of an interrupted change's temporary file at our name beside it
  UnknownVersion,     // what steel's change writes differs by era, and no era can be told
};

// How the plan holds each file.
enum class PlanHold {
  Exclusive,  // held alone and mapped, as a press holds it; a refused open is Unopenable
  Look,       // as Exclusive, but a file that refuses the exclusive open is read shared (ReadOnly)
  Load,       // read into memory, shared with every other program, and let go at once (a refresh)
};

struct PlanOptions {
  PlanHold hold = PlanHold::Exclusive;
  // What a change would write: the refusals that depend on it (UnknownVersion, and those of
  // writing) are asked of the rows that would change.
  ChangeMode mode = ChangeMode::Flip;
  std::uint32_t lockWaitMs = kWriterWaitMs;
  // The operation's game folder when it is decided already; else the plan decides it.
  const GameFolder* folder = nullptr;
  // Told of a file whose lock is not had within `noticeMs`; the wait then goes on to its end.
  std::function<void(std::u16string_view defPathW)> onWait;
  std::uint32_t noticeMs = 500;
};

// One row in its file's plan.
struct RowPlan {
  ToggleId id = ToggleId::StrawberryHarvest;
  bool named = false;
  Refusal refusal = Refusal::None;
  OsError error;  // what the step that met the refusal reported; None when it said nothing
  // The value read, when `read`.
  bool read = false;
  ToggleState state = ToggleState::Other;
  const DefLayout* layout = nullptr;  // the values `state` is taken against; none: era untold
  std::u16string value;
  std::int32_t valueBytes = 0;
  bool valueCut = false;
  std::optional<ValueSpan> span;
  // What the change writes, when `changes`; otherwise the state it leaves (Normal, Modified).
  bool changes = false;
  ToggleState written = ToggleState::Normal;
  std::string_view newValue;
  // Steel's era is untold and its change would need it (whether or not one is asked for).
  bool needsEra = false;

  bool refused() const { return refusal != Refusal::None; }
};

// What a file's part in a change came to.
enum class CarryResult {
  Written,      // its new content is in place
  Unchanged,    // none of its rows was to change
  WriteFailed,  // its new content could not be written or put in place: it keeps the old
  Undone,       // another file of the change failed: this one keeps, or has again, its old content
  NotPutBack,   // it was replaced, another file failed, and its old content could not be put back
};

// What a change of several files came to as a whole.
enum class ChangeResult {
  Done,            // every file that was to change has its new content
  NothingChanged,  // one failed; every file holds its old content
  HalfDone,        // one failed and a put-back failed too: some files hold the new content
};

// One definitions file: where it is changed, its lock, its content as read, and its rows.
struct FilePlan {
  RowPlace place;  // at the link's target
  DefPaths paths;
  std::vector<ToggleId> rows;  // the rows named of this file, in catalogue order
  Refusal refusal = Refusal::None;
  OsError error;
  // The refusal of a change of this file, found with the value read (ReadOnly ...
  // LeftoverOwnerOnly).
  Refusal writeRefusal = Refusal::None;
  OsError writeError;
  std::u16string leftoverW;  // LeftoverOwnerOnly: the temporary file that may not be removed
  LockStatus lock = LockStatus::Held;
  DefText text;
  bool loaded = false;  // `text` holds the file's content
  // What the change made of it, once carried out, and what the failed step met.
  CarryResult carried = CarryResult::Unchanged;
  OsError carryError;

  FilePlan() = default;
  FilePlan(const FilePlan&) = delete;
  FilePlan& operator=(const FilePlan&) = delete;
};

// The plan of one operation: the game folder, one plan per file, and the locks, held until it
// ends. Made by MakePlan; a change carries out its files' plans with CarryOut.
class OperationPlan {
 public:
  OperationPlan(FileServices& services, GameFolder folder) : services_(services), folder_(folder) {}
  ~OperationPlan();
  OperationPlan(const OperationPlan&) = delete;
  OperationPlan& operator=(const OperationPlan&) = delete;

  const GameFolder& folder() const { return folder_; }
  const RowPlan& row(ToggleId id) const { return rows_[static_cast<int>(id)]; }
  std::span<const std::unique_ptr<FilePlan>> files() const { return files_; }
  // The file plan that holds `id`, when it was named.
  const FilePlan* fileOf(ToggleId id) const;
  FilePlan* fileOf(ToggleId id) { return const_cast<FilePlan*>(std::as_const(*this).fileOf(id)); }
  // Whether any row named is refused.
  bool refused() const;

  // One splice of the file's changing rows that are not refused and one replace (under the first
  // one's temporary name), then the file is let go. An all-or-nothing change asks refused() first.
  CarryResult CarryOut(FilePlan& file, OsError* error);
  // Every file as one change: each file's new content is written and flushed at its temporary
  // name before any file is replaced; then the files are replaced in catalogue order, each one's
  // old content kept until the last replace succeeded. A failed write removes every temporary
  // file; a failed replace puts back each file replaced before it. Each file's `carried` says
  // what it holds.
  ChangeResult CarryOutAll();

  // Lets every file and lock go now.
  void Release();

 private:
  friend std::unique_ptr<OperationPlan> MakePlan(std::span<const ToggleId> rows,
                                                 const PlanOptions& options,
                                                 FileServices& services);
  struct HeldLock {
    std::u16string key;
    OsHandle handle = kNoHandle;
    LockStatus status = LockStatus::Failed;
    OsError error;
  };

  ChangeResult Commit(std::span<FilePlan* const> files);

  FileServices& services_;
  GameFolder folder_;
  std::vector<std::unique_ptr<FilePlan>> files_;
  std::vector<HeldLock> locks_;
  std::array<RowPlan, kToggleCount> rows_{};
};

// Decides the game folder (unless given), resolves each file's link, takes the locks (one per
// thing locked, each once, in catalogue order), then makes each file's plan under them. A row
// named twice counts once.
std::unique_ptr<OperationPlan> MakePlan(std::span<const ToggleId> rows, const PlanOptions& options,
                                        FileServices& services = SystemFileServices());
