// The commands that work on the game, each once the game folder is found and decided.
#pragma once

#include <ostream>

#include "os/file_services.h"

namespace cli {

struct Arguments;
class Report;
class Rows;
class Words;

// What a command works with: the words given, its lines on stderr (none with no game folder), the
// rows of the decided game folder and the report they go to.
struct CommandRun {
  const Arguments& parsed;
  const Words& words;
  std::ostream& err;
  FileServices& services;
  Rows& rows;
  Report& report;
};

// Every row, or the rows named; changes nothing.
void RunStatus(CommandRun& run);
// toggle and set: every row named is checked first, and nothing changes unless all can.
void RunChange(CommandRun& run);
// Every row that is not normal back to normal, file by file.
void RunReset(CommandRun& run);

}  // namespace cli
