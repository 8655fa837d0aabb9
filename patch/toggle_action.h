// A press on a row's button: flip the toggle's value in its definitions file.
#pragma once

#include <string>
#include <string_view>

#include "os/file_services.h"
#include "patch/def_plan.h"
#include "patch/def_toggle.h"
#include "patch/dialog_services.h"
#include "patch/game_folder.h"
#include "patch/row_outcome.h"
#include "patch/toggle_probe.h"

// What a press came to: its outcome as the table of outcomes names it (RowOutcome), and the
// press's own word for it (ActionOutcome: LockFailed, the lock cannot be had at all; Busy, another
// writer or program kept the file for the whole wait; OtherNames and UnknownVersion, the value was
// read and nothing written).
struct ToggleResult {
  RowOutcome row = RowOutcome::NotFound;
  ActionOutcome outcome = ActionOutcome::NotFound;
  ToggleState before = ToggleState::Other;    // when a value was found
  std::u16string valueBefore;                 // when a value was found
  ToggleState written = ToggleState::Normal;  // Normal or Modified, when Written or Left...
  std::string_view valueWritten;              // when outcome is Written
  const DefLayout* layout = nullptr;          // the values decided on, when a value was found
  LockStatus lock = LockStatus::Held;         // the lock's status, when it was not held
  OsError error;  // what the services met in the step that failed; None when they said nothing
};

// Reads the row's value afresh, decides, splices and replaces the file. Nothing is shown. The
// first form decides the game folder for the row; the second takes the operation's.
ToggleResult ChangeToggle(ToggleId id, ChangeMode mode,
                          FileServices& services = SystemFileServices());
ToggleResult ChangeToggle(ToggleId id, ChangeMode mode, const GameFolder& folder,
                          FileServices& services = SystemFileServices());

// What the change of row `id` in `plan` came to, once carried out (`carried`, with the write's
// `error`) or refused.
ToggleResult ResultOf(const OperationPlan& plan, ToggleId id, CarryResult carried,
                      const OsError& error);

// The button press: flips the row and sets its label, or shows why nothing changed. True when it
// changed the file.
bool ApplyToggle(DialogServices& dialog, ToggleId id,
                 FileServices& services = SystemFileServices());
