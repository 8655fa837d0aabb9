// Why a file cannot be read or changed: what the failed step met, named for the player.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_texts.h"
#include "cli/words.h"
#include "os/file_services.h"
#include "patch/game_folder.h"

namespace cli {

struct Cause {
  std::optional<CliTextId> why;  // none: the system's own text says it all
  std::string subject;           // the folder it names, when it names one
  OsError system;                // what the system said, when it said something
};

bool IsAbsence(const Cause& cause);

// What stops the path on its way, as the file services looked: a folder missing, a file where a
// folder should be, a folder that may not be entered, or the file not there.
std::optional<Cause> CauseOnTheWay(const PathLook& look);

std::string ParentShown(std::u16string_view path);

// Why the file at `path` cannot be read or changed: what the failed step itself met (`met`),
// which a later look cannot contradict; the file services' look along the path only says which
// folder or permission it was, and decides alone where the step said nothing.
Cause CauseOf(std::u16string_view path, bool forChange, const OsError& met, FileServices& services);

std::string Explain(const Words& words, const Cause& cause);

std::string Problem(const Words& words, CliTextId what, const std::string& why);

// Why steel's era cannot be told: the missing version and what the plants file was (also held,
// or changing, for the whole wait, or failing to be read).
std::string EraUntold(const Words& words, const GameFolder& folder);

}  // namespace cli
