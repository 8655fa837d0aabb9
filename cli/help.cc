#include "cli/help.h"

#include <algorithm>
#include <string>

#include "cli/arguments.h"
#include "cli/quillet_cli.h"
#include "cli/row_state.h"
#include "os/utf.h"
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

constexpr std::size_t kHelpWidth = 100;

// The columns a terminal gives a character: two for the wide East Asian ones, none for the second
// half of a surrogate pair.
std::size_t ColumnsOf(char16_t c) {
  if (c >= 0xDC00 && c < 0xE000) return 0;
  const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                    (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                    (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                    (c >= 0xFFE0 && c <= 0xFFE6);
  return wide ? 2 : 1;
}

// A line wider than `width` columns broken after a list's separator (", ", an ideographic comma),
// else at a space, its next lines indented to the column where its text after the option's column
// starts, or as the line is.
std::string Wrapped(const std::string& utf8, std::size_t width) {
  const std::u16string line = Utf16FromUtf8(utf8);
  constexpr std::size_t npos = std::u16string::npos;
  const std::size_t first = line.find_first_not_of(u' ');
  const std::size_t gap = first == npos ? npos : line.find(u"  ", first);
  const std::size_t indentAt = gap == npos ? npos : line.find_first_not_of(u' ', gap);
  // Else its own indentation.
  std::size_t indent = first == npos ? 0 : first;
  std::u16string out;
  std::size_t start = 0;    // of the piece on the line being filled
  std::size_t columns = 0;  // of that line so far
  std::size_t lastBreak = npos;
  std::size_t columnsAtBreak = 0;
  std::size_t lastSpace = npos;  // where no separator is
  std::size_t columnsAtSpace = 0;
  for (std::size_t i = 0; i < line.size();) {
    if (i == indentAt && columns <= width / 2) indent = columns;
    const char16_t c = line[i++];
    columns += ColumnsOf(c);
    const bool afterComma = c == u' ' && i >= 2 && line[i - 2] == u',';
    if (afterComma || c == u'\u3001' || c == u'\uFF0C') {
      lastBreak = i;
      columnsAtBreak = columns;
    } else if (c == u' ' && first != npos && i > first + 1) {
      lastSpace = i;
      columnsAtSpace = columns;
    }
    if (columns > width && (lastBreak == npos || lastBreak <= start) && lastSpace != npos &&
        lastSpace > start) {
      lastBreak = lastSpace;
      columnsAtBreak = columnsAtSpace;
    }
    if (columns > width && lastBreak != npos && lastBreak > start) {
      std::u16string piece = line.substr(start, lastBreak - start);
      while (!piece.empty() && piece.back() == u' ') piece.pop_back();
      out += piece + u'\n' + std::u16string(indent, u' ');
      columns = indent + columns - columnsAtBreak;
      start = lastBreak;
      lastBreak = npos;
      lastSpace = npos;
    }
  }
  return Utf8FromUtf16(out + line.substr(start));
}

std::string WrappedLines(const std::string& text, std::size_t width) {
  std::string out;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    out += Wrapped(text.substr(begin, end - begin), width);
    if (end < text.size()) out += '\n';
    begin = end + 1;
  }
  return out;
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
  // The list of languages, and captions or paths filled in, can make a line too long to read.
  return WrappedLines(text, kHelpWidth);
}

}  // namespace cli
