// The command line's arguments: the one table of commands, and the parser that reads it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/words.h"
#include "patch/def_plan.h"
#include "patch/def_toggle.h"

namespace cli {

enum class Command { Status, Toggle, Set, Reset, Help };

// The words a command takes after its name.
enum class RowsTaken {
  Any,             // rows, or none for every row
  AtLeastOne,      // one row or more
  RowsThenState,   // one row or more, then normal or modified
  None,            // none: it works on every row
  AnyWordIgnored,  // nothing it reads
};

struct CommandEntry {
  Command command;
  std::string_view name;  // matched in any case
  RowsTaken rows;
  // Works on the game folder: found before it runs; its usage line shows the options.
  bool onGame;
  CliTextId usage;                // its line of the usage, after "quillet "
  std::optional<CliTextId> help;  // its lines under "Commands:"; help's is its usage line
  // What runs it on the game; none for help, which shows the help wherever it is asked for.
  void (*run)(CommandRun&);
};

// Every command, in the order the usage and the help list them: the parser, the did-you-mean, the
// help and the dispatch all read this.
inline constexpr std::array<CommandEntry, 5> kCommands = {{
    {Command::Status, "status", RowsTaken::Any, true, CliTextId::UsageStatus, CliTextId::HelpStatus,
     RunStatus},
    {Command::Toggle, "toggle", RowsTaken::AtLeastOne, true, CliTextId::UsageToggle,
     CliTextId::HelpToggle, RunChange},
    {Command::Set, "set", RowsTaken::RowsThenState, true, CliTextId::UsageSet, CliTextId::HelpSet,
     RunChange},
    {Command::Reset, "reset", RowsTaken::None, true, CliTextId::UsageReset, CliTextId::HelpReset,
     RunReset},
    {Command::Help, "help", RowsTaken::AnyWordIgnored, false, CliTextId::UsageHelp, std::nullopt,
     nullptr},
}};

inline const CommandEntry& EntryOf(Command command) {
  return kCommands[static_cast<std::size_t>(command)];
}

// A usage mistake, kept as its text and arguments until the language is known.
struct UsageError {
  CliTextId id;
  std::vector<std::string> args;
  bool operator==(const UsageError&) const = default;
};

struct Arguments {
  std::optional<Command> command;
  std::vector<ToggleId> rows;
  ToggleState target = ToggleState::Normal;  // for set
  std::vector<std::string> folders;
  bool json = false;
  std::optional<std::string> lang;
  bool help = false;  // -h, --help or the help command
  bool version = false;
  std::optional<UsageError> error;  // the first mistake
};

// quillet [OPTION...] COMMAND [WORD...], options anywhere before a "--".
Arguments ParseArguments(const std::vector<std::string>& args);

// A row by its name in any case, or its number in the dialog from the top.
std::optional<ToggleId> ParseRow(std::string_view text);
// The command a mistyped word most likely meant, when one is near enough to be a guess.
std::optional<std::string_view> ClosestCommand(std::string_view word);

// The mistake's line in the messages' language.
std::string UsageErrorText(const Words& words, const UsageError& error);

}  // namespace cli
