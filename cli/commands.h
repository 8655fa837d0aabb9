// The commands that work on the game, each once the game folder is found and decided.
#pragma once

#include <ostream>
#include <vector>

#include "os/file_services.h"
#include "patch/def_toggle.h"
#include "patch/toggle_action.h"

namespace cli {

struct Arguments;
class Report;
class Rows;
class Words;

// What a command works with: the words given, its lines on stderr (none with no game folder), the
// rows of its plan, each once in the order named, and the report they go to.
struct CommandRun {
  const Arguments& parsed;
  const Words& words;
  std::ostream& err;
  FileServices& services;
  Rows& rows;
  const std::vector<ToggleId>& named;
  Report& report;
};

// What the command's plan is made for (status plans a flip, to say what a toggle would meet).
ChangeMode PlannedMode(const Arguments& parsed);

// Every row, or the rows named; changes nothing.
void RunStatus(CommandRun& run);
// toggle and set: all or nothing; one refusal of the plan, and no file is written.
void RunChange(CommandRun& run);
// Every row that is not normal back to normal, file by file.
void RunReset(CommandRun& run);
// A change with no game folder: each row as its plan found it, and nothing written, whatever
// files happen to be reachable from here.
void RunWithoutGame(CommandRun& run);

}  // namespace cli
