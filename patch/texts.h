// Every text the dialog shows (and the command line shows of it: captions, statuses, messages,
// what each row changes), one table per language, each indexed by TextId the same way. Adding a
// language is adding a table; a regional variant's is its base's WithChanges. The front end chooses
// the language once, at start. The command line's own texts (its help, usage errors and causes) are
// a table of their own in cli/, so Quillet.exe carries none.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "patch/text_table.h"

enum class Language : int {
  SimplifiedChinese = 0,
  TraditionalChinese = 1,
  English = 2,
  Russian = 3,
  German = 4,
  SpanishSpain = 5,
  SpanishLatinAmerica = 6,
  BrazilianPortuguese = 7,
  French = 8,
  Italian = 9,
  Polish = 10,
  Ukrainian = 11,
  Korean = 12,
  Japanese = 13,
  Turkish = 14,
};
inline constexpr int kLanguageCount = 15;

// How people and systems name each language, in the order of Language: the list a new language
// joins beside its table. A name ("zh_TW.Big5", "es-MX", "zh-Hant-TW") is a language code and
// subtags; of the languages of its code, the first that lists its first listed subtag, else the
// first of the code.
struct LanguageNames {
  Language language;
  std::string_view tag;    // as --lang names it: "zh-Hant"
  std::string_view alias;  // one more name --lang takes ("zh"), or none
  // The codes that name it, ISO 639-1 first ("zh"; "nan" for Min Nan, written in Traditional in
  // Taiwan).
  std::array<std::string_view, 6> codes;
  // The regions and scripts (lower case) that choose it among the languages of its code.
  std::array<std::string_view, 24> regions;
  // Windows names it by a LANGID: of the languages of its primary language, the first that lists
  // the LANGID, else the first that lists none.
  std::uint16_t primaryLangId;
  std::array<std::uint16_t, 4> langIds;
  // The language's own: the LANGID whose system messages it reads, and the POSIX locale whose
  // system messages it reads (with ".UTF-8").
  std::uint16_t ownLangId;
  std::string_view posixLocale;
};
inline constexpr std::array<std::string_view, 6> kChineseCodes = {"zh",  "cmn", "nan",
                                                                  "hak", "yue", "lzh"};
inline constexpr std::array<LanguageNames, kLanguageCount> kLanguages = {{
    {Language::SimplifiedChinese,
     "zh-Hans",
     "zh",
     kChineseCodes,
     {"hans"},
     0x04,
     {},
     0x0804,
     "zh_CN"},
    // Taiwan, Hong Kong, Macao (which read Taiwan's words), and Traditional with no region.
    {Language::TraditionalChinese,
     "zh-Hant",
     {},
     kChineseCodes,
     {"hant", "tw", "hk", "mo"},
     0x04,
     {0x0404, 0x0C04, 0x1404, 0x7C04},
     0x0404,
     "zh_TW"},
    {Language::English, "en", {}, {"en"}, {}, 0x09, {}, 0x0409, "en_US"},
    {Language::Russian, "ru", {}, {"ru"}, {}, 0x19, {}, 0x0419, "ru_RU"},
    {Language::German, "de", {}, {"de"}, {}, 0x07, {}, 0x0407, "de_DE"},
    // Spain, both of its LANGIDs, and Spanish with no region.
    {Language::SpanishSpain,
     "es-ES",
     "es",
     {"es"},
     {"es"},
     0x0A,
     {0x0C0A, 0x040A, 0x000A},
     0x0C0A,
     "es_ES"},
    // Latin America and the United States: every other Spanish LANGID.
    {Language::SpanishLatinAmerica,
     "es-419",
     {},
     {"es"},
     {"419", "mx", "ar", "co", "cl", "pe", "ve", "ec", "gt", "cu", "bo",
      "do",  "hn", "py", "sv", "ni", "cr", "pr", "pa", "uy", "us"},
     0x0A,
     {},
     0x580A,
     "es_MX"},
    // Brazil, and every other Portuguese until Portugal has a table of its own.
    {Language::BrazilianPortuguese, "pt-BR", "pt", {"pt"}, {"br"}, 0x16, {}, 0x0416, "pt_BR"},
    {Language::French, "fr", {}, {"fr"}, {}, 0x0C, {}, 0x040C, "fr_FR"},
    {Language::Italian, "it", {}, {"it"}, {}, 0x10, {}, 0x0410, "it_IT"},
    {Language::Polish, "pl", {}, {"pl"}, {}, 0x15, {}, 0x0415, "pl_PL"},
    {Language::Ukrainian, "uk", {}, {"uk"}, {}, 0x22, {}, 0x0422, "uk_UA"},
    {Language::Korean, "ko", {}, {"ko"}, {}, 0x12, {}, 0x0412, "ko_KR"},
    {Language::Japanese, "ja", {}, {"ja"}, {}, 0x11, {}, 0x0411, "ja_JP"},
    {Language::Turkish, "tr", {}, {"tr"}, {}, 0x1F, {}, 0x041F, "tr_TR"},
}};
// Where the system names a language of none of them.
inline constexpr Language kFallbackLanguage = Language::English;
static_assert([] {
  for (int i = 0; i < kLanguageCount; ++i) {
    if (kLanguages[static_cast<std::size_t>(i)].language != static_cast<Language>(i)) return false;
  }
  return true;
}());

