// The command line's languages: what the locale or the system names, and --lang.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "patch/texts.h"

// The command line speaks two languages at once: the rows' captions and statuses, which scripts
// may parse, and its own help and messages.
struct CliLanguages {
  Language rows;
  Language messages;
  bool operator==(const CliLanguages&) const = default;
};

// The C locale's: the rows' texts as they always were, the help and errors in English.
inline constexpr CliLanguages kCLocaleLanguages{Language::SimplifiedChinese, Language::English};

// POSIX: the first non-empty of LC_ALL, LC_MESSAGES and LANG. zh_TW, zh_HK, zh_MO and zh-Hant...
// are Traditional Chinese, any other zh... Simplified; none, C, C.UTF-8 and POSIX are the C
// locale's; anything else is English.
CliLanguages LanguagesOfLocale(std::string_view lcAll, std::string_view lcMessages,
                               std::string_view lang);
// Windows: the user interface language (a LANGID) for both.
CliLanguages LanguagesOfLangId(std::uint16_t langId);
// --lang, when given, overrides both; none for a value that names no language of ours.
std::optional<CliLanguages> ChooseLanguages(CliLanguages environment,
                                            std::optional<std::string_view> langOption);
// A POSIX locale name's language by the list of languages ("zh_TW.UTF-8": Traditional Chinese),
// kFallbackLanguage for a language of none of them.
Language LanguageOfLocaleName(std::string_view name,
                              std::span<const LanguageNames> languages = kLanguages);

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
