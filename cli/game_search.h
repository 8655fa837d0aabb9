// Finding the game's folder from where the command line was started: the folder itself, the
// layouts players see (a macOS bundle, a GOG install), the folders above, the store's libraries.
// Nothing here prints: every outcome and every file passed over is a result for the caller.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The platform whose store locations are searched; an input, so every branch is testable anywhere.
enum class SearchPlatform { Linux, MacOS, Windows };

struct GameSearchInputs {
  // The folder to search from: `.` for the one the command stands in (-C's folder is entered
  // first), so that every path tested is relative, as the rows' are, and no depth is too deep;
  // what is found there or above is then relative to it.
  std::filesystem::path folder;
  bool named = false;          // true when -C named it: then only the folder and what it holds
  std::filesystem::path home;  // $HOME; empty when unset
  SearchPlatform platform = SearchPlatform::Linux;
  std::filesystem::path steamPath;  // on Windows the store's SteamPath from the registry; or empty
};

// A store file that was passed over, and why.
struct SearchWarning {
  std::filesystem::path file;
  std::string what;  // English, for the caller to word as it likes
};

enum class SearchOutcome {
  Found,    // one game folder: `folders[0]`
  Several,  // more than one at the nearest place that had any: each in `folders`, nothing chosen
  None,     // none anywhere searched
  TooLong,  // one game folder, `folders[0]`, whose files' paths are longer than the system opens
};

struct GameSearchResult {
  SearchOutcome outcome = SearchOutcome::None;
  std::vector<std::filesystem::path> folders;
  // Found: false when the folder named is the game folder itself, true when the search found it.
  bool searched = false;
  std::vector<SearchWarning> warnings;
};

// True when `Mods/Core/Defs` or `Data/Core/Defs` below `folder` holds one of the three definition
// files.
bool IsGameFolder(const std::filesystem::path& folder);

// True when `file` is there, but by a path longer than the system opens as it is given (Windows'
// MAX_PATH, in a program that does not opt into long paths). Never on POSIX, where a relative path
// reaches a file at any depth.
bool IsTooLongToOpen(const std::filesystem::path& file);

// The nearest place decides: the folder named, then its bundles and `game` folder, then (without
// -C) the first folder above that is a game folder, then the store's libraries and GOG's folder
// together. Several game folders at the deciding place are refused, not guessed between.
GameSearchResult FindGameFolder(const GameSearchInputs& inputs);

// What a `libraryfolders.vdf` names: the current form (numbered blocks holding "path") or the
// older one (numbered keys whose value is the path itself).
struct VdfReading {
  bool wellFormed = false;  // false: the text is neither form and names nothing
  std::vector<std::filesystem::path> folders;
  // Why the text is passed over, or each entry passed over in a well-formed one (no path, a
  // relative path).
  std::vector<std::string> problems;
};
// Any bytes: nothing is thrown, and nesting and size are bounded.
VdfReading ReadLibraryFoldersVdf(std::string_view text);

// A path from UTF-8 bytes; on Windows an ill-formed sequence becomes U+FFFD instead of an error.
std::filesystem::path PathFromUtf8(std::string_view utf8);

#ifdef _WIN32
// `SteamPath` of HKCU\Software\Valve\Steam, or empty when the store never ran for this user.
std::filesystem::path SteamPathFromRegistry();
#endif
