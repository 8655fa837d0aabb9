#include "patch/def_plan.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "patch/def_replace.h"
#include "patch/former_temp.h"

ToggleState ClassifyValue(const DefLayout& layout, std::u16string_view value) {
  if (value == layout.normalValueW) return ToggleState::Normal;
  if (value == layout.modifiedValueW) return ToggleState::Modified;
  return ToggleState::Other;
}

ToggleState ClassifyValue(const DefToggle& toggle, std::u16string_view value) {
  // The row's own values are its first layout's.
  return ClassifyValue(LayoutsOf(toggle.id).front(), value);
}

namespace {

// The new-content buffer of one file, from the platform and given back to it.
class ContentBuffer {
 public:
  ContentBuffer(FileServices& services, std::size_t size)
      : services_(services),
        size_(size),
        bytes_(size > 0 ? services.AllocateContent(size) : nullptr) {}
  ~ContentBuffer() {
    if (bytes_ != nullptr) services_.FreeContent(bytes_, size_);
  }
  ContentBuffer(const ContentBuffer&) = delete;
  ContentBuffer& operator=(const ContentBuffer&) = delete;
  char* get() const { return bytes_; }

 private:
  FileServices& services_;
  std::size_t size_;
  char* bytes_;
};

// The row's temporary path beside the file it changes (a link's target, or the file of another
// row that its own leads to).
std::u16string TempPathOf(ToggleId id, const RowPlace& catalogued, const DefPaths& paths) {
  const DefFiles files = FilesOf(id, catalogued.folder);
  if (paths.status != DefPathStatus::Linked && paths.defPathW == files.defPathW) {
    return std::u16string(files.tempPathW);
  }
  const std::u16string_view suffix = files.tempPathW.starts_with(files.defPathW)
                                         ? files.tempPathW.substr(files.defPathW.size())
                                         : std::u16string_view(u".quillet-new");
  return paths.defPathW + std::u16string(suffix);
}

// Whether every layout of the row's folder (every era it may be of) has the same such value.
template <typename Value>
bool SameInEveryEra(const RowPlace& place, Value value) {
  std::optional<std::string_view> first;
  for (const DefLayout& layout : LayoutsOf(place.id)) {
    if (layout.folder != place.folder) continue;
    const std::string_view v = value(layout);
    if (first && *first != v) return false;
    first = v;
  }
  return true;
}

// What the plants file's plan tells steel's era. Its lock was waited for as every lock of the plan
// is; a file another program holds for itself, or one that kept changing while read, is not waited
// for again, as the plants rows themselves are refused at once.
PlantsEra EraOfPlan(const FilePlan& plants) {
  PlantsEra era;
  if (plants.loaded) return EraOfPlantsText(plants.text);
  switch (plants.refusal) {
    case Refusal::FileMissing:
    case Refusal::BrokenLink:
      era.gap = EraGap::Missing;
      era.error = plants.error;
      break;
    case Refusal::Unopenable:
    case Refusal::Unresolvable:
      if (plants.error.kind == OsErrorKind::HeldByOther) {
        era.busy = true;
      } else {
        era.gap = EraGap::Unreadable;
        era.error = plants.error;
      }
      break;
    case Refusal::ReadFailed:
      era.readFailed = true;
      era.error = plants.error;
      break;
    case Refusal::HalfWritten:
      era.busy = true;
      era.changing = true;
      break;
    case Refusal::LockBusy:
    case Refusal::EraBusy:
    case Refusal::EraReadFailed:
      era.busy = true;
      break;
    default:
      // Opened, but nothing to map: an empty file.
      era.gap = EraGap::Empty;
      break;
  }
  return era;
}

}  // namespace

OperationPlan::~OperationPlan() { Release(); }

void OperationPlan::Release() {
  for (const auto& file : files_) ReleaseDefText(&file->text);
  for (HeldLock& lock : locks_) {
    if (lock.status == LockStatus::Held || lock.status == LockStatus::Abandoned) {
      services_.UnlockWriter(lock.handle);
      lock.status = LockStatus::Failed;
    }
  }
}

