#include "patch/toggle_action.h"

#include "patch/def_plan.h"

ToggleResult ResultOf(const OperationPlan& plan, ToggleId id, CarryResult carried,
                      const OsError& error) {
  const RowPlan& row = plan.row(id);
  ToggleResult result;
  if (row.read) {
    result.layout = row.layout;
    result.valueBefore = row.value;
    result.before = row.state;
  }
  result.error = row.error;
  if (const FilePlan* file = plan.fileOf(id)) result.lock = file->lock;
  switch (row.refusal) {
    case Refusal::None:
      break;
    case Refusal::EraBusy:
    case Refusal::LockBusy:
      result.outcome = ActionOutcome::Busy;
      return result;
    case Refusal::BrokenLink:
      result.outcome = ActionOutcome::BrokenLink;
      return result;
    case Refusal::Unresolvable:
    case Refusal::Unopenable:
    case Refusal::ReadFailed:
    case Refusal::EraReadFailed:
    case Refusal::ReadOnly:
      result.outcome = ActionOutcome::OpenFailed;
      return result;
    case Refusal::FileMissing:
      result.outcome = ActionOutcome::FileMissing;
      return result;
    case Refusal::LockTaken:
    case Refusal::LockUnmakeable:
      result.lock = row.refusal == Refusal::LockTaken ? LockStatus::Taken : LockStatus::Failed;
      result.outcome = ActionOutcome::LockFailed;
      return result;
    case Refusal::HalfWritten:
    case Refusal::NotFound:
      result.outcome = ActionOutcome::NotFound;
      return result;
    case Refusal::OtherNames:
      result.outcome = ActionOutcome::OtherNames;
      return result;
    case Refusal::FolderDenied:
    case Refusal::FileDenied:
    case Refusal::OwnerOnly:
    case Refusal::LeftoverOwnerOnly:
      // Refused before anything is written: the old file stays, as a failed write leaves it.
      result.outcome = ActionOutcome::WriteFailed;
      return result;
    case Refusal::UnknownVersion:
      result.outcome = ActionOutcome::UnknownVersion;
      return result;
  }
  result.written = row.written;
  if (!row.changes) {
    result.outcome = row.written == ToggleState::Normal ? ActionOutcome::LeftNormal
                                                        : ActionOutcome::LeftModified;
    return result;
  }
  if (carried != CarryResult::Written) {
    result.outcome = ActionOutcome::WriteFailed;
    result.error = error;
    return result;
  }
  result.outcome = ActionOutcome::Written;
  result.valueWritten = row.newValue;
  return result;
}

namespace {

ToggleResult ChangeOne(ToggleId id, ChangeMode mode, const GameFolder* folder,
                       FileServices& services) {
  PlanOptions options;
  options.hold = PlanHold::Exclusive;
  options.mode = mode;
  options.folder = folder;
  const ToggleId rows[] = {id};
  const auto plan = MakePlan(rows, options, services);
  OsError error;
  CarryResult carried = CarryResult::Unchanged;
  if (!plan->refused()) carried = plan->CarryOut(*plan->files()[0], &error);
  return ResultOf(*plan, id, carried, error);
}

}  // namespace

ToggleResult ChangeToggle(ToggleId id, ChangeMode mode, FileServices& services) {
  return ChangeOne(id, mode, nullptr, services);
}

ToggleResult ChangeToggle(ToggleId id, ChangeMode mode, const GameFolder& folder,
                          FileServices& services) {
  return ChangeOne(id, mode, &folder, services);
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
    case ActionOutcome::UnknownVersion:
      dialog.ShowMessage(MessageText(MessageId::UnknownVersion));
      return false;
  }
  return false;
}
