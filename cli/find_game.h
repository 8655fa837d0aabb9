// The game folder the command works in: the folders -C names, entered in turn, then the game
// looked for from there.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/words.h"

namespace cli {

// Puts the former current directory back when the call ends, for callers that live on.
class DirectoryRestorer {
 public:
  DirectoryRestorer() : previous_(std::filesystem::current_path(error_)) {}
  ~DirectoryRestorer() {
    if (error_) return;
    std::filesystem::current_path(previous_, error_);
  }
  DirectoryRestorer(const DirectoryRestorer&) = delete;
  DirectoryRestorer& operator=(const DirectoryRestorer&) = delete;

 private:
  std::error_code error_;
  std::filesystem::path previous_;
};

// Arguments are UTF-8 everywhere; on Windows the path goes to the wide call, never through the
// ANSI code page.
// `why` gets the system's text in the messages' language.
bool EnterFolder(const std::string& folder, const Words& words, std::string* why);

// TooLong: a game folder whose files the system cannot open by the paths the rows use.
enum class GameFound { Yes, No, Several, Unenterable, TooLong };

// Where the folder given is not the game's, the game is looked for where players keep it; the
// folder found becomes the current one. Said on stderr, so the rows' lines stay as they are.
// `named`: the folder was named (by -C), so the search neither goes upward nor to the stores.
GameFound FindGame(bool named, std::ostream& err, const Words& words);

}  // namespace cli
