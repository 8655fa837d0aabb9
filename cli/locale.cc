/*
 * Turns locale variables, Windows' settings or --lang into the languages of rows and messages.
 * Only the C locale's pair differs; otherwise one language fills both. ChooseLanguages runs last,
 * on the pair from either platform.
 */
#include "cli/locale.h"

#include <algorithm>

std::optional<Language> LanguageOfLocaleName(std::string_view name) {
  return LanguageOfName(name.substr(0, std::min(name.find_first_of(".@"), name.size())));
}

CliLanguages LanguagesOfLocale(std::string_view lcAll, std::string_view lcMessages,
                               std::string_view lang, std::string_view languageList) {
  const std::string_view name = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
  // Only the plain C locale sets LANGUAGE aside, as glibc's gettext does: C.UTF-8 reads it.
  if (name.empty() || name == "C" || name == "POSIX") return kCLocaleLanguages;
  // Tells a list with entries, none of them known, from one that is empty or only colons: the
  // first ends in the fallback, the second leaves the choice to the locale's name.
  bool listed = false;
  for (std::size_t begin = 0; begin < languageList.size();) {
    const std::size_t end = std::min(languageList.find(':', begin), languageList.size());
    const std::string_view entry = languageList.substr(begin, end - begin);
    listed = listed || !entry.empty();
    if (const auto language = LanguageOfLocaleName(entry)) return {*language, *language};
    // At the last entry `end` is the list's size, so this steps past it and ends the loop.
    begin = end + 1;
  }
  // A list of none of ours gives the untranslated texts, as gettext does: English.
  if (listed) return {kFallbackLanguage, kFallbackLanguage};
  // C.UTF-8 passed the exact comparison above so that its list was read; with nothing listed, its
  // base "C" gives the C locale's pair here.
  const std::string_view base = name.substr(0, name.find('.'));
  if (base == "C" || base == "POSIX") return kCLocaleLanguages;
  const Language language = LanguageOfLocaleName(name).value_or(kFallbackLanguage);
  return {language, language};
}

CliLanguages LanguagesOfWindowsUser(std::u16string_view preferredNames, std::uint16_t langId) {
  const Language language = LanguageOfWindowsUser(preferredNames, langId);
  return {language, language};
}

std::optional<CliLanguages> ChooseLanguages(CliLanguages environment,
                                            std::optional<std::string_view> langOption) {
  if (!langOption) return environment;
  const auto language = LanguageOfTag(*langOption);
  // An unknown tag is returned as none, not replaced by the environment's pair, so the caller can
  // report it.
  if (!language) return std::nullopt;
  return CliLanguages{*language, *language};
}
