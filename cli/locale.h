// The command line's languages: what the locale or the system names, and --lang.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "patch/texts.h"

// The command line speaks two languages at once: the rows' captions and statuses, which scripts
// may parse, and its own help and messages.
struct CliLanguages {
  Language rows;
  Language messages;
  bool cLocale = false;  // the C locale's: the system's texts are its too
  bool operator==(const CliLanguages&) const = default;
};

// The C locale's: the rows' texts as they always were, the help and errors in English.
inline constexpr CliLanguages kCLocaleLanguages{Language::SimplifiedChinese, Language::English,
                                                true};

// POSIX, as gettext chooses: the locale is the first non-empty of LC_ALL, LC_MESSAGES and LANG.
// None, C and POSIX are the C locale's, whatever LANGUAGE says. Otherwise LANGUAGE's list
// ("de_AT:ru") decides where it names anything (C.UTF-8 included): its first language of ours, or
// English when it names none of ours; an empty list (or one of only ':') counts as unset, and then
// the locale's own language decides (C.UTF-8: the C locale's); a language of none of ours is
// English.
CliLanguages LanguagesOfLocale(std::string_view lcAll, std::string_view lcMessages,
                               std::string_view lang, std::string_view languageList = {});
// Windows: the user's preferred UI languages (names, each ended by a NUL), else the LANGID.
CliLanguages LanguagesOfWindowsUser(std::u16string_view preferredNames, std::uint16_t langId);
// --lang, when given, overrides both; none for a value that names no language of ours.
std::optional<CliLanguages> ChooseLanguages(CliLanguages environment,
                                            std::optional<std::string_view> langOption);
// A POSIX locale name's language ("zh_TW.Big5", "nan_TW@latin": Traditional Chinese), its codeset
// and modifier set aside; none for a language Quillet lacks.
std::optional<Language> LanguageOfLocaleName(std::string_view name);

// The rows' language for the length of the call.
class UiLanguageScope {
 public:
  explicit UiLanguageScope(Language language) : previous_(UiLanguage()) { SetUiLanguage(language); }
  ~UiLanguageScope() { SetUiLanguage(previous_); }
  UiLanguageScope(const UiLanguageScope&) = delete;
  UiLanguageScope& operator=(const UiLanguageScope&) = delete;

 private:
  Language previous_;
};
