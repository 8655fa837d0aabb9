// Every text the dialog shows (and the command line shows of it: captions, statuses, messages),
// one table per language, each indexed by TextId the same way. Adding a language is adding a
// table. The front end chooses the language once, at start. The command line's own texts (its
// help, usage errors and causes) are a table of their own in cli/, so Quillet.exe carries none.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

enum class Language : int { SimplifiedChinese = 0, TraditionalChinese = 1, English = 2 };
inline constexpr int kLanguageCount = 3;

enum class TextId : int {
  // The catalogue's eleven texts, in the order of its indices (DefToggle::captionText,
  // kNormalText, DefToggle::modifiedText).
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
  std::string_view tag;  // as --lang names it: "zh-Hans", "zh-Hant", "en"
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
// The names --lang takes: "zh-Hans" and "zh" (Simplified), "zh-Hant", "en"; none for another.
std::optional<Language> LanguageOfTag(std::string_view tag);
