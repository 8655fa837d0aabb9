#include "cli/find_game.h"

#include <algorithm>
#include <cstdlib>

#include "cli/game_search.h"
#include "cli/shown.h"

namespace cli {

namespace fs = std::filesystem;

bool EnterFolder(const std::string& folder, const Words& words, std::string* why) {
  const fs::path path(std::u8string(folder.begin(), folder.end()));
  std::error_code error;
  fs::current_path(path, error);
  if (!error) return true;
  std::error_code ignored;
  // Windows reports a file given as the folder as an invalid argument.
  if (fs::is_regular_file(path, ignored)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  // std::filesystem reports errno values, or on Windows also the system's own codes.
  *why = words.System(error.category() == std::system_category() ? OsErrorFromCode(error.value())
                                                                 : OsErrorFromErrno(error.value()));
  return false;
}

namespace {

// A folder the search found, as the user knows it: below or above the current folder by its
// absolute path where the system gives that, else as reached from here.
std::string Shown(const fs::path& found, const fs::path& current) {
  if (found.is_absolute() || current.empty()) return Utf8Of(found);
  fs::path shown = (current / found).lexically_normal();
  if (!shown.has_filename() && shown.has_relative_path()) shown = shown.parent_path();
  shown.make_preferred();
  return Utf8Of(shown);
}

}  // namespace

GameFound FindGame(bool named, std::ostream& err, const Words& words) {
  GameSearchInputs inputs;
  // Searched by paths relative to the current folder, as the rows are read: its absolute path
  // may be longer than the system takes, or not to be had at all.
  inputs.folder = ".";
  inputs.named = named;
  std::error_code error;
  const fs::path current = fs::current_path(error);
#ifdef _WIN32
  inputs.platform = SearchPlatform::Windows;
  inputs.steamPath = SteamPathFromRegistry();
  if (const wchar_t* home = _wgetenv(L"USERPROFILE")) inputs.home = home;
#else
#ifdef __APPLE__
  inputs.platform = SearchPlatform::MacOS;
#endif
  if (const char* home = std::getenv("HOME")) inputs.home = home;
#endif
  const GameSearchResult result = FindGameFolder(inputs);
  for (const SearchWarning& warning : result.warnings) {
    err << Prefix() << words(CliTextId::PassedOver, Utf8Of(warning.file), warning.what) << '\n';
  }
  GameFound found = GameFound::Yes;
  switch (result.outcome) {
    case SearchOutcome::Found:
      if (result.searched) {
        const std::string folder = Shown(result.folders[0], current);
        err << Prefix() << words(CliTextId::UsingGameFolder, folder) << '\n';
        std::string why;
        if (!EnterFolder(Utf8Of(result.folders[0]), words, &why)) {
          err << Prefix() << words(CliTextId::CannotEnter, folder, why) << '\n';
          found = GameFound::Unenterable;
        }
      }
      break;
    case SearchOutcome::Several:
      err << Prefix() << words(CliTextId::SeveralGameFolders) << '\n';
      for (const fs::path& folder : result.folders) err << "  " << Shown(folder, current) << '\n';
      found = GameFound::Several;
      break;
    case SearchOutcome::TooLong:
      err << Prefix() << words(CliTextId::GameFolderTooLong, Shown(result.folders[0], current))
          << '\n';
      found = GameFound::TooLong;
      break;
    case SearchOutcome::None:
      err << Prefix()
          << words(CliTextId::NotGameFolder, Shown(inputs.folder, current), ProgramName()) << '\n';
      found = GameFound::No;
      break;
  }
  err.flush();
  return found;
}

}  // namespace cli
