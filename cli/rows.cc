/*
 * Makes one plan for the rows a command names, and from it each row's output line and the changes
 * to the files. Plan must come first: plan_ is null until then and is used unchecked. Status tells
 * a row as the plan found it. After ChangeAll, Change only reports; without it, Change carries out
 * the row's file itself. Line gives the basis of a RowLine, which Status, Refused and Change then
 * adjust, taking the cause of a problem from Because.
 */
#include "cli/rows.h"

#include <algorithm>

#include "cli/shown.h"
#include "os/utf.h"
#include "patch/def_lock.h"
#include "patch/row_outcome.h"

namespace cli {

void Rows::Plan(std::span<const ToggleId> rows, ChangeMode mode) {
  PlanOptions options;
  options.hold = PlanHold::Look;
  options.mode = mode;
  options.noticeMs = kWaitNoticeMs;
  options.onWait = [this](std::u16string_view defPathW) {
    err_ << Prefix() << words_.Fill(CliTextId::Waiting, {{"path", ShownPath(defPathW)}}) << '\n';
    err_.flush();
  };
  plan_ = MakePlan(rows, options, services_);
}

void Rows::NoteUntoldEra(ToggleId id) {
  const RowPlan& row = plan_->row(id);
  // The flag is set only when the notice is really printed, so a row that was not read or needs no
  // era does not use it up.
  if (eraNoted_ || !row.read || !row.needsEra) return;
  eraNoted_ = true;
  err_ << Prefix() << ToggleOf(id).name << ": " << ShownPath(PathOf(id)) << ": "
       << EraUntold(words_, plan_->folder()) << '\n';
  err_.flush();
}

RowLine Rows::Status(ToggleId id) {
  const RowPlan& row = plan_->row(id);
  RowLine line = Line(id);
  if (!row.read) return Refused(id, row.refusal, CliTextId::CannotRead);
  const FilePlan& file = *plan_->fileOf(id);
  // Only `writable` and `problem` tell of a file that cannot be written; the state stays as read.
  // A normal row in a read-only file is thus reported on stderr but does not count as failed.
  line.writable = file.writeRefusal == ::Refusal::None;
  // `problem` stays empty here, or the report would print a second line on the same matter.
  if (file.writeRefusal == ::Refusal::LockTaken) {
    SayLockTaken(id);
  } else if (file.writeRefusal == ::Refusal::OtherNames) {
    // Not read-only: a change would leave the other names with the old content.
    line.problem = words_(CliTextId::OtherHardLinks);
  } else if (!line.writable) {
    line.problem = Problem(words_, CliTextId::ReadOnly,
                           Because(id, OutcomeOfRefusal(file.writeRefusal), file.writeError));
  }
  NoteUntoldEra(id);
  return line;
}

RowLine Rows::RefusedLine(ToggleId id) {
  return Refused(id, plan_->row(id).refusal, CliTextId::CannotChange);
}

void Rows::ChangeAll() {
  result_ = plan_->CarryOutAll();
  carriedAll_ = true;
  int files = 0;
  for (const auto& file : plan_->files()) {
    // Files that needed no change do not count as part of the change: with one Unchanged, one
    // Written and one Undone, `files` is 2 and several_ is true.
    if (file->carried == CarryResult::Unchanged) continue;
    ++files;
    // NotPutBack counts as changed because the new content is still in the file; an undone file
    // holds its old content again.
    if (file->carried == CarryResult::Written || file->carried == CarryResult::NotPutBack) {
      changed_ = true;
    }
  }
  several_ = files > 1;
}

std::optional<CliTextId> Rows::Outcome() const {
  if (!several_ || result_ == ChangeResult::Done) return std::nullopt;
  return result_ == ChangeResult::HalfDone ? CliTextId::HalfDone : CliTextId::NothingWritten;
}

std::optional<RowLine> Rows::Change(ToggleId id, bool reportUnchanged) {
  const RowPlan& row = plan_->row(id);
  // Must come before the file is used: a refused row is told from the plan alone, and nothing is
  // carried out for it.
  if (row.refused()) return RefusedLine(id);
  FilePlan& file = *plan_->fileOf(id);
  if (!carriedAll_) {
    // Rows can share a file, so what was carried out is remembered by the file's index in the
    // plan. With two rows in file 1, the first carries it out and sets carried_[1]; the second
    // finds it set and only reports.
    const auto files = plan_->files();
    const auto index = static_cast<std::size_t>(
        std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.get() == &file; }) -
        files.begin());
    if (!carried_[index]) {
      // Not needed here: the switch below takes the error from file.carryError.
      OsError ignored;
      if (plan_->CarryOut(file, &ignored) == CarryResult::Written) changed_ = true;
      carried_[index] = true;
    }
  }
  const DefToggle& toggle = ToggleOf(id);
  RowLine line = Line(id);
  // A row that already held what was asked is told by row.written, whatever became of its file
  // through another row's change.
  if (!row.changes) {
    if (row.written == ToggleState::Normal && !reportUnchanged) return std::nullopt;
    line.state = StateOf(row.written);
    line.status = Utf8FromUtf16(StatusText(toggle, row.written, {}));
    return line;
  }
  // `line` still holds what the read found, so the cases that kept the old content can return it
  // almost as it is.
  switch (file.carried) {
    case CarryResult::Unchanged:
    case CarryResult::Undone:
      // Another file failed: the row holds what it held, as the read found it.
      if (several_ && result_ == ChangeResult::HalfDone)
        line.problem = words_(CliTextId::KeptOldContent);
      return line;
    case CarryResult::WriteFailed:
      line.state = StateOf(RowOutcome::WriteFailed, row.state);
      line.status = Utf8FromUtf16(LabelOf(line.state, UiLanguage()));
      line.writable = false;
      line.problem = Problem(words_, CliTextId::NotWritten,
                             Because(id, RowOutcome::WriteFailed, file.carryError));
      return line;
    // The new content stayed in place, so the row goes on to show its new value as after a good
    // write, with the problem beside it.
    case CarryResult::NotPutBack:
      line.problem = Problem(words_, CliTextId::NotPutBack,
                             Because(id, RowOutcome::NotPutBack, file.carryError));
      break;
    case CarryResult::Written:
      break;
  }
  line.state = StateOf(RowOutcome::Read, row.written);
  line.value = std::string(row.newValue);
  line.status = Utf8FromUtf16(StatusText(toggle, row.written, {}));
  return line;
}

