// Every text the dialog shows (and the command line shows of it: captions, statuses, messages,
// what each row changes), one table per language, each indexed by TextId the same way. Adding a
// language is adding a table; a regional variant's is its base's WithChanges. The front end chooses
// the language once, at start. The command line's own texts (its help, usage errors and causes) are
// a table of their own in cli/, so Quillet.exe carries none.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "patch/text_table.h"

enum class Language : int { SimplifiedChinese = 0, TraditionalChinese = 1, English = 2 };
inline constexpr int kLanguageCount = 3;

// How people and systems name each language, in the order of Language: the list a new language
// joins beside its table.
struct LanguageNames {
  Language language;
  std::string_view tag;    // as --lang names it: "zh-Hant"
  std::string_view alias;  // one more name --lang takes ("zh"), or none
  // A POSIX locale names it by its language code ("zh" of "zh_TW.UTF-8"): of the languages of one
  // code, the first whose region or script (lower case) starts the locale's rest, else the first.
  std::string_view code;
  std::array<std::string_view, 4> regions;
  // Windows names it by a LANGID: of the languages of its primary language, the first that lists
  // the LANGID, else the first.
  std::uint16_t primaryLangId;
  std::array<std::uint16_t, 4> langIds;
};
inline constexpr std::array<LanguageNames, kLanguageCount> kLanguages = {{
    {Language::SimplifiedChinese, "zh-Hans", "zh", "zh", {"hans"}, 0x04, {}},
    // Taiwan, Hong Kong, Macao, and Traditional with no region.
    {Language::TraditionalChinese,
     "zh-Hant",
     {},
     "zh",
     {"hant", "tw", "hk", "mo"},
     0x04,
     {0x0404, 0x0C04, 0x1404, 0x7C04}},
    {Language::English, "en", {}, "en", {}, 0x09, {}},
}};
// Where the system names a language of none of them.
inline constexpr Language kFallbackLanguage = Language::English;
static_assert([] {
  for (int i = 0; i < kLanguageCount; ++i) {
    if (kLanguages[static_cast<std::size_t>(i)].language != static_cast<Language>(i)) return false;
  }
  return true;
}());

inline const LanguageNames& NamesOf(Language language) {
  return kLanguages[static_cast<std::size_t>(language)];
}

enum class TextId : int {
  // The catalogue's texts (DefToggle::captionText, kNormalText, DefToggle::modifiedText and
  // DefToggle::whatText, which only the command line's help says).
  StrawberryCaption,
  PotatoCaption,
  GeneratorFuelCaption,
  GeneratorPowerCaption,
  SteelCaption,
  Normal,
  StrawberryModified,
  PotatoModified,
  GeneratorFuelModified,
  GeneratorPowerModified,
  SteelModified,
  StrawberryWhat,
  PotatoWhat,
  GeneratorFuelWhat,
  GeneratorPowerWhat,
  SteelWhat,
  // The messages, in the order of MessageId.
  FileMissingMessage,
  OpenFailedMessage,
  ValueNotFoundMessage,
  WriteFailedMessage,
  NotFoundStatus,
  BrokenLinkMessage,
  OtherNamesMessage,
  BrokenLinkStatus,
  UnknownVersionMessage,
  // The labels of a row whose file is missing, or cannot be opened.
  MissingFileStatus,
  UnopenableStatus,
  // The dialog's close button.
  CloseCaption,
  // After a press that changed a file while the game runs.
  GameRunningMessage,
  Count
};
inline constexpr int kTextIdCount = static_cast<int>(TextId::Count);
inline constexpr int kFirstMessageText = static_cast<int>(TextId::FileMissingMessage);

// The dialog's widths in pixels at 96 DPI, where a language's texts need other room. One layout
// function places every language's controls from these: each label 10 pixels right of its
// button, the close button 20 right of the labels.
struct DialogWidths {
  int buttonWidth;
  int labelWidth;
  int closeWidth;
};

struct TextEntry {
  TextId id;
  std::u16string_view text;
};

struct TextTable {
  Language language;
  std::string_view tag;  // NamesOf(language).tag
  DialogWidths widths;
  std::array<TextEntry, kTextIdCount> entries;
};

extern const std::array<TextTable, kLanguageCount> g_textTables;

inline const TextTable& TextTableOf(Language language) {
  return g_textTables[static_cast<int>(language)];
}

// The language every later text is taken from; Simplified Chinese until a front end chooses.
void SetUiLanguage(Language language);
Language UiLanguage();

inline std::u16string_view TextOf(TextId id, Language language) {
  return TextTableOf(language).entries[static_cast<int>(id)].text;
}
inline std::u16string_view Text(TextId id) { return TextOf(id, UiLanguage()); }

// The text with "{0}", "{1}", ... replaced by the arguments; "{{" is one "{".
std::u16string FormatText(std::u16string_view pattern,
                          std::initializer_list<std::u16string_view> args);

// The Windows user interface language (a LANGID): Chinese of Taiwan, Hong Kong or Macao is
// Traditional, any other Chinese Simplified, every other language English.
Language LanguageOfLangId(std::uint16_t langId);
// The names --lang takes: each language's tag and alias ("zh-Hans" and "zh"); none for another.
std::optional<Language> LanguageOfTag(std::string_view tag);
