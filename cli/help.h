// The help: the usage, the commands, the options, the rows with their values by version, the
// output, the states and the exit status.
#pragma once

#include <string>

#include "cli/words.h"

namespace cli {

std::string HelpText(const Words& words);

}  // namespace cli
