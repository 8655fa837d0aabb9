#include "cli/rows.h"

#include "cli/causes.h"
#include "cli/shown.h"
#include "os/utf.h"
#include "patch/def_lock.h"
#include "patch/toggle_probe.h"

namespace cli {

void Rows::NoteWait(std::u16string_view defPathW) {
  if (noted_.count(std::u16string(defPathW)) != 0) return;
  OsHandle lock = kNoHandle;
  const LockStatus status = services_.LockWriter(defPathW, kWaitNoticeMs, &lock);
  if (status == LockStatus::Held || status == LockStatus::Abandoned) {
    services_.UnlockWriter(lock);
  } else if (status == LockStatus::Busy) {
    noted_.insert(std::u16string(defPathW));
    err_ << "quillet: " << words_(CliTextId::Waiting, ShownPath(defPathW)) << '\n';
    err_.flush();
  }
}

RowLine Rows::Status(ToggleId id) {
  const DefToggle& toggle = ToggleOf(id);
  const std::u16string_view path = PathOf(id);
  NoteWait(path);
  ToggleStatus status = ReadToggleStatus(id, folder_, services_);
  bool writable = true;
  std::optional<Cause> readOnly;
  OsError refused;  // why the open for writing failed, when the shared read went through
  if (status.outcome == ProbeOutcome::OpenFailed && !LockBusy(path, services_)) {
    const ToggleStatus shared = ReadToggleStatus(id, folder_, services_, DefOpenMode::Shared);
    if (shared.outcome != ProbeOutcome::OpenFailed) {
      refused = status.error;
      status = shared;
      writable = false;
      readOnly = CauseOf(path, true, refused, services_);
    }
  } else if (status.outcome == ProbeOutcome::Found) {
    readOnly = FolderNotWritable(NativePath(path).parent_path());
    writable = !readOnly;
  }
  RowLine line{id, RowState::Other, std::nullopt, ""};
  line.path = path;
  line.writable = writable;
  line.error = writable ? status.error : refused;
  switch (status.outcome) {
    case ProbeOutcome::Found:
      line.state = StateOf(status.state);
      line.value = Utf8FromUtf16(status.value);
      line.status = Utf8FromUtf16(StatusText(toggle, status.state, status.value, status.valueCut));
      if (status.valueCut) line.cutFrom = status.valueBytes;
      line.layout = status.layout;
      if (readOnly) line.problem = Problem(words_, CliTextId::ReadOnly, Explain(words_, *readOnly));
      return line;
    case ProbeOutcome::NotFound:
      line.state = RowState::NotFound;
      line.status = Utf8FromUtf16(MessageText(MessageId::StatusNotFound));
      line.problem = Problem(words_, CliTextId::CannotRead, words_(CliTextId::WhyValueNotThere));
      return line;
    case ProbeOutcome::BrokenLink:
      line.writable = false;
      line.state = RowState::BrokenLink;
      line.status = Utf8FromUtf16(MessageText(MessageId::BrokenLink));
      line.problem = Problem(words_, CliTextId::CannotRead,
                             Explain(words_, {CliTextId::WhyBrokenLink, {}, {}}));
      return line;
    case ProbeOutcome::Busy:
      line.writable = false;
      line.state = RowState::Busy;
      line.status = Utf8FromUtf16(MessageText(MessageId::OpenFailed));
      line.problem =
          Problem(words_, CliTextId::CannotRead, Explain(words_, {CliTextId::WhyLockBusy, {}, {}}));
      return line;
    case ProbeOutcome::FileMissing:
    case ProbeOutcome::OpenFailed:
      break;
  }
  line.writable = false;
  const Cause cause = CauseOf(path, false, status.error, services_);
  // A folder on the way that cannot be entered hides the file: that is no missing file.
  const bool missing = status.outcome == ProbeOutcome::FileMissing && IsAbsence(cause);
  line.state = missing                               ? RowState::Missing
               : cause.why == CliTextId::WhyLockBusy ? RowState::Busy
                                                     : RowState::Unopenable;
  line.status =
      Utf8FromUtf16(MessageText(missing ? MessageId::FileMissing : MessageId::OpenFailed));
  line.problem = Problem(words_, CliTextId::CannotRead, Explain(words_, cause));
  return line;
}

std::optional<RowLine> Rows::Check(ToggleId id) {
  RowLine line = Status(id);
  if (IsFailure(line)) {
    if (line.state == RowState::NotFound) {
      line.problem = Problem(words_, CliTextId::CannotChange, words_(CliTextId::WhyValueNotThere));
    } else {
      // A wait that ran out and a broken link are what they are, whatever a look finds now.
      const Cause cause = line.state == RowState::Busy ? Cause{CliTextId::WhyLockBusy, {}, {}}
                          : line.state == RowState::BrokenLink
                              ? Cause{CliTextId::WhyBrokenLink, {}, {}}
                              : CauseOf(line.path, true, line.error, services_);
      line.problem = Problem(words_, CliTextId::CannotChange, Explain(words_, cause));
    }
    return line;
  }
  if (line.writable) return std::nullopt;
  const Cause cause = CauseOf(line.path, true, line.error, services_);
  const bool fileReadOnly = cause.why != CliTextId::WhyReadOnlyFolder;
  line.state = fileReadOnly ? RowState::Unopenable : RowState::Unwritable;
  line.status =
      Utf8FromUtf16(MessageText(fileReadOnly ? MessageId::OpenFailed : MessageId::WriteFailed));
  line.problem = Problem(words_, CliTextId::CannotChange, Explain(words_, cause));
  return line;
}

std::optional<RowLine> Rows::Change(ToggleId id, ChangeMode mode, bool reportUnchanged) {
  const DefToggle& toggle = ToggleOf(id);
  const std::u16string_view path = PathOf(id);
  NoteWait(path);
  const ToggleResult result = ChangeToggle(id, mode, folder_, services_);
  RowLine line{id, RowState::Other, std::nullopt, ""};
  line.path = path;
  line.layout = result.layout;
  // The value read, also when the change failed after reading it.
  if (result.layout != nullptr) line.value = Utf8FromUtf16(result.valueBefore);
  switch (result.outcome) {
    case ActionOutcome::Written:
      changed_ = true;
      line.state = StateOf(result.written);
      line.value = std::string(result.valueWritten);
      line.status = Utf8FromUtf16(StatusText(toggle, result.written, {}));
      return line;
    case ActionOutcome::LeftNormal:
      if (!reportUnchanged) return std::nullopt;
      [[fallthrough]];
    case ActionOutcome::LeftModified:
      line.state = StateOf(result.written);
      line.status = Utf8FromUtf16(StatusText(toggle, result.written, {}));
      return line;
    case ActionOutcome::FileMissing: {
      const bool missing = IsAbsence(CauseOf(path, true, result.error, services_));
      line.state = missing ? RowState::Missing : RowState::Unopenable;
      line.status =
          Utf8FromUtf16(MessageText(missing ? MessageId::FileMissing : MessageId::OpenFailed));
      break;
    }
    case ActionOutcome::BrokenLink:
      line.state = RowState::BrokenLink;
      line.status = Utf8FromUtf16(MessageText(MessageId::BrokenLink));
      line.writable = false;
      line.problem = Problem(words_, CliTextId::CannotChange,
                             Explain(words_, {CliTextId::WhyBrokenLink, {}, {}}));
      return line;
    case ActionOutcome::OtherNames:
      // The value it holds is shown: only the change was refused.
      line.state = RowState::HardLinked;
      line.status = Utf8FromUtf16(MessageText(MessageId::OtherNames));
      line.writable = false;
      line.problem = Problem(words_, CliTextId::CannotChange,
                             Explain(words_, {CliTextId::WhyOtherNames, {}, {}}));
      return line;
    case ActionOutcome::Busy:
      line.state = RowState::Busy;
      line.status = Utf8FromUtf16(MessageText(MessageId::OpenFailed));
      line.writable = false;
      line.problem = Problem(words_, CliTextId::CannotChange,
                             Explain(words_, {CliTextId::WhyLockBusy, {}, {}}));
      return line;
    case ActionOutcome::OpenFailed:
      line.state = RowState::Unopenable;
      line.status = Utf8FromUtf16(MessageText(MessageId::OpenFailed));
      break;
    case ActionOutcome::NotFound:
      line.state = RowState::NotFound;
      line.status = Utf8FromUtf16(MessageText(MessageId::StatusNotFound));
      line.writable = true;
      line.problem = Problem(words_, CliTextId::CannotChange, words_(CliTextId::WhyValueNotThere));
      return line;
    case ActionOutcome::LockFailed: {
      // No wait or retry would help: the lock's name is another program's, or cannot be made.
      line.state = RowState::LockTaken;
      line.status = Utf8FromUtf16(MessageText(MessageId::OpenFailed));
      line.writable = false;
      const CliTextId text =
          result.lock == LockStatus::Taken ? CliTextId::LockTaken : CliTextId::LockUnmakeable;
      err_ << "quillet: " << words_(text, ToggleOf(id).name, ShownPath(path)) << '\n';
      err_.flush();
      return line;
    }
    case ActionOutcome::WriteFailed: {
      line.state = RowState::Unwritable;
      line.status = Utf8FromUtf16(MessageText(MessageId::WriteFailed));
      line.writable = false;
      line.problem = Problem(words_, CliTextId::NotWritten, WhyNotWritten(path, result.error));
      return line;
    }
  }
  line.writable = false;
  const Cause cause = result.lock == LockStatus::Busy
                          ? Cause{CliTextId::WhyLockBusy, {}, {}}
                          : CauseOf(path, true, result.error, services_);
  line.problem = Problem(words_, CliTextId::CannotChange, Explain(words_, cause));
  return line;
}

std::string Rows::WhyNotWritten(std::u16string_view path, const OsError& met) {
  switch (met.kind) {
    case OsErrorKind::HeldByOther:
    case OsErrorKind::AccessDenied:
      return Explain(words_, CauseOf(path, true, met, services_));
    case OsErrorKind::Other:
      if (!met.text.empty()) {
        return words_(CliTextId::WithSystemText, words_(CliTextId::WhyWriteFailed),
                      Utf8FromUtf16(met.text));
      }
      break;
    default:
      break;
  }
  const Cause looked = LookedCause(path, true, services_);
  return looked.why == CliTextId::WhyHeld || looked.why == CliTextId::WhyLockBusy
             ? words_(CliTextId::WhyWriteFailed)
             : Explain(words_, looked);
}

}  // namespace cli
