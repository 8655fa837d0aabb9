/*
 * Turns the argument list into an Arguments value and can later word a mistake found in it.
 * ParseArguments separates options from plain words in one pass, then hands the words to
 * ParseWords, which looks the command up in kCommands and reads the rest as that command's rows
 * entry says. Parsing goes on after most mistakes, but only the first is kept, as a text id with
 * its arguments. UsageErrorText turns that into a sentence once the language is known, since
 * --lang may itself stand after the mistake.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <utility>

namespace cli {

namespace {

// EntryOf indexes kCommands with the Command's number, so entry i must hold the command numbered
// i. Reordering the enum or the table alone stops the build here instead of running the wrong
// command.
static_assert([] {
  for (std::size_t i = 0; i < kCommands.size(); ++i) {
    if (kCommands[i].command != static_cast<Command>(i)) return false;
  }
  return true;
}());

// Only these two words pass, in any case, whatever the messages' language; nullopt tells the
// caller that the word is no state.
std::optional<ToggleState> ParseTarget(std::string_view text) {
  const std::string lower = Lower(text);
  if (lower == "normal") return ToggleState::Normal;
  if (lower == "modified") return ToggleState::Modified;
  return std::nullopt;
}

// Counts the fewest single-character insertions, deletions and replacements that turn a into b,
// keeping one row of the usual table. Row[j] is the distance from the part of a read so far to the
// first j characters of b. A swapped pair costs two: "stauts" to "status" gives 2. It compares
// bytes as they are, so the caller lowers the case first.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  // From an empty a, the first j characters of b take j insertions.
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // The old row[0] is the diagonal neighbour of column 1; it must be saved before the next line
    // overwrites it.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // Row[j] still holds the previous row's value here. It becomes the next column's diagonal,
      // so it is saved before the minimum replaces it.
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The first mistake wins: later calls change nothing, so callers may go on parsing after a failure
// without hiding its cause.
void Fail(Arguments* parsed, CliTextId id, std::vector<std::string> args) {
  if (!parsed->error) parsed->error = UsageError{id, std::move(args)};
}

// Adds rows in the order given and keeps duplicates. It stops at the first word that is no row,
// with the rows before it already added, so the rows mean something only when there is no error.
void TakeRows(std::span<const std::string> words, Arguments* parsed) {
  for (const std::string& word : words) {
    const auto id = ParseRow(word);
    if (!id) {
      Fail(parsed, CliTextId::NotARow, {word});
      return;
    }
    parsed->rows.push_back(*id);
  }
}

// Reads the words left once the options are taken out: the first is the command, the rest belong
// to it. It looks at help and version, so it must run after all options are read.
void ParseWords(const std::vector<std::string>& words, Arguments* parsed) {
  if (words.empty()) {
    // A bare --help or --version is a full request: no error is set and command stays empty.
    if (!parsed->help && !parsed->version) Fail(parsed, CliTextId::NoCommand, {});
    return;
  }
  const std::string lower = Lower(words[0]);
  const auto entry = std::find_if(kCommands.begin(), kCommands.end(),
                                  [&](const CommandEntry& c) { return c.name == lower; });
  if (entry == kCommands.end()) {
    // The word goes in as typed, so the message quotes the player's own spelling; ClosestCommand
    // lowers it itself.
    if (const auto closest = ClosestCommand(words[0])) {
      Fail(parsed, CliTextId::NotACommandDidYouMean, {words[0], std::string(*closest)});
    } else {
      Fail(parsed, CliTextId::NotACommand, {words[0]});
    }
    return;
  }
  // Set before the other words are checked, so a command can be present together with an error.
  parsed->command = entry->command;
  const std::string name(entry->name);
  const std::span<const std::string> rest = std::span(words).subspan(1);
  switch (entry->rows) {
    case RowsTaken::Any:
      TakeRows(rest, parsed);
      break;
    case RowsTaken::AtLeastOne:
      // No return is needed: TakeRows does nothing with an empty span.
      if (rest.empty()) Fail(parsed, CliTextId::NeedsRows, {name});
      TakeRows(rest, parsed);
      break;
    case RowsTaken::RowsThenState: {
      // The last word is read as the state, never as a row: "set 1 2 modified" gives the target
      // Modified and the rows "1" and "2". The empty check comes first because back() on an empty
      // span is undefined.
      const auto target = rest.empty() ? std::nullopt : ParseTarget(rest.back());
      if (!target) {
        Fail(parsed, CliTextId::SetNeedsState, {});
        return;
      }
      parsed->target = *target;
      // "set normal" has a state but no row before it; first(0) below then adds nothing.
      if (rest.size() == 1) Fail(parsed, CliTextId::NeedsRows, {name});
      TakeRows(rest.first(rest.size() - 1), parsed);
      break;
    }
    case RowsTaken::None:
      // Only the first surplus word is quoted.
      if (!rest.empty()) Fail(parsed, CliTextId::TakesNoRows, {rest[0]});
      break;
    case RowsTaken::AnyWordIgnored:
      break;
  }
}

}  // namespace

// The number is compared as text with the toggle's id plus one, so id 0 answers to "1", while "01"
// and "+1" match nothing. Only the input is lowered, so a name in g_toggles must be in lower case
// to be found.
std::optional<ToggleId> ParseRow(std::string_view text) {
  const std::string lower = Lower(text);
  for (const DefToggle& toggle : g_toggles) {
    if (lower == toggle.name || lower == std::to_string(static_cast<int>(toggle.id) + 1)) {
      return toggle.id;
    }
  }
  return std::nullopt;
}

std::optional<std::string_view> ClosestCommand(std::string_view word) {
  const std::string lower = Lower(word);
  std::optional<std::string_view> best;
  // One above the largest distance accepted, so at most two edits make a guess: "stauts" is 2 from
  // "status" and is suggested. The strict comparison below lets the earlier command in the table
  // win a tie.
  std::size_t bestDistance = 3;
  for (const CommandEntry& command : kCommands) {
    const std::size_t distance = EditDistance(lower, command.name);
    if (distance < bestDistance) {
      best = command.name;
      bestDistance = distance;
    }
  }
  return best;
}

// Walks the arguments once by index, because an option may also consume the argument after it.
// Options are recognised before and after the command until a "--".
Arguments ParseArguments(const std::vector<std::string>& args) {
  Arguments parsed;
  std::vector<std::string> words;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An empty argument and a lone "-" are words, not options. After "--" everything is a word,
    // even a second "--", because this test comes first.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      words.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // The option's name and a value joined to it: --name=VALUE, -C=DIR or -CDIR.
    std::string name = arg;
    std::optional<std::string> joined;
    if (arg.starts_with("--")) {
      // Cuts at the first "=", so a value may contain more of them. "--lang=" joins an empty
      // value, which still counts as given.
      if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
        name = arg.substr(0, eq);
        joined = arg.substr(eq + 1);
      }
    } else if (arg.size() > 2) {
      // "-C=DIR" and "-CDIR" both give the name "-C" and the value "DIR". Short flags cannot be
      // bundled: "-hV" becomes "-h" with the joined value "V" and is refused below as unknown.
      name = arg.substr(0, 2);
      joined = arg.substr(arg[2] == '=' ? 3 : 2);
    }
    // Prefers the joined value, else takes the next argument whatever it looks like and moves i
    // past it, so the loop does not read it again. Because of that step it may be called only once
    // per option.
    const auto value = [&]() -> std::optional<std::string> {
      if (joined) return joined;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    if (name == "-C" || name == "--game-dir") {
      if (const auto folder = value()) {
        // Folders pile up in the order given, while a repeated --lang below keeps the last value.
        parsed.folders.push_back(*folder);
      } else {
        Fail(&parsed, CliTextId::OptionNeedsFolder, {name});
      }
    } else if (name == "--lang") {
      if (const auto lang = value()) {
        parsed.lang = *lang;
      } else {
        Fail(&parsed, CliTextId::OptionNeedsLanguage, {name});
      }
    } else if (joined) {
      // Flags take no value.
      Fail(&parsed, CliTextId::UnknownOption, {arg});
    } else if (name == "--json") {
      parsed.json = true;
    } else if (name == "-h" || name == "--help") {
      parsed.help = true;
    } else if (name == "-V" || name == "--version") {
      parsed.version = true;
    } else {
      Fail(&parsed, CliTextId::UnknownOption, {name});
    }
  }
  // Runs after the loop so that a --help standing behind the words still counts.
  ParseWords(words, &parsed);
  // Makes the help command and --help look the same to whoever reads the result.
  if (parsed.command == Command::Help) parsed.help = true;
  return parsed;
}

// The number and order of arguments must fit the placeholders in the texts. Cases that need a list
// of rows, languages or commands build it here; the others pass on what the parser stored.
std::string UsageErrorText(const Words& words, const UsageError& error) {
  // Lists in the text are made in the messages' language, so only now.
  switch (error.id) {
    case CliTextId::NotARow: {
      std::vector<std::string> names;
      for (const DefToggle& toggle : g_toggles) names.emplace_back(toggle.name);
      return words(error.id, error.args[0], words.List(names), std::to_string(kToggleCount));
    }
    case CliTextId::OptionNeedsLanguage:
      return words(error.id, error.args[0], words.Tags());
    case CliTextId::NoCommand:
    case CliTextId::NotACommand: {
      // The commands to run on the game; where the word is none, help too.
      std::vector<std::string> names;
      for (const CommandEntry& command : kCommands) {
        // With no command given, help is left out and the four game commands are offered; for an
        // unknown word help is listed too.
        if (command.onGame || error.id == CliTextId::NotACommand) names.emplace_back(command.name);
      }
      // NoCommand was stored without arguments, so args[0] may be read only for NotACommand.
      return error.args.empty() ? words(error.id, words.Choice(names))
                                : words(error.id, error.args[0], words.Choice(names));
    }
    default:
      break;
  }
  // The parser stores at most two arguments, the mistyped command and its suggestion; a third
  // would be dropped here.
  switch (error.args.size()) {
    case 0:
      return words(error.id);
    case 1:
      return words(error.id, error.args[0]);
    default:
      return words(error.id, error.args[0], error.args[1]);
  }
}

}  // namespace cli
