#include "patch/toggle_probe.h"

#include "patch/def_layout.h"
#include "patch/def_lock.h"
#include "patch/def_path.h"
#include "patch/def_text.h"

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

// The status of a value found, classified by the layout that the row's place chose.
ToggleStatus FoundStatus(const DefText& text, const RowValue& row) {
  ToggleStatus status;
  status.outcome = ProbeOutcome::Found;
  status.layout = row.layout;
  status.value = ExtractValue(text, *row.span);
  status.valueBytes = ValueBytes(*row.span);
  status.valueCut = IsCutValue(*row.span);
  status.state = status.valueCut ? ToggleState::Other : ClassifyValue(*row.layout, status.value);
  return status;
}

// The read itself, once the caller holds the row's writer lock.
ToggleStatus ReadLockedStatus(const RowPlace& place, FileServices& services, DefOpenMode mode) {
  ToggleStatus status;
  DefText text;
  switch (OpenDefText(place.files.defPathW, &text, services, mode)) {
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
  const RowValue row = LocateRow(text, place, services);
  if (row.span) status = FoundStatus(text, row);
  ReleaseDefText(&text);
  return status;
}

}  // namespace

ToggleStatus ReadToggleStatus(ToggleId id, FileServices& services) {
  const RowPlace catalogued = PlaceRow(id, ReadGameVersion(services), services);
  // The lock and the read are the link's target's, as a change's are.
  const DefPaths paths = ResolveDefFiles(catalogued.files, services);
  if (paths.brokenLink()) {
    ToggleStatus status;
    status.outcome = ProbeOutcome::BrokenLink;
    return status;
  }
  const RowPlace place = AtTarget(catalogued, paths);
  // Under the lock too: a reader holding the file would make a change in progress fail its open.
  // A lock that cannot be had at all keeps writers out, not readers: the read goes on.
  const DefWriterLock lock(place.files.defPathW, place.files.tempPathW, services);
  if (!lock.held() && !lock.failed()) {
    ToggleStatus status;
    status.outcome =
        lock.status() == LockStatus::Missing ? ProbeOutcome::FileMissing : ProbeOutcome::OpenFailed;
    return status;
  }
  return ReadLockedStatus(place, services, DefOpenMode::Exclusive);
}

RowRefresh RefreshToggle(ToggleId id, std::uint32_t lockWaitMs, FileServices& services) {
  const DefToggle& toggle = ToggleOf(id);
  RowRefresh refresh;
  const RowPlace catalogued = PlaceRow(id, ReadGameVersion(services), services);
  const DefPaths paths = ResolveDefFiles(catalogued.files, services);
  if (paths.brokenLink()) {
    refresh.outcome = RefreshOutcome::BrokenLink;
    refresh.text = MessageText(MessageId::BrokenLinkLabel);
    return refresh;
  }
  const RowPlace place = AtTarget(catalogued, paths);
  const DefWriterLock lock(place.files.defPathW, place.files.tempPathW, services, lockWaitMs);
  if (lock.status() == LockStatus::Busy) {
    refresh.outcome = RefreshOutcome::Busy;
    return refresh;
  }
  if (lock.status() == LockStatus::Missing) return refresh;
  // Read into memory and let go at once: the refresh follows another program's change, and that
  // program, or the game, may truncate, delete or replace the file again right away, which a
  // mapping or an open handle would make fail.
  DefText text;
  switch (LoadDefText(place.files.defPathW, &text, services)) {
    case DefLoadResult::Loaded:
      break;
    case DefLoadResult::FileMissing:
      return refresh;
    case DefLoadResult::OpenFailed:
      refresh.outcome = RefreshOutcome::Unopenable;
      return refresh;
    case DefLoadResult::Empty:
    case DefLoadResult::ReadFailed:
      // Most often a writer between its truncation and its write: asked again shortly.
      refresh.outcome = RefreshOutcome::Transient;
      return refresh;
  }
  refresh.outcome = RefreshOutcome::Show;
  const RowValue row = LocateRow(text, place, services);
  if (!row.span) {
    refresh.text = MessageText(MessageId::StatusNotFound);
    return refresh;
  }
  refresh.found = true;
  const ToggleStatus status = FoundStatus(text, row);
  refresh.text = StatusText(toggle, status.state, status.value, status.valueCut);
  return refresh;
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
    case ProbeOutcome::BrokenLink:
      if (checksFolder) {
        dialog.ShowMessage(MessageText(MessageId::BrokenLink));
        dialog.CancelDialog();
      } else {
        dialog.SetStatusText(toggle.statusId, MessageText(MessageId::BrokenLinkLabel));
      }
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
