/*
 * Carries out each command as a pass over the rows named, sending row lines to the report and
 * notices to the error stream, which is flushed after them. PlannedMode gives the mode the plan is
 * made for; one Run function then works on that plan through the shared CommandRun. RunChange
 * alone looks for a refusal among the rows before it changes any.
 */
#include "cli/commands.h"

#include "cli/arguments.h"
#include "cli/report.h"
#include "cli/rows.h"
#include "cli/shown.h"
#include "patch/former_temp.h"

namespace cli {

// parsed.command must hold a value here. Set with any target but Modified plans the same as a
// reset.
ChangeMode PlannedMode(const Arguments& parsed) {
  switch (*parsed.command) {
    case Command::Toggle:
      return ChangeMode::Flip;
    case Command::Reset:
      return ChangeMode::ResetToNormal;
    case Command::Set:
      return parsed.target == ToggleState::Modified ? ChangeMode::SetModified
                                                    : ChangeMode::ResetToNormal;
    case Command::Status:
    case Command::Help:
      break;
  }
  return ChangeMode::Flip;
}

void RunStatus(CommandRun& run) {
  for (const ToggleId id : run.named) run.report.Add(run.rows.Status(id));
  run.rows.Release();
  // Removed only by a press, and only when it is our leftover: anything else is someone's.
  for (const std::u16string_view name : ForeignFormerXmlFiles(run.services)) {
    run.err << Prefix() << run.words(CliTextId::ForeignFormer, ShownPath(name)) << '\n';
  }
  run.err.flush();
}

void RunChange(CommandRun& run) {
  // Must come before ChangeAll: one refused row among three stops the other two as well, and only
  // the refused one gets a line.
  if (run.rows.refused()) {
    for (const ToggleId id : run.named) {
      if (run.rows.IsRefused(id)) run.report.Add(run.rows.RefusedLine(id));
    }
    run.err << Prefix() << run.words(CliTextId::NothingChanged) << '\n';
    run.err.flush();
    return;
  }
  run.rows.ChangeAll();
  for (const ToggleId id : run.named) {
    if (const auto line = run.rows.Change(id, true)) run.report.Add(*line);
  }
  if (const auto outcome = run.rows.Outcome()) {
    run.err << Prefix() << run.words(*outcome) << '\n';
    run.err.flush();
  }
}

void RunReset(CommandRun& run) {
  // File by file: each file whose plan holds is reset, the others reported.
  bool any = false;
  for (const ToggleId id : run.named) {
    if (const auto line = run.rows.Change(id, false)) {
      run.report.Add(*line);
      any = true;
    }
  }
  if (!any) {
    run.err << Prefix() << run.words(CliTextId::NothingToReset) << '\n';
    run.err.flush();
  }
}

void RunWithoutGame(CommandRun& run) {
  for (const ToggleId id : run.named) run.report.Add(run.rows.RefusedLine(id));
}

}  // namespace cli
