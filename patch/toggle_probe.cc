#include "patch/toggle_probe.h"

#include "patch/def_lock.h"
#include "patch/def_text.h"

ToggleState ClassifyValue(const DefToggle& toggle, std::u16string_view value) {
  if (value == toggle.normalValueW) return ToggleState::Normal;
  if (value == toggle.modifiedValueW) return ToggleState::Modified;
  return ToggleState::Other;
}

ToggleStatus ReadToggleStatus(ToggleId id, FileServices& services) {
  const DefToggle& toggle = ToggleOf(id);
  ToggleStatus status;
  // Under the lock too: a reader holding the file would make a change in progress fail its open.
  const DefWriterLock lock(toggle, services);
  if (!lock.held()) {
    status.outcome =
        lock.status() == LockStatus::Missing ? ProbeOutcome::FileMissing : ProbeOutcome::OpenFailed;
    return status;
  }
  DefText text;
  switch (OpenDefText(toggle.defPathW, &text, services)) {
    case DefOpenResult::Opened:
      break;
    case DefOpenResult::FileMissing:
      status.outcome = ProbeOutcome::FileMissing;
      return status;
    case DefOpenResult::OpenFailed:
      status.outcome = ProbeOutcome::OpenFailed;
      return status;
    case DefOpenResult::MapFailed:
      status.outcome = ProbeOutcome::NotFound;
      return status;
  }
  const auto span = LocateValue(text, toggle);
  if (span) {
    status.outcome = ProbeOutcome::Found;
    status.value = ExtractValue(text, *span);
    status.valueBytes = ValueBytes(*span);
    status.valueCut = IsCutValue(*span);
    status.state = status.valueCut ? ToggleState::Other : ClassifyValue(toggle, status.value);
  }
  ReleaseDefText(&text);
  return status;
}

std::u16string StatusText(const DefToggle& toggle, ToggleState state, std::u16string_view value,
                          bool valueCut) {
  switch (state) {
    case ToggleState::Normal:
      return g_texts[kNormalText];
    case ToggleState::Modified:
      return g_texts[toggle.modifiedText];
    case ToggleState::Other:
      break;
  }
  std::u16string text(value);
  if (valueCut) text += u'\u2026';
  return text;
}

void ProbeToggle(DialogServices& dialog, ToggleId id, FileServices& services) {
  const DefToggle& toggle = ToggleOf(id);
  const ToggleStatus status = ReadToggleStatus(id, services);
  const bool checksFolder = id == ToggleId::StrawberryHarvest;
  switch (status.outcome) {
    case ProbeOutcome::Found:
      dialog.SetStatusText(toggle.statusId,
                           StatusText(toggle, status.state, status.value, status.valueCut));
      return;
    case ProbeOutcome::NotFound:
      dialog.SetStatusText(toggle.statusId, MessageText(MessageId::StatusNotFound));
      return;
    case ProbeOutcome::FileMissing:
    case ProbeOutcome::OpenFailed:
      if (checksFolder) {
        dialog.ShowMessage(MessageText(status.outcome == ProbeOutcome::FileMissing
                                           ? MessageId::FileMissing
                                           : MessageId::OpenFailed));
        dialog.CancelDialog();
      }
      return;
  }
}