std::u16string_view Rows::PathOf(ToggleId id) const {
  return plan_->folder().PlaceOf(id).files.defPathW;
}

// Causes are looked up on this path, while messages name the row by PathOf. Without a file plan,
// or with an empty path in it, both are the same.
std::u16string_view Rows::TargetOf(ToggleId id) const {
  const FilePlan* file = plan_->fileOf(id);
  return file != nullptr && !file->paths.defPathW.empty()
             ? std::u16string_view(file->paths.defPathW)
             : PathOf(id);
}

RowLine Rows::Line(ToggleId id) {
  const RowPlan& row = plan_->row(id);
  // For a row that was not read, Other with no value and an empty status is only a start; Refused
  // puts the real state and label over it.
  RowLine line{id, RowState::Other, std::nullopt, ""};
  line.path = PathOf(id);
  if (row.read) {
    const DefToggle& toggle = ToggleOf(id);
    line.state = StateOf(row.state);
    line.value = Utf8FromUtf16(row.value);
    line.status = Utf8FromUtf16(StatusText(toggle, row.state, row.value, row.valueCut));
    // The size of the whole value, not of the part shown; the report writes it as byteLength.
    if (row.valueCut) line.cutFrom = row.valueBytes;
    line.layout = row.layout;
  }
  return line;
}

void Rows::SayLockTaken(ToggleId id) {
  // No wait or retry would help: the lock's name is another program's.
  err_ << Prefix()
       << words_.Fill(CliTextId::LockTaken,
                      {{"row", ToggleOf(id).name}, {"path", ShownPath(PathOf(id))}})
       << '\n';
  err_.flush();
}