constexpr const LanguageNames& NamesOf(Language language) {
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
// The rows' captions come first, one per row.
inline constexpr int kToggleCaptionCount = static_cast<int>(TextId::SteelCaption) + 1;

// The dialog's column widths in pixels. One layout function places every language's controls
// from these: each label 10 pixels (at 96 DPI) right of its button, the close button 20 right of
// the labels.
struct DialogWidths {
  int buttonWidth;
  int labelWidth;
  int closeWidth;
};
// The narrowest, at 96 DPI: the dialog's first layout, which the Simplified texts keep exactly.
inline constexpr DialogWidths kNarrowestWidths{100, 60, 150};

struct TextEntry {
  TextId id;
  std::u16string_view text;
};

struct TextTable {
  Language language;
  std::string_view tag;  // NamesOf(language).tag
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

// The statuses a label shows of its own; a value of another kind shows as it stands.
inline constexpr std::array<TextId, 10> kStatusTexts = {TextId::Normal,
                                                        TextId::StrawberryModified,
                                                        TextId::PotatoModified,
                                                        TextId::GeneratorFuelModified,
                                                        TextId::GeneratorPowerModified,
                                                        TextId::SteelModified,
                                                        TextId::NotFoundStatus,
                                                        TextId::BrokenLinkStatus,
                                                        TextId::MissingFileStatus,
                                                        TextId::UnopenableStatus};

// The widths, in pixels at `dpi`, that show a language's captions and statuses whole: each button
// its widest caption with `buttonPadding` pixels beside it, each label its widest status, never
// narrower than kNarrowestWidths. `textWidth` measures a text in the dialog's font at that DPI.
template <typename TextWidth>
DialogWidths WidthsForTexts(Language language, int dpi, int buttonPadding, TextWidth&& textWidth) {
  // As Windows' MulDiv rounds (the layout's other figures are scaled by it).
  const auto scale = [dpi](int pixels) {
    return static_cast<int>((static_cast<long long>(pixels) * dpi + 48) / 96);
  };
  DialogWidths widths{scale(kNarrowestWidths.buttonWidth), scale(kNarrowestWidths.labelWidth),
                      scale(kNarrowestWidths.closeWidth)};
  for (int i = 0; i < kToggleCaptionCount; ++i) {
    widths.buttonWidth = std::max(
        widths.buttonWidth, textWidth(TextOf(static_cast<TextId>(i), language)) + buttonPadding);
  }
  for (const TextId id : kStatusTexts) {
    widths.labelWidth = std::max(widths.labelWidth, textWidth(TextOf(id, language)));
  }
  widths.closeWidth = std::max(widths.closeWidth,
                               textWidth(TextOf(TextId::CloseCaption, language)) + buttonPadding);
  return widths;
}

// A named placeholder's value: "{cause}" is replaced by the value named u"cause".
struct NamedArg {
  std::u16string_view name;
  std::u16string_view value;
};

// The text with "{0}", "{1}", ... replaced by the arguments and "{name}" by the named ones; "{{" is
// one "{".
std::u16string FormatText(std::u16string_view pattern,
                          std::initializer_list<std::u16string_view> args);
std::u16string FormatNamed(std::u16string_view pattern, std::span<const NamedArg> named);

// The Windows user interface language (a LANGID), by kLanguages: kFallbackLanguage for a language
// of none of them.
Language LanguageOfLangId(std::uint16_t langId);
// A language's name as a locale or Windows gives it ("zh_TW", "zh-Hant-TW", "es-MX", "nan_TW"), in
// any case, "-" or "_" between the parts; none for a language Quillet lacks or a malformed name.
std::optional<Language> LanguageOfName(std::string_view name);
// The names --lang takes: each language's tag and alias, and any name LanguageOfName knows.
std::optional<Language> LanguageOfTag(std::string_view tag);
// Windows: the first of the user's preferred UI languages (names, each ended by a NUL) that
// Quillet has; none when no name is one.
std::optional<Language> LanguageOfPreferredNames(std::u16string_view names);
// Windows' choice: by the preferred UI languages where Windows gives them (English when none is
// one of ours), else by the UI language's LANGID.
Language LanguageOfWindowsUser(std::u16string_view preferredNames, std::uint16_t langId);
