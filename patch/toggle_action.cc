#include "patch/toggle_action.h"

#include <cstdint>
#include <limits>

#include "patch/def_layout.h"
#include "patch/def_lock.h"
#include "patch/def_path.h"
#include "patch/def_replace.h"
#include "patch/def_text.h"
#include "patch/former_temp.h"

namespace {

// The new-content buffer of one press, from the platform and given back to it.
class ContentBuffer {
 public:
  ContentBuffer(FileServices& services, std::size_t size)
      : services_(services), size_(size), bytes_(services.AllocateContent(size)) {}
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

}  // namespace

ToggleResult ChangeToggle(ToggleId id, ChangeMode mode, FileServices& services) {
  const ToggleId row[] = {id};
  return ChangeToggle(id, mode, DecideGameFolder(row, services), services);
}

ToggleResult ChangeToggle(ToggleId id, ChangeMode mode, const GameFolder& folder,
                          FileServices& services) {
  ToggleResult result;
  if (!folder.Decided(id)) return ChangeToggle(id, mode, services);
  if (folder.PlaceOf(id).busy) {
    result.outcome = ActionOutcome::Busy;
    return result;
  }
  // A link is changed where it points: every step below is the target's. Each step starts with an
  // empty error record, so that a failure carries its own cause and never an earlier one.
  services.ClearLastError();
  const DefPaths paths = ResolveDefFiles(folder.PlaceOf(id).files, services);
  if (paths.brokenLink() || paths.status == DefPathStatus::Failed) {
    result.outcome = paths.brokenLink() ? ActionOutcome::BrokenLink : ActionOutcome::OpenFailed;
    result.error = services.LastError();
    return result;
  }
  const RowPlace place = AtTarget(folder.PlaceOf(id), paths);
  // Held until the new content is in place: another writer between our read and our move would
  // have its change silently undone by ours.
  services.ClearLastError();
  const DefWriterLock lock(place.files.defPathW, place.files.tempPathW, services);
  if (!lock.held()) {
    result.lock = lock.status();
    result.error = services.LastError();
    result.outcome = lock.failed()                          ? ActionOutcome::LockFailed
                     : lock.status() == LockStatus::Missing ? ActionOutcome::FileMissing
                                                            : ActionOutcome::Busy;
    return result;
  }
  services.ClearLastError();
  DefText text;
  const DefOpenResult opened = OpenDefText(place.files.defPathW, &text, services);
  if (opened != DefOpenResult::Opened) result.error = services.LastError();
  switch (opened) {
    case DefOpenResult::Opened:
      break;
    case DefOpenResult::FileMissing:
      result.outcome = ActionOutcome::FileMissing;
      return result;
    case DefOpenResult::OpenFailed:
      result.outcome = ActionOutcome::OpenFailed;
      return result;
    case DefOpenResult::MapFailed:
      result.outcome = ActionOutcome::NotFound;
      return result;
  }
  // An earlier version's leftover goes only now, under the lock and compared with what the file
  // holds: a file of that name that is anything else is someone else's. Those names lie below
  // `Mods` only.
  if (place.folder == DefFolder::Mods) RemoveFormerLeftovers(id, text, services);
  const RowValue row = LocateRow(text, place);
  if (!row.span) {
    ReleaseDefText(&text);
    result.outcome = ActionOutcome::NotFound;
    return result;
  }
  const auto& span = row.span;
  const DefLayout& layout = *row.layout;
  result.layout = &layout;
  result.valueBefore = ExtractValue(text, *span);
  result.before = ClassifyValue(layout, result.valueBefore);
  if (mode == ChangeMode::ResetToNormal && result.before == ToggleState::Normal) {
    ReleaseDefText(&text);
    result.outcome = ActionOutcome::LeftNormal;
    return result;
  }
  if (mode == ChangeMode::SetModified && result.before == ToggleState::Modified) {
    ReleaseDefText(&text);
    result.written = ToggleState::Modified;
    result.outcome = ActionOutcome::LeftModified;
    return result;
  }
  if (paths.otherNames()) {
    ReleaseDefText(&text);
    result.outcome = ActionOutcome::OtherNames;
    return result;
  }
  const bool toModified = mode == ChangeMode::SetModified ||
                          (mode == ChangeMode::Flip && result.before == ToggleState::Normal);
  result.written = toModified ? ToggleState::Modified : ToggleState::Normal;
  const std::string_view newValue =
      result.written == ToggleState::Modified ? layout.modifiedValueA : layout.normalValueA;

  const std::int64_t prefix = span->valueStart;
  const std::int64_t suffix = static_cast<std::int64_t>(text.fileSize) - span->closeOffset;
  const std::int64_t byteCount = prefix + static_cast<std::int64_t>(newValue.size()) + suffix;
  // The new size must fit the offsets too; without memory for it nothing is written either.
  const bool fits = byteCount <= std::numeric_limits<std::int32_t>::max();
  const ContentBuffer content(services, fits ? static_cast<std::size_t>(byteCount) + 1 : 0);
  if (!fits || content.get() == nullptr) {
    ReleaseDefText(&text);
    result.outcome = ActionOutcome::WriteFailed;
    return result;
  }
  SpliceValue(text.view, newValue.data(), span->valueStart, span->closeOffset - 1, content.get(),
              static_cast<std::int32_t>(text.fileSize), static_cast<std::int32_t>(newValue.size()));
  // The file must not be held while it is replaced.
  ReleaseDefText(&text);

  services.ClearLastError();
  if (ReplaceDefFile(place.files.defPathW, place.files.tempPathW, content.get(),
                     static_cast<std::int32_t>(byteCount), services) != ReplaceResult::Replaced) {
    result.outcome = ActionOutcome::WriteFailed;
    result.error = services.LastError();
    return result;
  }
  result.outcome = ActionOutcome::Written;
  result.valueWritten = newValue;
  return result;
}

bool ApplyToggle(DialogServices& dialog, ToggleId id, FileServices& services) {
  const DefToggle& toggle = ToggleOf(id);
  const ToggleResult result = ChangeToggle(id, ChangeMode::Flip, services);
  switch (result.outcome) {
    case ActionOutcome::Written:
    case ActionOutcome::LeftNormal:
    case ActionOutcome::LeftModified:
      dialog.SetStatusText(toggle.statusId, StatusText(toggle, result.written, {}));
      return result.outcome == ActionOutcome::Written;
    case ActionOutcome::FileMissing:
      dialog.ShowMessage(MessageText(MessageId::FileMissing));
      return false;
    case ActionOutcome::OpenFailed:
    case ActionOutcome::LockFailed:
    case ActionOutcome::Busy:
      dialog.ShowMessage(MessageText(MessageId::OpenFailed));
      return false;
    case ActionOutcome::NotFound:
      dialog.ShowMessage(MessageText(MessageId::ValueNotFound));
      return false;
    case ActionOutcome::WriteFailed:
      dialog.ShowMessage(MessageText(MessageId::WriteFailed));
      return false;
    case ActionOutcome::BrokenLink:
      dialog.ShowMessage(MessageText(MessageId::BrokenLink));
      return false;
    case ActionOutcome::OtherNames:
      dialog.ShowMessage(MessageText(MessageId::OtherNames));
      return false;
  }
  return false;
}
