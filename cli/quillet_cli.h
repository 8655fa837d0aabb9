// The `quillet` command line: status, toggle, set and reset of the rows from a shell or a script.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/locale.h"
#include "os/file_services.h"
#include "patch/texts.h"

// Exit codes: every row done; some row missing, unopenable, not found or not written, or no game
// folder or several found; bad usage.
inline constexpr int kExitDone = 0;
inline constexpr int kExitRowFailed = 1;
inline constexpr int kExitUsage = 2;

// Runs the command with `args` (without the program name). Results go to `out` as UTF-8, errors
// and usage to `err`. A `-C DIR` changes the current directory only for the length of the call.
// `environment` is what the locale or the system chose. Nothing escapes as an exception: one that
// reaches here (a system out of memory) is an error.
// The rows' files are reached through `services`.
int RunQuillet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               CliLanguages environment = kCLocaleLanguages,
               FileServices& services = SystemFileServices());
