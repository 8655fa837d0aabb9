// The command line's parts on their own: the parser and its table of commands, the locale choice.
#include "cli/arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/help.h"
#include "cli/locale.h"
#include "tests/cli/cli_fixture.h"

namespace {

using cli::Arguments;
using cli::Command;
using cli::UsageError;
using enum ToggleId;

// Brackets keep the borders between arguments visible in a failure's trace, even for empty
// arguments or ones with spaces: {"set", "1"} becomes " [set] [1]".
std::string Shown(const std::vector<std::string>& args) {
  std::string shown;
  for (const std::string& arg : args) shown += " [" + arg + "]";
  return shown;
}

TEST(Arguments, ParseWhatTheWordsSay) {
  // Members a case leaves out mean no rows and Normal, and they are still compared, so a command
  // without a state must leave the target at Normal.
  struct Case {
    std::vector<std::string> args;
    std::optional<Command> command;
    std::vector<ToggleId> rows = {};
    ToggleState target = ToggleState::Normal;
  };
  // Row numbers count from 1, so "1" is StrawberryHarvest and "5" SteelFlammability. Rows keep the
  // order and the repeats of the command line: "3", "generator-power", "3" gives three entries.
  // For set, the last word is the state and those before it are rows. "--version" alone is neither
  // a command nor a mistake.
  const Case cases[] = {
      {{"status"}, Command::Status},
      {{"STATUS"}, Command::Status},
      {{"Toggle", "potato"}, Command::Toggle, {PotatoHarvest}},
      {{"status", "Steel-Flammability", "1", "5"},
       Command::Status,
       {SteelFlammability, StrawberryHarvest, SteelFlammability}},
      {{"toggle", "3", "generator-power", "3"},
       Command::Toggle,
       {GeneratorFuel, GeneratorPower, GeneratorFuel}},
      {{"set", "potato", "2", "MODIFIED"},
       Command::Set,
       {PotatoHarvest, PotatoHarvest},
       ToggleState::Modified},
      {{"SET", "strawberry", "normal"}, Command::Set, {StrawberryHarvest}},
      {{"reset"}, Command::Reset},
      {{"help"}, Command::Help},
      {{"help", "anything", "at", "all"}, Command::Help},
      // After "--" an option's look is a word.
      {{"--", "status"}, Command::Status},
      {{"-C", "dir", "status", "--json"}, Command::Status},
      {{"--version"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.args));
    const Arguments parsed = cli::ParseArguments(c.args);
    EXPECT_EQ(parsed.error, std::nullopt);
    EXPECT_EQ(parsed.command, c.command);
    EXPECT_EQ(parsed.rows, c.rows);
    EXPECT_EQ(parsed.target, c.target);
  }
}

TEST(Arguments, OptionsAnywhereBeforeTheirEnd) {
  const Arguments parsed = cli::ParseArguments(
      {"--json", "-C", "a", "status", "-Cb", "--game-dir=c", "-C=d", "--lang", "en", "-h", "-V"});
  EXPECT_EQ(parsed.error, std::nullopt);
  EXPECT_TRUE(parsed.json);
  // Folders add up in the order given, whichever spelling brought them; "-C=d" yields "d", without
  // the equals sign.
  EXPECT_EQ(parsed.folders, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(parsed.lang, "en");
  EXPECT_TRUE(parsed.help);
  EXPECT_TRUE(parsed.version);
  // The word sets the same flag as "-h".
  EXPECT_TRUE(cli::ParseArguments({"help"}).help);
  EXPECT_EQ(cli::ParseArguments({"--lang=zh", "status"}).lang, "zh");
}

// The first mistake is the one told.
TEST(Arguments, MistakesAreKeptForTheLanguageChosenLater) {
  struct Case {
    std::vector<std::string> args;
    UsageError error;
  };
  using enum CliTextId;
  // An error carries the words its message needs: a misspelt command as typed, but "TOGGLE" under
  // its table name "toggle". In {"set", "modified"} the last word is taken as the state, which
  // leaves no rows, while in {"set", "potato"} it is no state, so that is the mistake told. "-hx"
  // is refused whole rather than read as "-h" and a rest.
  const Case cases[] = {
      {{}, {NoCommand, {}}},
      {{"--json"}, {NoCommand, {}}},
      {{"Statu"}, {NotACommandDidYouMean, {"Statu", "status"}}},
      {{"hlep"}, {NotACommandDidYouMean, {"hlep", "help"}}},
      {{"frobnicate"}, {NotACommand, {"frobnicate"}}},
      {{"TOGGLE"}, {NeedsRows, {"toggle"}}},
      {{"toggle", "1", "6", "bogus"}, {NotARow, {"6"}}},
      {{"status", "0"}, {NotARow, {"0"}}},
      {{"set", "potato"}, {SetNeedsState, {}}},
      {{"set", "modified"}, {NeedsRows, {"set"}}},
      {{"reset", "potato", "1"}, {TakesNoRows, {"potato"}}},
      {{"--bogus", "statu"}, {UnknownOption, {"--bogus"}}},
      {{"--json=yes", "status"}, {UnknownOption, {"--json=yes"}}},
      {{"-hx", "status"}, {UnknownOption, {"-hx"}}},
      {{"status", "-C"}, {OptionNeedsFolder, {"-C"}}},
      {{"status", "--lang"}, {OptionNeedsLanguage, {"--lang"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.args));
    // Only the error is compared; the other fields are left open after a mistake.
    EXPECT_EQ(cli::ParseArguments(c.args).error, c.error);
  }
}

// The table of commands is the one source: each parses by its name in any case, is guessed from a
// slip of one letter, and is in the usage; each on the game has its lines under "Commands:" and is
// named when no command is given.
TEST(Arguments, TheTableOfCommandsIsTheOneSource) {
  const cli::Words words(Language::English);
  const std::string help = cli::HelpText(words);
  // Dereferencing the error relies on an empty command line being a mistake, which the NoCommand
  // case above checks.
  const std::string noCommand = cli::UsageErrorText(words, *cli::ParseArguments({}).error);
  for (const cli::CommandEntry& entry : cli::kCommands) {
    const std::string name(entry.name);
    SCOPED_TRACE(name);
    // Compares addresses: EntryOf must return the table's own element, not a copy, and two entries
    // for one command would fail here.
    EXPECT_EQ(&cli::EntryOf(entry.command), &entry);
    std::string upper = name;
    // Holds only for the letters a to z, so names must consist of these: 's' becomes 'S', but a
    // hyphen (45) would become 13.
    for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
    // Builds the shortest command line each kind of command accepts: the name alone, with one row,
    // or with a row and a state.
    std::vector<std::string> args = {upper};
    if (entry.rows == cli::RowsTaken::AtLeastOne) args.push_back("1");
    if (entry.rows == cli::RowsTaken::RowsThenState) args = {upper, "1", "normal"};
    const Arguments parsed = cli::ParseArguments(args);
    EXPECT_EQ(parsed.error, std::nullopt);
    EXPECT_EQ(parsed.command, entry.command);
    // Swaps the last letter for an x, so "status" becomes "statux". Two names that differ only in
    // their last letter would make the guess ambiguous.
    EXPECT_EQ(cli::ClosestCommand(name.substr(0, name.size() - 1) + "x"), entry.name);
    for (const Language language :
         {Language::SimplifiedChinese, Language::TraditionalChinese, Language::English}) {
      const cli::Words said(language);
      // The closing line break makes the usage match up to its line's end, so text added after it
      // fails the check.
      EXPECT_NE(cli::HelpText(said).find(
                    "quillet " + (entry.onGame ? said(CliTextId::UsageOptions) : std::string()) +
                    said(entry.usage) + "\n"),
                std::string::npos);
      if (entry.help) {
        EXPECT_NE(cli::HelpText(said).find(said(*entry.help)), std::string::npos);
      }
    }
    EXPECT_EQ(entry.help.has_value(), entry.onGame);
    // The line break and the spaces around the name keep "set" from being found inside "reset".
    EXPECT_EQ(help.find("\n  " + name + " ") != std::string::npos, entry.onGame);
    // This is a plain substring search, so the name of a command off the game may appear nowhere
    // in the text, not even within an option.
    EXPECT_EQ(noCommand.find(name) != std::string::npos, entry.onGame);
  }
}

}  // namespace

namespace {

using namespace cli_testing;

// Every command of the table is run through it: each on the game gets there, in any case.
TEST_F(CliTest, EveryCommandOfTheTableDispatches) {
  // The passes share the fixture's one game, so each must leave every row normal for the next,
  // whatever the table's order.
  for (const cli::CommandEntry& entry : cli::kCommands) {
    SCOPED_TRACE(entry.name);
    std::string upper(entry.name);
    for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
    std::vector<std::string> args = {upper};
    if (entry.rows == cli::RowsTaken::AtLeastOne) args.push_back("5");
    // The target is "modified" because the row starts out normal: set then changes it just as
    // toggle does, and both can expect the same output.
    if (entry.rows == cli::RowsTaken::RowsThenState) args = {upper, "5", "modified"};
    const Result r = Quillet(args);
    EXPECT_EQ(r.code, kExitDone) << r.err;
    EXPECT_EQ(entry.run != nullptr, entry.onGame);
    switch (entry.command) {
      case cli::Command::Status:
        EXPECT_EQ(r.out, kAllNormal);
        break;
      case cli::Command::Toggle:
      case cli::Command::Set:
        EXPECT_EQ(r.out, Lines({{"steel-flammability", "钢铁可燃性", "不可燃"}}));
        // Undoes the change; otherwise a later Status would not print kAllNormal and a later Reset
        // would find something to reset.
        Quillet({"reset"});
        break;
      case cli::Command::Reset:
        // Having nothing to reset is told on stderr but still counts as success, as the exit code
        // checked above shows.
        EXPECT_EQ(r.err, "quillet: nothing to reset: every row is normal\n");
        break;
      case cli::Command::Help:
        EXPECT_EQ(r.out, cli::HelpText(cli::Words(Language::English)));
        break;
    }
  }
}

}  // namespace
