#include "cli/quillet_cli.h"

#include <algorithm>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/find_game.h"
#include "cli/game_running.h"
#include "cli/help.h"
#include "cli/locale.h"
#include "cli/report.h"
#include "cli/rows.h"
#include "cli/words.h"
#include "patch/former_temp.h"
#include "patch/game_folder.h"

// Sets up (the arguments, the languages, the folder, the game) and dispatches through kCommands.
namespace cli {
namespace {

int UsageFailure(std::ostream& err, const Words& words, const std::string& line) {
  err << Prefix() << line << '\n' << words(CliTextId::RunHelp, ProgramName()) << '\n';
  err.flush();
  return kExitUsage;
}

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               CliLanguages environment, FileServices& services) {
  const Arguments parsed = ParseArguments(args);
  const auto languages = ChooseLanguages(environment, parsed.lang);
  if (!languages) {
    const Words said(environment.messages, environment.cLocale);
    return UsageFailure(err, said, said(CliTextId::BadLanguage, *parsed.lang, said.Tags()));
  }
  const UiLanguageScope rowsLanguage(languages->rows);
  const Words words(languages->messages, languages->cLocale);
  if (parsed.help) return WrittenWhole(out, HelpText(words), err, words);
  if (parsed.version) {
    return WrittenWhole(
        out, "quillet " QUILLET_VERSION "\n" + words(CliTextId::VersionLicence) + '\n', err, words);
  }
  if (parsed.error) return UsageFailure(err, words, UsageErrorText(words, *parsed.error));

  const DirectoryRestorer restorer;
  for (const std::string& folder : parsed.folders) {
    if (folder.empty()) continue;  // as git -C "" does
    std::string why;
    if (!EnterFolder(folder, words, &why)) {
      err << Prefix() << words(CliTextId::CannotEnter, folder, why) << '\n';
      err.flush();
      return kExitUsage;
    }
  }

  const bool folderNamed = std::any_of(parsed.folders.begin(), parsed.folders.end(),
                                       [](const std::string& folder) { return !folder.empty(); });
  // With no game folder its one line is all stderr says: every row fails the same way, and the
  // rows' lines on stdout show it.
  std::ostream noRowProblems(nullptr);
  const GameFound found = FindGame(folderNamed, err, words);
  std::ostream& rowsErr = found == GameFound::No ? noRowProblems : err;
  switch (found) {
    case GameFound::Yes:
    case GameFound::No:
      break;
    case GameFound::Several:
    case GameFound::TooLong:
      return kExitRowFailed;
    case GameFound::Unenterable:
      return kExitUsage;
  }

  // One plan per command: the game folder decided once (its version, each row's folder and,
  // without a version, the era the files tell), each file's link resolved, the locks taken, and
  // under them every file read once; what it says is what a change does.
  const CommandEntry& command = EntryOf(*parsed.command);
  Rows rows(words, rowsErr, services);
  const std::vector<ToggleId> every(kAllToggles.begin(), kAllToggles.end());
  // An interrupted change (a kill, a power cut) can leave a temporary file that the game would
  // read as one more definitions file. Taking a row's lock removes its leftover, so status and
  // reset, which take every row's, clean them all; toggle and set, given some rows only, sweep.
  const bool someRows = !parsed.rows.empty() && command.rows != RowsTaken::None;
  const bool noGame = found == GameFound::No;
  if (someRows && !noGame) RemoveLeftoverTemps(services);
  rows.Plan(someRows ? std::span<const ToggleId>(parsed.rows) : std::span<const ToggleId>(every),
            PlannedMode(parsed));
  Report report(out, rowsErr, parsed.json, VersionWord(rows.folder()));
  // Each row once, in the order named.
  std::vector<ToggleId> named;
  for (const ToggleId id : someRows ? parsed.rows : every) {
    if (std::find(named.begin(), named.end(), id) == named.end()) named.push_back(id);
  }
  CommandRun run{parsed, words, rowsErr, services, rows, named, report};
  if (noGame && parsed.command != Command::Status) {
    RunWithoutGame(run);
  } else {
    command.run(run);
  }
  rows.Release();
  SayIfGameRunning(rowsErr, ".",
                   parsed.command == Command::Status ? GameRunNote::Status
                   : rows.changed()                  ? GameRunNote::Changed
                                                     : GameRunNote::None,
                   languages->messages);
  const int code = Finished(report, err, words);
  return noGame ? kExitRowFailed : code;
}

}  // namespace
}  // namespace cli

int RunQuillet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               CliLanguages environment, FileServices& services) {
  try {
    return cli::RunCommand(args, out, err, environment, services);
  } catch (const std::exception& e) {
    // Only a system short of memory gets here: what input can make large fails as its row.
    err << cli::Prefix() << e.what() << '\n';
    err.flush();
    return kExitRowFailed;
  }
}
