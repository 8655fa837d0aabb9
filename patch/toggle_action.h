// A press on a row's button: flip the toggle's value in its definitions file.
#pragma once

#include <string>
#include <string_view>

#include "os/file_services.h"
#include "patch/def_plan.h"
#include "patch/def_toggle.h"
#include "patch/dialog_services.h"
#include "patch/game_folder.h"
#include "patch/toggle_probe.h"

// LockFailed: the writer lock cannot be had at all (its name is another program's, or it cannot
// be made): nothing is written, and the dialog says the file cannot be opened. Busy: another
// writer kept the lock, or another program the file that the game folder is told by, for the
// whole wait; the dialog says the same. BrokenLink: the file is a symbolic link that leads nowhere
// or in a loop, and nothing is read or created.
// OtherNames: the file has other hard links, which would keep the old content; the value was
// read (`valueBefore`) and nothing is written. UnknownVersion: what the change writes differs by
// the game's version, and neither Version.txt nor the files tell it; nothing is written.
enum class ActionOutcome {
  Written,
  LeftNormal,
  LeftModified,
  FileMissing,
  OpenFailed,
  NotFound,
  WriteFailed,
  LockFailed,
  Busy,
  BrokenLink,
  OtherNames,
  UnknownVersion,
};

struct ToggleResult {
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