const FilePlan* OperationPlan::fileOf(ToggleId id) const {
  for (const auto& file : files_) {
    if (std::find(file->rows.begin(), file->rows.end(), id) != file->rows.end()) return file.get();
  }
  return nullptr;
}

bool OperationPlan::refused() const {
  return std::any_of(rows_.begin(), rows_.end(),
                     [](const RowPlan& row) { return row.named && row.refused(); });
}

namespace {

// One file of a change on its way: where its new content is staged, the pieces it is written
// from (runs of the old file's view and the new values), and the old content kept for a put-back.
struct StagedFile {
  FilePlan* file = nullptr;
  std::u16string tempPathW;
  std::vector<WritePiece> pieces;
  std::unique_ptr<ContentBuffer> old;
  std::size_t oldSize = 0;
  bool staged = false;
  bool replaced = false;
};

// The pieces of the file's new content, its changing rows in the file's order; false when they
// cannot make one (two values sharing bytes, a size past the offsets').
bool PiecesOf(const DefText& text, std::vector<const RowPlan*> changing,
              std::vector<WritePiece>* pieces) {
  std::sort(changing.begin(), changing.end(), [](const RowPlan* a, const RowPlan* b) {
    return a->span->valueStart < b->span->valueStart;
  });
  std::int64_t byteCount = text.fileSize;
  std::int32_t from = 0;
  for (const RowPlan* row : changing) {
    // Two rows' values never share bytes; should they, no splice of both could be right.
    if (row->span->valueStart < from) return false;
    pieces->push_back({text.view + from, static_cast<std::size_t>(row->span->valueStart - from)});
    pieces->push_back({row->newValue.data(), row->newValue.size()});
    byteCount += static_cast<std::int64_t>(row->newValue.size()) - ValueBytes(*row->span);
    from = row->span->closeOffset;
  }
  const std::int64_t rest = static_cast<std::int64_t>(text.fileSize) - from;
  if (rest > 0) pieces->push_back({text.view + from, static_cast<std::size_t>(rest)});
  // The new size must fit the offsets too.
  return byteCount >= 0 && byteCount <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

CarryResult OperationPlan::CarryOut(FilePlan& file, OsError* error) {
  FilePlan* const one[] = {&file};
  Commit(one);
  *error = file.carryError;
  return file.carried;
}

ChangeResult OperationPlan::CarryOutAll() {
  std::vector<FilePlan*> files;
  for (const auto& file : files_) files.push_back(file.get());
  return Commit(files);
}

ChangeResult OperationPlan::Commit(std::span<FilePlan* const> files) {
  std::vector<StagedFile> staged;
  for (FilePlan* file : files) {
    file->carried = CarryResult::Unchanged;
    file->carryError = {};
    std::vector<const RowPlan*> changing;
    for (const ToggleId id : file->rows) {
      const RowPlan& row = rows_[static_cast<int>(id)];
      if (row.changes && !row.refused()) changing.push_back(&row);
    }
    if (changing.empty() || !file->loaded) {
      ReleaseDefText(&file->text);
      file->loaded = false;
      continue;
    }
    StagedFile& one = staged.emplace_back();
    one.file = file;
    one.tempPathW = TempPathOf(changing.front()->id, file->place, file->paths);
    // An earlier version's leftover goes only now, under the lock and compared with what the file
    // holds: a file of that name that is anything else is someone else's. Those names lie below
    // `Mods` only.
    if (file->place.folder == DefFolder::Mods) {
      for (const RowPlan* row : changing) RemoveFormerLeftovers(row->id, file->text, services_);
    }
    if (!PiecesOf(file->text, changing, &one.pieces)) one.pieces.clear();
  }

  // Every file's new content written and flushed before any file is replaced: a full disk, a
  // write limit or a folder at a temporary name leaves every file as it was.
  const auto fail = [&](std::size_t failed, const OsError& error) {
    for (StagedFile& one : staged) {
      if (one.staged && !one.replaced) DiscardStaged(one.tempPathW, services_);
      one.staged = false;
      ReleaseDefText(&one.file->text);
      one.file->loaded = false;
      one.file->carried = CarryResult::Undone;
    }
    staged[failed].file->carried = CarryResult::WriteFailed;
    staged[failed].file->carryError = error;
  };
  for (std::size_t i = 0; i < staged.size(); ++i) {
    StagedFile& one = staged[i];
    OsError error;
    if (one.pieces.empty()) {
      fail(i, {});
      return ChangeResult::NothingChanged;
    }
    if (!StageDefFile(one.file->paths.defPathW, one.tempPathW, one.pieces, services_, &error)) {
      fail(i, error);
      return ChangeResult::NothingChanged;
    }
    one.staged = true;
    // A put-back needs the old content once the file is let go; the last file replaced never
    // needs one.
    if (i + 1 < staged.size()) {
      one.oldSize = one.file->text.fileSize;
      one.old = std::make_unique<ContentBuffer>(services_, one.oldSize);
      if (one.old->get() == nullptr) {
        fail(i, {});
        return ChangeResult::NothingChanged;
      }
      std::memcpy(one.old->get(), one.file->text.view, one.oldSize);
    }
  }
  // No file may be held while it is replaced.
  for (StagedFile& one : staged) {
    one.pieces.clear();
    ReleaseDefText(&one.file->text);
    one.file->loaded = false;
  }

  for (std::size_t i = 0; i < staged.size(); ++i) {
    StagedFile& one = staged[i];
    OsError error;
    if (CommitStaged(one.file->paths.defPathW, one.tempPathW, services_, &error)) {
      one.replaced = true;
      one.file->carried = CarryResult::Written;
      continue;
    }
    one.staged = false;
    for (std::size_t later = i + 1; later < staged.size(); ++later) {
      DiscardStaged(staged[later].tempPathW, services_);
      staged[later].file->carried = CarryResult::Undone;
    }
    one.file->carried = CarryResult::WriteFailed;
    one.file->carryError = error;
    // What was replaced goes back by the same crash-safe replace, with its old content.
    ChangeResult result = ChangeResult::NothingChanged;
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      StagedFile& back = staged[earlier];
      const WritePiece old[] = {{back.old->get(), back.oldSize}};
      OsError putBack;
      if (StageDefFile(back.file->paths.defPathW, back.tempPathW, old, services_, &putBack) &&
          CommitStaged(back.file->paths.defPathW, back.tempPathW, services_, &putBack)) {
        back.file->carried = CarryResult::Undone;
      } else {
        back.file->carried = CarryResult::NotPutBack;
        back.file->carryError = putBack;
        result = ChangeResult::HalfDone;
      }
    }
    return result;
  }
  return ChangeResult::Done;
}

namespace {

// The state a row is left in, and what it writes, under `mode`.
void Decide(RowPlan* row, const RowPlace& place, ChangeMode mode) {
  const bool toModified = mode == ChangeMode::SetModified ||
                          (mode == ChangeMode::Flip && row->state == ToggleState::Normal);
  row->written = toModified ? ToggleState::Modified : ToggleState::Normal;
  row->changes = !(mode == ChangeMode::ResetToNormal && row->state == ToggleState::Normal) &&
                 !(mode == ChangeMode::SetModified && row->state == ToggleState::Modified);
  if (row->layout != nullptr) {
    row->newValue = toModified ? row->layout->modifiedValueA : row->layout->normalValueA;
    return;
  }
  // No era told: only a value that every era of its folder writes alike can be written.
  const bool same = toModified
                        ? SameInEveryEra(place, [](const DefLayout& l) { return l.modifiedValueA; })
                        : SameInEveryEra(place, [](const DefLayout& l) { return l.normalValueA; });
  const DefLayout& any = LayoutsOf(place.id).front();
  row->needsEra = !same;
  row->newValue = same ? (toModified ? any.modifiedValueA : any.normalValueA) : std::string_view();
}

// The row's value in its file's plan; `place` is the row's own, at the file's target.
void ReadRowValue(RowPlan* row, const FilePlan& file, const RowPlace& place) {
  const RowValue value = LocateRow(file.text, place);
  if (!value.span) return;
  row->read = true;
  row->span = value.span;
  row->layout = value.layout;
  row->value = ExtractValue(file.text, *value.span);
  row->valueBytes = ValueBytes(*value.span);
  row->valueCut = IsCutValue(*value.span);
  const DefLayout& classifyBy =
      value.layout != nullptr ? *value.layout : LayoutsOf(row->id).front();
  row->state = row->valueCut ? ToggleState::Other : ClassifyValue(classifyBy, row->value);
}

}  // namespace

std::unique_ptr<OperationPlan> MakePlan(std::span<const ToggleId> named, const PlanOptions& options,
                                        FileServices& services) {
  // The rows named, each once, in catalogue order.
  std::vector<ToggleId> rows(named.begin(), named.end());
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

  const bool given = options.folder != nullptr &&
                     std::all_of(rows.begin(), rows.end(),
                                 [&](ToggleId id) { return options.folder->Decided(id); });
  // Steel's era is read here, not by the folder's decision, so that its wait is told as every
  // other wait of the operation is.
  auto plan = std::make_unique<OperationPlan>(
      services,
      given ? *options.folder : DecideGameFolder(rows, services, options.lockWaitMs, true));
  GameFolder& folder = plan->folder_;
  const HolderWait wait{options.lockWaitMs, options.onWait, options.noticeMs};

  // Steel's era, unless the plants file of its folder is one of this operation's: then its own
  // plan tells it, under its lock, never under a second lock of the same file.
  const RowPlace& steel = folder.PlaceOf(ToggleId::SteelFlammability);
  const auto isPlantsRow = [&](ToggleId id) {
    return (id == ToggleId::StrawberryHarvest || id == ToggleId::PotatoHarvest) &&
           folder.PlaceOf(id).files.defPathW == folder.plantsPathW;
  };
  const bool plantsInPlan = std::any_of(rows.begin(), rows.end(), isPlantsRow);
  if (steel.eraPending && !plantsInPlan) {
    TellSteelEra(&folder, ReadPlantsEra(steel.folder, services, wait));
  }

  // One plan per file, in the order of its first row.
  for (const ToggleId id : rows) {
    RowPlan& row = plan->rows_[static_cast<int>(id)];
    row.id = id;
    row.named = true;
    const RowPlace& place = folder.PlaceOf(id);
    FilePlan* file = nullptr;
    for (const auto& known : plan->files_) {
      if (known->place.files.defPathW == place.files.defPathW) file = known.get();
    }
    if (file == nullptr) {
      plan->files_.push_back(std::make_unique<FilePlan>());
      file = plan->files_.back().get();
      file->place = place;
    }
    file->rows.push_back(id);
  }

  // Links resolved before the locks: the lock is the target's.
  for (const auto& file : plan->files_) {
    // A file of steel's alone: nothing of it is read.
    if (file->place.busy || file->place.eraReadFailed) {
      file->refusal = file->place.busy ? Refusal::EraBusy : Refusal::EraReadFailed;
      file->error = folder.plantsEra.error;
      continue;
    }
    services.ClearLastError();
    file->paths = ResolveDefFiles(file->place.files, services);
    if (file->paths.brokenLink() || file->paths.status == DefPathStatus::Failed ||
        file->paths.status == DefPathStatus::Unnameable) {
      file->refusal = file->paths.brokenLink()                          ? Refusal::BrokenLink
                      : file->paths.status == DefPathStatus::Unnameable ? Refusal::Unresolvable
                                                                        : Refusal::Unopenable;
      file->error = services.LastError();
      continue;
    }
    file->place = AtTarget(file->place, file->paths);
  }

  // Two catalogue files that lead to one file (links to it) are one file plan: one hold, one
  // splice of all their rows and one replace. Two plans would each hold the file from the other.
  for (std::size_t i = 0; i < plan->files_.size(); ++i) {
    FilePlan& kept = *plan->files_[i];
    if (kept.refusal != Refusal::None || !kept.paths.identity) continue;
    for (std::size_t j = i + 1; j < plan->files_.size();) {
      const FilePlan& other = *plan->files_[j];
      if (other.refusal != Refusal::None || other.paths.identity != kept.paths.identity) {
        ++j;
        continue;
      }
      kept.rows.insert(kept.rows.end(), other.rows.begin(), other.rows.end());
      std::sort(kept.rows.begin(), kept.rows.end());
      plan->files_.erase(plan->files_.begin() + static_cast<std::ptrdiff_t>(j));
    }
  }
  FilePlan* plantsPlan = nullptr;
  if (steel.eraPending) {
    for (const auto& file : plan->files_) {
      if (std::any_of(file->rows.begin(), file->rows.end(), isPlantsRow)) plantsPlan = file.get();
    }
  }

  // The locks, each once, in catalogue order: two operations never wait on each other.
  std::vector<std::size_t> lockOf(plan->files_.size(), std::numeric_limits<std::size_t>::max());
  for (std::size_t i = 0; i < plan->files_.size(); ++i) {
    FilePlan& file = *plan->files_[i];
    if (file.refusal != Refusal::None) continue;
    const std::u16string key = services.WriterLockKey(file.place.files.defPathW);
    const auto known = std::find_if(plan->locks_.begin(), plan->locks_.end(),
                                    [&](const OperationPlan::HeldLock& l) { return l.key == key; });
    if (known != plan->locks_.end()) {
      lockOf[i] = static_cast<std::size_t>(known - plan->locks_.begin());
      continue;
    }
    OperationPlan::HeldLock lock;
    lock.key = key;
    services.ClearLastError();
    lock.status = LockWriterTelling(services, file.place.files.defPathW, wait, &lock.handle);
    if (lock.status != LockStatus::Held && lock.status != LockStatus::Abandoned) {
      lock.error = services.LastError();
    }
    lockOf[i] = plan->locks_.size();
    plan->locks_.push_back(std::move(lock));
  }

  // Under the locks: each file's plan, in catalogue order.
  for (std::size_t i = 0; i < plan->files_.size(); ++i) {
    FilePlan& file = *plan->files_[i];
    if (file.refusal == Refusal::None) {
      const OperationPlan::HeldLock& lock = plan->locks_[lockOf[i]];
      file.lock = lock.status;
      switch (lock.status) {
        case LockStatus::Held:
        case LockStatus::Abandoned:
          // Only a holder writes at our temporary names: what lies there is an interrupted
          // change's leftover. Another user's in a sticky folder stays, and so no change could
          // make its own temporary file there.
          for (const ToggleId id : file.rows) {
            const std::u16string temp = TempPathOf(id, file.place, file.paths);
            services.ClearLastError();
            if (options.hold != PlanHold::Load && file.writeRefusal == Refusal::None &&
                services.FileExists(temp) && services.MayReplace(temp) == ReplaceRight::OwnerOnly) {
              file.writeRefusal = Refusal::LeftoverOwnerOnly;
              file.writeError = services.LastError();
              file.leftoverW = temp;
              continue;
            }
            services.RemoveFile(temp);
          }
          break;
        case LockStatus::Busy:
          file.refusal = Refusal::LockBusy;
          file.error = lock.error;
          break;
        case LockStatus::Missing:
          file.refusal = Refusal::FileMissing;
          file.error = lock.error;
          break;
        case LockStatus::Taken:
        case LockStatus::Failed:
          // Writers are kept out, not readers: the read goes on.
          file.writeRefusal =
              lock.status == LockStatus::Taken ? Refusal::LockTaken : Refusal::LockUnmakeable;
          file.writeError = lock.error;
          break;
      }
    }
    if (file.refusal == Refusal::None) {
      const std::u16string_view path = file.place.files.defPathW;
      // Asked before the file is held: on Windows the look opens it for deletion.
      if (options.hold != PlanHold::Load && file.writeRefusal == Refusal::None) {
        if (file.paths.otherNames()) {
          file.writeRefusal = Refusal::OtherNames;
        } else {
          services.ClearLastError();
          const ReplaceRight right = services.MayReplace(path);
          if (right != ReplaceRight::Granted) {
            file.writeRefusal = right == ReplaceRight::FolderDenied ? Refusal::FolderDenied
                                : right == ReplaceRight::OwnerOnly  ? Refusal::OwnerOnly
                                                                    : Refusal::FileDenied;
            file.writeError = services.LastError();
          }
        }
      }
      services.ClearLastError();
      if (options.hold == PlanHold::Load) {
        const DefLoadResult loaded = LoadDefText(path, &file.text, services);
        if (loaded != DefLoadResult::Loaded) file.error = services.LastError();
        switch (loaded) {
          case DefLoadResult::Loaded:
            file.loaded = true;
            break;
          case DefLoadResult::FileMissing:
            file.refusal = Refusal::FileMissing;
            break;
          case DefLoadResult::OpenFailed:
            file.refusal = Refusal::Unopenable;
            break;
          case DefLoadResult::ReadFailed:
            file.refusal = Refusal::ReadFailed;
            break;
          case DefLoadResult::Empty:
          case DefLoadResult::KeptChanging:
            file.refusal = Refusal::HalfWritten;
            break;
        }
      } else {
        DefOpenResult opened = OpenDefText(path, &file.text, services);
        if (opened == DefOpenResult::OpenFailed && options.hold == PlanHold::Look) {
          // Read where it may only be read: its value is shown, its change refused.
          const OsError refused = services.LastError();
          services.ClearLastError();
          ReleaseDefText(&file.text);
          const DefOpenResult shared = OpenDefText(path, &file.text, services, DefOpenMode::Shared);
          if (shared != DefOpenResult::OpenFailed) {
            opened = shared;
            file.writeRefusal = Refusal::ReadOnly;
            file.writeError = refused;
          } else {
            services.ClearLastError();
            file.error = refused;
          }
        } else if (opened != DefOpenResult::Opened) {
          file.error = services.LastError();
        }
        switch (opened) {
          case DefOpenResult::Opened:
            file.loaded = true;
            break;
          case DefOpenResult::FileMissing:
            file.refusal = Refusal::FileMissing;
            if (file.error.kind == OsErrorKind::None) file.error = services.LastError();
            break;
          case DefOpenResult::OpenFailed:
            file.refusal = Refusal::Unopenable;
            break;
          case DefOpenResult::MapFailed:
            // An empty file: there is no value to find.
            break;
        }
      }
    }
    if (&file == plantsPlan) TellSteelEra(&folder, EraOfPlan(file));
    // Steel's place may have learned its era just now, from the plants file before it. A file of
    // steel's alone is let go at once.
    const auto eraRefusal = [&](ToggleId id) {
      const RowPlace& place = folder.PlaceOf(id);
      return place.busy            ? Refusal::EraBusy
             : place.eraReadFailed ? Refusal::EraReadFailed
                                   : Refusal::None;
    };
    if (file.refusal == Refusal::None &&
        std::all_of(file.rows.begin(), file.rows.end(),
                    [&](ToggleId id) { return eraRefusal(id) != Refusal::None; })) {
      file.refusal = eraRefusal(file.rows.front());
      file.error = folder.plantsEra.error;
      ReleaseDefText(&file.text);
      file.loaded = false;
    }
    for (const ToggleId id : file.rows) {
      RowPlan& row = plan->rows_[static_cast<int>(id)];
      if (file.refusal != Refusal::None) {
        row.refusal = file.refusal;
        row.error = file.error;
        continue;
      }
      if (eraRefusal(id) != Refusal::None) {
        row.refusal = eraRefusal(id);
        row.error = folder.plantsEra.error;
        continue;
      }
      const RowPlace place = AtTarget(folder.PlaceOf(id), file.paths);
      if (file.loaded) ReadRowValue(&row, file, place);
      if (!row.read) {
        row.refusal = Refusal::NotFound;
        continue;
      }
      Decide(&row, place, options.mode);
      if (row.changes && row.needsEra) {
        row.refusal = Refusal::UnknownVersion;
      } else if (row.changes && file.writeRefusal != Refusal::None) {
        row.refusal = file.writeRefusal;
        row.error = file.writeError;
      }
    }
  }
  return plan;
}
