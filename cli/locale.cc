#include "cli/locale.h"

#include <algorithm>
#include <string>

#include "cli/words.h"

Language LanguageOfLocaleName(std::string_view name, std::span<const LanguageNames> languages) {
  const std::string lower = cli::Lower(name);
  // language[_region][.charset][@modifier]; a script or region also after "-".
  const std::size_t codeEnd = std::min(lower.find_first_of("_-.@"), lower.size());
  const std::string_view code = std::string_view(lower).substr(0, codeEnd);
  std::string_view rest;
  if (codeEnd < lower.size() && (lower[codeEnd] == '_' || lower[codeEnd] == '-')) {
    rest = std::string_view(lower).substr(codeEnd + 1);
  }
  const LanguageNames* first = nullptr;
  for (const LanguageNames& names : languages) {
    if (names.code != code) continue;
    if (first == nullptr) first = &names;
    for (const std::string_view region : names.regions) {
      if (!region.empty() && rest.starts_with(region)) return names.language;
    }
  }
  return first != nullptr ? first->language : kFallbackLanguage;
}

CliLanguages LanguagesOfLocale(std::string_view lcAll, std::string_view lcMessages,
                               std::string_view lang) {
  const std::string_view name = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
  const std::string_view base = name.substr(0, name.find('.'));
  if (name.empty() || base == "C" || base == "POSIX") return kCLocaleLanguages;
  const Language language = LanguageOfLocaleName(name);
  return {language, language};
}

CliLanguages LanguagesOfLangId(std::uint16_t langId) {
  const Language language = LanguageOfLangId(langId);
  return {language, language};
}

std::optional<CliLanguages> ChooseLanguages(CliLanguages environment,
                                            std::optional<std::string_view> langOption) {
  if (!langOption) return environment;
  const auto language = LanguageOfTag(*langOption);
  if (!language) return std::nullopt;
  return CliLanguages{*language, *language};
}
