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

// How the status read holds the file: mapped (as a probe does), or read into memory and let go
// at once (as a refresh does, which follows another program that may change it again at once).
enum class ReadWay { Map, Load };

struct RowRead {
  ToggleStatus status;
  bool halfWritten = false;  // empty, or not read whole: most often a writer in mid-change
};

// The one status pipeline of the probe and the refresh: lock, open, locate, classify.
RowRead ReadRow(const RowPlace& catalogued, std::uint32_t lockWaitMs, ReadWay way, DefOpenMode mode,
                FileServices& services) {
  RowRead read;
  ToggleStatus& status = read.status;
  if (catalogued.busy) {
    status.outcome = ProbeOutcome::Busy;
    return read;
  }
  // The lock and the read are the link's target's, as a change's are. Each step starts with an
  // empty error record, so that a failure carries its own cause and never an earlier one.
  services.ClearLastError();
  const DefPaths paths = ResolveDefFiles(catalogued.files, services);
  if (paths.brokenLink()) {
    status.outcome = ProbeOutcome::BrokenLink;
    status.error = services.LastError();
    return read;
  }
  const RowPlace place = AtTarget(catalogued, paths);
  // Under the lock too: a reader holding the file would make a change in progress fail its open.
  // A lock that cannot be had at all keeps writers out, not readers: the read goes on.
  services.ClearLastError();
  const DefWriterLock lock(place.files.defPathW, place.files.tempPathW, services, lockWaitMs);
  if (!lock.held() && !lock.failed()) {
    status.outcome =
        lock.status() == LockStatus::Missing ? ProbeOutcome::FileMissing : ProbeOutcome::Busy;
    status.error = services.LastError();
    return read;
  }
  services.ClearLastError();
  DefText text;
  if (way == ReadWay::Map) {
    const DefOpenResult opened = OpenDefText(place.files.defPathW, &text, services, mode);
    if (opened != DefOpenResult::Opened) status.error = services.LastError();
    switch (opened) {
      case DefOpenResult::Opened:
        break;
      case DefOpenResult::FileMissing:
        status.outcome = ProbeOutcome::FileMissing;
        return read;
      case DefOpenResult::OpenFailed:
        status.outcome = ProbeOutcome::OpenFailed;
        return read;
      case DefOpenResult::MapFailed:
        status.outcome = ProbeOutcome::NotFound;
        return read;
    }
  } else {
    const DefLoadResult loaded = LoadDefText(place.files.defPathW, &text, services);
    if (loaded != DefLoadResult::Loaded) status.error = services.LastError();
    switch (loaded) {
      case DefLoadResult::Loaded:
        break;
      case DefLoadResult::FileMissing:
        status.outcome = ProbeOutcome::FileMissing;
        return read;
      case DefLoadResult::OpenFailed:
        status.outcome = ProbeOutcome::OpenFailed;
        return read;
      case DefLoadResult::Empty:
      case DefLoadResult::ReadFailed:
        status.outcome = ProbeOutcome::NotFound;
        read.halfWritten = true;
        return read;
    }
  }
  const RowValue row = LocateRow(text, place);
  if (row.span) status = FoundStatus(text, row);
  ReleaseDefText(&text);
  return read;
}

// The folder as the caller decided it, when it was decided for the row.
RowPlace PlaceFor(ToggleId id, const GameFolder& folder, FileServices& services,
                  std::uint32_t waitMs) {
  if (folder.Decided(id)) return folder.PlaceOf(id);
  const ToggleId row[] = {id};
  return DecideGameFolder(row, services, waitMs).PlaceOf(id);
}

GameFolder DecideFor(ToggleId id, FileServices& services, std::uint32_t waitMs) {
  const ToggleId row[] = {id};
  return DecideGameFolder(row, services, waitMs);
}

}  // namespace

ToggleStatus ReadToggleStatus(ToggleId id, FileServices& services) {
  return ReadToggleStatus(id, DecideFor(id, services, kWriterWaitMs), services);
}

ToggleStatus ReadToggleStatus(ToggleId id, const GameFolder& folder, FileServices& services,
                              DefOpenMode mode) {
  return ReadRow(PlaceFor(id, folder, services, kWriterWaitMs), kWriterWaitMs, ReadWay::Map, mode,
                 services)
      .status;
}

RowRefresh RefreshToggle(ToggleId id, std::uint32_t lockWaitMs, FileServices& services) {
  return RefreshToggle(id, lockWaitMs, DecideFor(id, services, lockWaitMs), services);
}

RowRefresh RefreshToggle(ToggleId id, std::uint32_t lockWaitMs, const GameFolder& folder,
                         FileServices& services) {
  const RowRead read = ReadRow(PlaceFor(id, folder, services, lockWaitMs), lockWaitMs,
                               ReadWay::Load, DefOpenMode::Shared, services);
  const ToggleStatus& status = read.status;
  RowRefresh refresh;
  switch (status.outcome) {
    case ProbeOutcome::Found:
      refresh.outcome = RefreshOutcome::Show;
      refresh.found = true;
      refresh.text = StatusText(ToggleOf(id), status.state, status.value, status.valueCut);
      break;
    case ProbeOutcome::NotFound:
      refresh.outcome = read.halfWritten ? RefreshOutcome::Transient : RefreshOutcome::Show;
      if (!read.halfWritten) refresh.text = MessageText(MessageId::StatusNotFound);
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
  return ProbeToggle(dialog, id, DecideFor(id, services, kWriterWaitMs), services);
}

ProbeOutcome ProbeToggle(DialogServices& dialog, ToggleId id, const GameFolder& folder,
                         FileServices& services) {
  const DefToggle& toggle = ToggleOf(id);
  const ToggleStatus status = ReadToggleStatus(id, folder, services);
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
