// Classifying a toggle's value and reading each row's status at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "os/file_services.h"
#include "patch/def_plan.h"
#include "patch/def_text.h"
#include "patch/def_toggle.h"
#include "patch/dialog_services.h"
#include "patch/game_folder.h"
#include "patch/row_outcome.h"

struct ToggleStatus {
  ProbeOutcome outcome = ProbeOutcome::NotFound;
  ToggleState state = ToggleState::Other;  // meaningful when outcome is Found
  // The values `state` is taken against, when Found; none for steel whose era nothing tells.
  const DefLayout* layout = nullptr;
  std::u16string value;         // the value as read, when outcome is Found
  std::int32_t valueBytes = 0;  // the whole value's length in the file
  bool valueCut = false;        // `value` is only its beginning (always Other)
  OsError error;  // what the services met in the step that failed; None when they said nothing
};

// Reads a row's value without changing anything; every handle is released before it returns.
// Under the row's writer lock, waiting for it up to kWriterWaitMs; the file is mapped as `mode`
// says (Shared: read shared where the exclusive open is refused). The first form decides the game
// folder for the row.
ToggleStatus ReadToggleStatus(ToggleId id, FileServices& services = SystemFileServices());
ToggleStatus ReadToggleStatus(ToggleId id, const GameFolder& folder,
                              FileServices& services = SystemFileServices(),
                              DefOpenMode mode = DefOpenMode::Exclusive);

// A row's label brought up to date while the dialog is open, after another program changed its
// file (RefreshOutcome). Never a message.
struct RowRefresh {
  RefreshOutcome outcome = RefreshOutcome::Missing;
  std::u16string text;  // when outcome is Show, Missing or Unopenable
  bool found = false;   // when outcome is Show: the text is a value's, not "not found"
  AskAgain again = AskAgain::Never;
  // The file that tells the row's era (steel's plants file) cannot be read: its becoming readable
  // is no change a watch sees, so the row is asked again as an unopenable one is.
  bool eraUnreadable = false;
};

// Reads the row as the start-up probe does, but waits at most `lockWaitMs` for another writer,
// so that the dialog's thread is never held up for long, and reads the file into memory, shared
// with every other program, closing it before it looks at the bytes. The first form decides the
// game folder for the row with the same wait.
RowRefresh RefreshToggle(ToggleId id, std::uint32_t lockWaitMs,
                         FileServices& services = SystemFileServices());
RowRefresh RefreshToggle(ToggleId id, std::uint32_t lockWaitMs, const GameFolder& folder,
                         FileServices& services = SystemFileServices());

// The refresh of row `id` as `plan` (made with PlanHold::Load) found it.
RowRefresh RefreshOf(const OperationPlan& plan, ToggleId id);

// The start-up probe of one row: sets its label, and for row 0 reports a missing or unopenable
// file and ends the dialog (the tool does not stand in the game's folder); the other rows say so
// in their label. Returns what the probe found.
ProbeOutcome ProbeToggle(DialogServices& dialog, ToggleId id,
                         FileServices& services = SystemFileServices());
ProbeOutcome ProbeToggle(DialogServices& dialog, ToggleId id, const GameFolder& folder,
                         FileServices& services = SystemFileServices());
// The probe of row `id` as the start's one plan of every row (PlanHold::Exclusive) found it.
ProbeOutcome ShowProbe(DialogServices& dialog, const OperationPlan& plan, ToggleId id);