std::string Rows::Because(ToggleId id, RowOutcome outcome, const OsError& error) {
  const RowOutcomeEntry& entry = EntryOf(outcome);
  switch (entry.cause) {
    case CauseFrom::None:
      break;
    case CauseFrom::Own:
      return words_(entry.why);
    case CauseFrom::OwnAndSystem:
      return Explain(words_, {entry.why, {}, error});
    case CauseFrom::Step:
    case CauseFrom::StepForChange:
      return Explain(
          words_, CauseOf(TargetOf(id), entry.cause == CauseFrom::StepForChange, error, services_));
    case CauseFrom::Era:
      // Said of the plants file, which tells steel's era: steel's own file was not the matter.
      return EraUntold(words_, plan_->folder());
    case CauseFrom::LockFolder: {
      // The lock lies in the file's folder (the target's); the services say why on every failed
      // lock, most often that the folder may not be listed.
      const std::string system = words_.System(error);
      // The system's text is used only for causes other than denied access. An error with code 0
      // and no text gives an empty string, and then the permission sentence is used as well.
      const std::string cause = error.kind != OsErrorKind::AccessDenied && !system.empty()
                                    ? system
                                    : Explain(words_, {CliTextId::WhyPermissionDenied, {}, error});
      return words_(entry.why, ParentShown(TargetOf(id)), cause);
    }
    case CauseFrom::Leftover:
      return Explain(words_, {entry.why, ShownPath(plan_->fileOf(id)->leftoverW), {}});
    case CauseFrom::Write:
      return WhyNotWritten(id, error);
  }
  return {};
}

RowLine Rows::Refused(ToggleId id, ::Refusal refusal, CliTextId what) {
  const RowPlan& row = plan_->row(id);
  RowLine line = Line(id);
  if (refusal == ::Refusal::None) return line;
  const RowOutcome outcome = OutcomeOfRefusal(refusal);
  line.writable = false;
  // The state's label, as the dialog's label or a short one of the same kind; the sentence with
  // its cause goes to stderr.
  line.state = StateOf(outcome, row.state);
  switch (refusal) {
    case ::Refusal::FileMissing: {
      // A folder on the way that cannot be entered hides the file: that is no missing file.
      if (!IsAbsence(CauseOf(TargetOf(id), false, row.error, services_))) {
        line.state = RowState::Unopenable;
      }
      break;
    }
    case ::Refusal::LockTaken:
      // No wait or retry would help: said in a line of its own.
      line.status = Utf8FromUtf16(LabelOf(line.state, UiLanguage()));
      // This case returns early, so it sets the status itself and leaves `problem` empty: the line
      // printed here is the only one.
      SayLockTaken(id);
      return line;
    case ::Refusal::HalfWritten:
    case ::Refusal::NotFound:
      // The file may still be writable in these two cases, so the plan's finding replaces the
      // false set above.
      line.writable = plan_->fileOf(id)->writeRefusal == ::Refusal::None;
      break;
    case ::Refusal::UnknownVersion:
      // Line may have set a layout from the read; without a known version the JSON shows null.
      line.layout = nullptr;
      break;
    default:
      break;
  }
  // The label is taken from line.state, so the state must be final by now: a missing file turned
  // into Unopenable above gets the unopenable label, not the missing one.
  line.status = Utf8FromUtf16(LabelOf(line.state, UiLanguage()));
  line.problem = Problem(words_, what, Because(id, outcome, row.error));
  return line;
}

std::string Rows::WhyNotWritten(ToggleId id, const OsError& met) {
  switch (met.kind) {
    case OsErrorKind::HeldByOther:
    case OsErrorKind::AccessDenied:
    case OsErrorKind::InUseBySystem:
      return Explain(words_, CauseOf(TargetOf(id), true, met, services_));
    case OsErrorKind::Other:
      // An error with only a code and no text falls through to the plain sentence.
      if (!met.text.empty()) {
        return words_(CliTextId::WithSystemText, words_(CliTextId::WhyWriteFailed),
                      words_.System(met));
      }
      break;
    default:
      break;
  }
  return words_(CliTextId::WhyWriteFailed);
}

}  // namespace cli
