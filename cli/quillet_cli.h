// The `quillet` command line: status, toggle, set and reset of the five rows from a shell or a
// script.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "os/file_services.h"
#include "patch/texts.h"

// Exit codes: every row done; some row missing, unopenable, not found or not written; bad usage.
inline constexpr int kExitDone = 0;
inline constexpr int kExitRowFailed = 1;
inline constexpr int kExitUsage = 2;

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

// Runs the command with `args` (without the program name). Results go to `out` as UTF-8, errors
// and usage to `err`. A `-C DIR` changes the current directory only for the length of the call.
// `environment` is what the locale or the system chose. Nothing escapes as an exception: one that
// reaches here (a system out of memory) is an error.
// The rows' files are reached through `services`.
int RunQuillet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               CliLanguages environment = kCLocaleLanguages,
               FileServices& services = SystemFileServices());
