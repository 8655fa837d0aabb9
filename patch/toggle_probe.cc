/*
 * Turns plans into what the dialog and other callers learn about a row. Each function given a
 * toggle id without a plan has PlanRow plan that single row, then passes the result to StatusOf,
 * RefreshOf or ShowProbe, which work from the plan alone. The callers differ mainly in the hold
 * they ask for and how long they wait for the lock. A value that was read takes precedence over
 * the plan's outcome for the row, which counts only for wording and retries.
 */
#include "patch/toggle_probe.h"

#include "patch/def_layout.h"
#include "patch/def_plan.h"
#include "patch/def_text.h"

namespace {

// What one row's plan says of its value.
ToggleStatus StatusOf(const OperationPlan& plan, ToggleId id) {
  const RowPlan& row = plan.row(id);
  ToggleStatus status;
  status.outcome = EntryOf(OutcomeOf(plan, id)).probe;
  status.error = row.error;
  if (row.read) {
    status.outcome = ProbeOutcome::Found;
    status.state = row.state;
    status.layout = row.layout;
    status.value = row.value;
    status.valueBytes = row.valueBytes;
    status.valueCut = row.valueCut;
    // Drops the error copied above, so a Found status carries none even where the plan's row holds
    // one.
    status.error = {};
  }
  return status;
}

// A null `folder` leaves the plan to decide the game folder itself. The caller owns the plan and
// must ask it about this same `id`, the only row requested.
std::unique_ptr<OperationPlan> PlanRow(ToggleId id, const GameFolder* folder, PlanHold hold,
                                       std::uint32_t lockWaitMs, FileServices& services) {
  PlanOptions options;
  options.hold = hold;
  options.lockWaitMs = lockWaitMs;
  options.folder = folder;
  const ToggleId rows[] = {id};
  return MakePlan(rows, options, services);
}

}  // namespace

ToggleStatus ReadToggleStatus(ToggleId id, FileServices& services) {
  // The plan is a temporary that lives until the end of this statement, so StatusOf can still copy
  // the row's value out of it.
  return StatusOf(*PlanRow(id, nullptr, PlanHold::Exclusive, kWriterWaitMs, services), id);
}

ToggleStatus ReadToggleStatus(ToggleId id, const GameFolder& folder, FileServices& services,
                              DefOpenMode mode) {
  const PlanHold hold = mode == DefOpenMode::Shared ? PlanHold::Look : PlanHold::Exclusive;
  return StatusOf(*PlanRow(id, &folder, hold, kWriterWaitMs, services), id);
}

RowRefresh RefreshToggle(ToggleId id, std::uint32_t lockWaitMs, FileServices& services) {
  return RefreshOf(*PlanRow(id, nullptr, PlanHold::Load, lockWaitMs, services), id);
}

RowRefresh RefreshToggle(ToggleId id, std::uint32_t lockWaitMs, const GameFolder& folder,
                         FileServices& services) {
  return RefreshOf(*PlanRow(id, &folder, PlanHold::Load, lockWaitMs, services), id);
}

RowRefresh RefreshOf(const OperationPlan& plan, ToggleId id) {
  const RowPlan& row = plan.row(id);
  const RowOutcomeEntry& entry = EntryOf(OutcomeOf(plan, id));
  RowRefresh refresh;
  // Set before the early return below, so a row that shows its value can still ask to be read
  // again.
  refresh.again = entry.again;
  // A plants file that cannot be read tells steel no era: its becoming readable is no change the
  // watch sees, so the row is asked again as an unopenable one is.
  refresh.eraUnreadable = id == ToggleId::SteelFlammability &&
                          plan.folder().PlaceOf(id).eraUnknown &&
                          plan.folder().plantsEra.gap == EraGap::Unreadable;
  // Overrides the table's answer even when steel's value was read: the result is then Show, with
  // text, and EverySecond.
  if (refresh.eraUnreadable) refresh.again = AskAgain::EverySecond;
  if (row.read) {
    refresh.outcome = RefreshOutcome::Show;
    refresh.found = true;
    refresh.text = StatusText(ToggleOf(id), row.state, row.value, row.valueCut);
    return refresh;
  }
  refresh.outcome = entry.refresh;
  // Busy and Transient leave `text` empty even if the entry has a label, so a caller must look at
  // `outcome` before using the text.
  if (entry.label && entry.refresh != RefreshOutcome::Busy &&
      entry.refresh != RefreshOutcome::Transient) {
    refresh.text = Text(*entry.label);
  }
  return refresh;
}

ProbeOutcome ProbeToggle(DialogServices& dialog, ToggleId id, FileServices& services) {
  return ShowProbe(dialog, *PlanRow(id, nullptr, PlanHold::Exclusive, kWriterWaitMs, services), id);
}

ProbeOutcome ProbeToggle(DialogServices& dialog, ToggleId id, const GameFolder& folder,
                         FileServices& services) {
  return ShowProbe(dialog, *PlanRow(id, &folder, PlanHold::Exclusive, kWriterWaitMs, services), id);
}

ProbeOutcome ShowProbe(DialogServices& dialog, const OperationPlan& plan, ToggleId id) {
  const DefToggle& toggle = ToggleOf(id);
  const ToggleStatus status = StatusOf(plan, id);
  if (status.outcome == ProbeOutcome::Found) {
    dialog.SetStatusText(toggle.statusId,
                         StatusText(toggle, status.state, status.value, status.valueCut));
    return status.outcome;
  }
  const RowOutcomeEntry& entry = EntryOf(OutcomeOf(plan, id));
  // Row 0's file tells whether the tool stands in the game's folder at all.
  if (id == ToggleId::StrawberryHarvest && entry.endsStart) {
    // Entries with `endsStart` must have a message, since it is dereferenced without a check.
    dialog.ShowMessage(MessageText(*entry.message));
    dialog.CancelDialog();
  } else {
    // Any other outcome that gets here needs a label for the same reason.
    dialog.SetStatusText(toggle.statusId, Text(*entry.label));
  }
  return status.outcome;
}
