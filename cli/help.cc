#include "cli/help.h"

#include <algorithm>
#include <string>

#include "cli/arguments.h"
#include "cli/quillet_cli.h"
#include "cli/row_state.h"
#include "patch/def_text.h"
#include "patch/def_toggle.h"

namespace cli {

namespace {

// A line for each command, its options shown where it works on the game.
std::string UsageText(const Words& words) {
  std::string text;
  for (const CommandEntry& command : kCommands) {
    text += words(text.empty() ? CliTextId::UsageFirst : CliTextId::UsageNext);
    text += ProgramName() + " ";
    if (command.onGame) text += words(CliTextId::UsageOptions);
    text += words(command.usage);
    text += '\n';
  }
  return text;
}

// Each command's name in a column as wide as the longest, then its lines.
std::string CommandsText(const Words& words) {
  std::size_t width = 0;
  for (const CommandEntry& command : kCommands) {
    if (command.help) width = std::max(width, command.name.size());
  }
  std::string text = words(CliTextId::HelpCommandsHeading);
  for (const CommandEntry& command : kCommands) {
    if (!command.help) continue;
    text += "  ";
    text += command.name;
    text += std::string(width - command.name.size() + 2, ' ');
    text += words(*command.help);
  }
  return text + words(CliTextId::HelpCommandsNote);
}

// A row's values by version, runs of versions with the same pair as one range.
std::string ValuesByVersion(const Words& words, const DefToggle& toggle) {
  std::string text;
  for (std::size_t begin = 0; begin < kReleaseSpans.size();) {
    const DefLayout& layout = LayoutOf(toggle.id, kReleaseSpans[begin].version);
    std::size_t end = begin + 1;
    while (end < kReleaseSpans.size()) {
      const DefLayout& next = LayoutOf(toggle.id, kReleaseSpans[end].version);
      if (next.normalValueA != layout.normalValueA || next.modifiedValueA != layout.modifiedValueA)
        break;
      ++end;
    }
    const ReleaseSpan& from = kReleaseSpans[begin];
    const ReleaseSpan& to = kReleaseSpans[end - 1];
    std::string versions;
    if (begin == 0 && end == kReleaseSpans.size()) {
      versions = words(CliTextId::EveryVersion);
    } else if (to.andLater) {
      versions = words(CliTextId::VersionsFrom, from.first);
    } else if (from.first == to.last) {
      versions = std::string(from.first);
    } else {
      versions = words(CliTextId::VersionsRange, from.first, to.last);
    }
    text += words(CliTextId::HelpValuesLine, versions, layout.normalValueA, layout.modifiedValueA,
                  Utf8FromUtf16(g_texts[toggle.modifiedText]));
    begin = end;
  }
  return text;
}

// Each state's name, exit status and STATUS label (in the rows' language, as the column shows it),
// then what it means on the next line, under the label; modified and other show their values'
// texts, which the rows' lines and the output's section name, and have the meaning there. The
// names' column is as wide as "broken-link": a longer name pushes only its own line's status along.
std::string StatesText(const Words& words) {
  constexpr std::size_t kNameWidth = 11;
  // Where the meanings' own second lines begin.
  const std::string indent(2 + kNameWidth + 1 + 1 + 2, ' ');
  std::string text = words(CliTextId::HelpStatesHeading);
  for (const RowStateName& state : kRowStates) {
    text += "  ";
    text += state.name;
    text += std::string(std::max(kNameWidth, state.name.size()) - state.name.size() + 1, ' ');
    text += std::to_string(state.failed ? kExitRowFailed : kExitDone) + "  ";
    const std::string label = Utf8FromUtf16(LabelOf(state.state, UiLanguage()));
    if (!label.empty()) text += label + "\n" + indent;
    text += words(state.meaning);
  }
  return text;
}

}  // namespace

std::string HelpText(const Words& words) {
  // Its sections, each followed by an empty line.
  const std::string sections[] = {words(CliTextId::HelpIntro, words.Count(kToggleCount)),
                                  UsageText(words), CommandsText(words),
                                  words(CliTextId::HelpOptions, words.TagsWithAliases())};
  std::string text;
  for (const std::string& section : sections) {
    text += section;
    text += '\n';
  }
  text += words(CliTextId::HelpRowsHeading);
  for (const DefToggle& toggle : g_toggles) {
    text += words(CliTextId::HelpRowLine, std::to_string(static_cast<int>(toggle.id) + 1),
                  toggle.name, words(toggle.whatText), Utf8FromUtf16(g_texts[toggle.captionText]));
    text += ValuesByVersion(words, toggle);
  }
  const std::string after[] = {
      words(CliTextId::HelpVersions),
      words(CliTextId::HelpOutput, Utf8FromUtf16(g_texts[kNormalText]),
            std::to_string(kMaxValueBytes), std::to_string(kCutValueLength), ProgramName()),
      StatesText(words), words(CliTextId::HelpExit)};
  for (const std::string& section : after) {
    text += '\n';
    text += section;
  }
  return text;
}

}  // namespace cli
