// The `quillet` command line: status, toggle and reset of the five rows from a shell or a script.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Exit codes: every row done; some row missing, unopenable, not found or not written; bad usage.
inline constexpr int kExitDone = 0;
inline constexpr int kExitRowFailed = 1;
inline constexpr int kExitUsage = 2;

// Runs the command with `args` (without the program name). Results go to `out` as UTF-8, errors
// and usage to `err`. A `-C DIR` changes the current directory only for the length of the call.
// Nothing escapes as an exception: one that reaches here (a system out of memory) is an error.
int RunQuillet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
