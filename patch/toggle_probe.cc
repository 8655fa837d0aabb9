#include "patch/toggle_probe.h"

#include "patch/def_layout.h"
#include "patch/def_plan.h"
#include "patch/def_text.h"

namespace {

// What one row's plan says of its value.
ToggleStatus StatusOf(const RowPlan& row) {
  ToggleStatus status;
  status.error = row.error;
  if (row.read) {
    status.outcome = ProbeOutcome::Found;
    status.state = row.state;
    status.layout = row.layout;
    status.value = row.value;
    status.valueBytes = row.valueBytes;
    status.valueCut = row.valueCut;
    status.error = {};
    return status;
  }
  switch (row.refusal) {
    case Refusal::FileMissing:
      status.outcome = ProbeOutcome::FileMissing;
      break;
    case Refusal::Unopenable:
    case Refusal::Unresolvable:
    case Refusal::ReadFailed:
    case Refusal::EraReadFailed:
      status.outcome = ProbeOutcome::OpenFailed;
      break;
    case Refusal::LockBusy:
    case Refusal::EraBusy:
      status.outcome = ProbeOutcome::Busy;
      break;
    case Refusal::BrokenLink:
      status.outcome = ProbeOutcome::BrokenLink;
      break;
    default:
      status.outcome = ProbeOutcome::NotFound;
      break;
  }
  return status;
}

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
  return StatusOf(PlanRow(id, nullptr, PlanHold::Exclusive, kWriterWaitMs, services)->row(id));
}

ToggleStatus ReadToggleStatus(ToggleId id, const GameFolder& folder, FileServices& services,
                              DefOpenMode mode) {
  const PlanHold hold = mode == DefOpenMode::Shared ? PlanHold::Look : PlanHold::Exclusive;
  return StatusOf(PlanRow(id, &folder, hold, kWriterWaitMs, services)->row(id));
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
  const ToggleStatus status = StatusOf(row);
  RowRefresh refresh;
  refresh.eraUnreadable = id == ToggleId::SteelFlammability &&
                          plan.folder().PlaceOf(id).eraUnknown &&
                          plan.folder().plantsEra.gap == EraGap::Unreadable;
  switch (status.outcome) {
    case ProbeOutcome::Found:
      refresh.outcome = RefreshOutcome::Show;
      refresh.found = true;
      refresh.text = StatusText(ToggleOf(id), status.state, status.value, status.valueCut);
      break;
    case ProbeOutcome::NotFound:
      refresh.outcome =
          row.refusal == Refusal::HalfWritten ? RefreshOutcome::Transient : RefreshOutcome::Show;
      if (refresh.outcome == RefreshOutcome::Show) {
        refresh.text = MessageText(MessageId::StatusNotFound);
      }
      break;
    case ProbeOutcome::FileMissing:
      refresh.outcome = RefreshOutcome::Missing;
      refresh.text = FailureStatusText(status.outcome);
      break;
    case ProbeOutcome::OpenFailed:
      refresh.outcome = RefreshOutcome::Unopenable;
      refresh.text = FailureStatusText(status.outcome);
      break;
    case ProbeOutcome::Busy:
      refresh.outcome = RefreshOutcome::Busy;
      break;
    case ProbeOutcome::BrokenLink:
      refresh.outcome = RefreshOutcome::BrokenLink;
      refresh.text = MessageText(MessageId::BrokenLinkLabel);
      break;
  }
  return refresh;
}

std::u16string_view FailureStatusText(ProbeOutcome outcome) {
  return Text(outcome == ProbeOutcome::FileMissing ? TextId::MissingFileStatus
                                                   : TextId::UnopenableStatus);
}

std::u16string StatusText(const DefToggle& toggle, ToggleState state, std::u16string_view value,
                          bool valueCut) {
  switch (state) {
    case ToggleState::Normal:
      return std::u16string(g_texts[kNormalText]);
    case ToggleState::Modified:
      return std::u16string(g_texts[toggle.modifiedText]);
    case ToggleState::Other:
      break;
  }
  std::u16string text(value);
  if (valueCut) text += u'\u2026';
  return text;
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
  const ToggleStatus status = StatusOf(plan.row(id));
  switch (status.outcome) {
    case ProbeOutcome::Found:
      dialog.SetStatusText(toggle.statusId,
                           StatusText(toggle, status.state, status.value, status.valueCut));
      break;
    case ProbeOutcome::NotFound:
      dialog.SetStatusText(toggle.statusId, MessageText(MessageId::StatusNotFound));
      break;
    case ProbeOutcome::BrokenLink:
      if (id == ToggleId::StrawberryHarvest) {
        dialog.ShowMessage(MessageText(MessageId::BrokenLink));
        dialog.CancelDialog();
      } else {
        dialog.SetStatusText(toggle.statusId, MessageText(MessageId::BrokenLinkLabel));
      }
      break;
    case ProbeOutcome::FileMissing:
    case ProbeOutcome::OpenFailed:
    case ProbeOutcome::Busy:
      // Row 0's file tells whether the tool stands in the game's folder at all.
      if (id == ToggleId::StrawberryHarvest) {
        dialog.ShowMessage(MessageText(status.outcome == ProbeOutcome::FileMissing
                                           ? MessageId::FileMissing
                                           : MessageId::OpenFailed));
        dialog.CancelDialog();
      } else {
        dialog.SetStatusText(toggle.statusId, FailureStatusText(status.outcome));
      }
      break;
  }
  return status.outcome;
}
