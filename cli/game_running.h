// The game reads its definitions once, when it starts: the command line says on stderr when the
// game runs from the game folder, since a change then waits for its next start and `status`
// shows the files, not what the game in play uses.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "patch/texts.h"

enum class GameRunNote {
  None,     // nothing to say: the game is not looked for
  Changed,  // toggle, set or reset changed a file
  Status,   // status read the files
};

// "PROG: the game is running (NAME, process N): ..." when a game process runs from
// `gameFolder`, the one of lowest process id named, in `language`; nothing otherwise. One look.
void SayIfGameRunning(std::ostream& err, const std::filesystem::path& gameFolder, GameRunNote note,
                      Language language);
