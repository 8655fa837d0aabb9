// Why a file cannot be read or changed: what the failed step met, named for the player.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_texts.h"
#include "cli/words.h"
#include "os/file_services.h"

namespace cli {

struct Cause {
  std::optional<CliTextId> why;  // none: the system's own text says it all
  std::string subject;           // the folder it names, when it names one
  std::string system;            // the system's own text, when there is one
};

// The folder a change writes its new file into must take new files.
std::optional<Cause> FolderNotWritable(const std::filesystem::path& folder);

std::optional<Cause> FileNotWritable(const std::filesystem::path& path);

// Whether another program holds the file's writer lock right now.
bool LockBusy(std::u16string_view defPathW, FileServices& services);

// Looked for on the way to the file, from the game folder down: the first folder that is missing,
// not a folder or cannot be entered, then the file itself, its permissions and its folder's.
Cause LookedCause(std::u16string_view defPathW, bool forChange, FileServices& services);

bool IsAbsence(const Cause& cause);

bool IsRefusal(const Cause& cause);

// Why the file cannot be read or changed: what the failed step itself met (`met`), which a later
// look at the path cannot contradict; the look only says which folder or permission it was, and
// decides alone where the services said nothing.
Cause CauseOf(std::u16string_view defPathW, bool forChange, const OsError& met,
              FileServices& services);

std::string Explain(const Words& words, const Cause& cause);

std::string Problem(const Words& words, CliTextId what, const std::string& why);

}  // namespace cli
