#include "cli/commands.h"

#include <set>

#include "cli/arguments.h"
#include "cli/report.h"
#include "cli/rows.h"
#include "cli/shown.h"
#include "patch/former_temp.h"
#include "patch/game_folder.h"

namespace cli {

// An interrupted change (a kill, a power cut) can leave a temporary file that the game would read
// as one more definitions file. Taking a row's lock removes its leftover, so status and reset,
// which take every row's, clean them all; toggle and set, given some rows only, sweep.

void RunStatus(CommandRun& run) {
  if (run.parsed.rows.empty()) {
    for (const ToggleId id : kAllToggles) run.report.Add(run.rows.Status(id));
  } else {
    RemoveLeftoverTemps(run.services);
    for (const ToggleId id : run.parsed.rows) run.report.Add(run.rows.Status(id));
  }
  // Removed only by a press, and only when it is our leftover: anything else is someone's.
  for (const std::u16string_view name : ForeignFormerXmlFiles(run.services)) {
    run.err << "quillet: " << run.words(CliTextId::ForeignFormer, ShownPath(name)) << '\n';
  }
  run.err.flush();
}

void RunChange(CommandRun& run) {
  RemoveLeftoverTemps(run.services);
  // Every row named is checked first: the common failures leave nothing half done.
  bool checked = true;
  std::set<ToggleId> seen;
  for (const ToggleId id : run.parsed.rows) {
    if (!seen.insert(id).second) continue;
    if (const auto failure = run.rows.Check(id)) {
      run.report.Add(*failure);
      checked = false;
    }
  }
  if (!checked) {
    run.err << "quillet: " << run.words(CliTextId::NothingChanged) << '\n';
    run.err.flush();
    return;
  }
  const ChangeMode mode = run.parsed.command == Command::Toggle        ? ChangeMode::Flip
                          : run.parsed.target == ToggleState::Modified ? ChangeMode::SetModified
                                                                       : ChangeMode::ResetToNormal;
  for (const ToggleId id : run.parsed.rows) {
    if (const auto line = run.rows.Change(id, mode, true)) run.report.Add(*line);
  }
}

void RunReset(CommandRun& run) {
  bool any = false;
  for (const ToggleId id : kAllToggles) {
    if (const auto line = run.rows.Change(id, ChangeMode::ResetToNormal)) {
      run.report.Add(*line);
      any = true;
    }
  }
  if (!any) {
    run.err << "quillet: " << run.words(CliTextId::NothingToReset) << '\n';
    run.err.flush();
  }
}

}  // namespace cli
