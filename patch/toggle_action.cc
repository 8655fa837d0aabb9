/*
 * Changes one toggle's value by planning the edit, carrying it out and reporting what came of it.
 * Both ChangeToggle forms go through ChangeOne, which makes a one-row plan under an exclusive
 * hold, and ResultOf turns plan and write into a ToggleResult. ApplyToggle asks for a flip and
 * shows that result as a label or a message.
 */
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
  // The row's own refusal outranks the file's lock status, so these follow the copy above.
  if (row.refusal == Refusal::LockTaken) result.lock = LockStatus::Taken;
  if (row.refusal == Refusal::LockUnmakeable) result.lock = LockStatus::Failed;
  result.row = OutcomeOf(plan, id);
  // A row with nothing to change passes even when carried is Unchanged; one with a change needs
  // Written.
  if (!row.refused() && row.changes && carried != CarryResult::Written) {
    result.row = RowOutcome::WriteFailed;
  }
  result.outcome = EntryOf(result.row).action;
  if (result.row == RowOutcome::WriteFailed) result.error = error;
  if (result.row != RowOutcome::Read) return result;
  result.written = row.written;
  // Here the table's outcome is replaced, and valueWritten stays empty because no new value went
  // out.
  if (!row.changes) {
    result.outcome = row.written == ToggleState::Normal ? ActionOutcome::LeftNormal
                                                        : ActionOutcome::LeftModified;
    return result;
  }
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
  // A refused plan is never carried out; carried then stays Unchanged and ResultOf reports the
  // refusal.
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
  if (result.row == RowOutcome::Read) {
    dialog.SetStatusText(toggle.statusId, StatusText(toggle, result.written, {}));
    return result.outcome == ActionOutcome::Written;
  }
  // Every outcome but Read must have a message in its table entry, since it is dereferenced
  // unchecked.
  dialog.ShowMessage(MessageText(*EntryOf(result.row).message));
  return false;
}
