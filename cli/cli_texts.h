// The command line's own texts (its help, usage errors, causes and notices), one table per
// language in the order of Language, each indexed by CliTextId the same way. What it shows of the
// dialog (captions, statuses, messages) comes from the dialog's tables in patch/texts.h.
#pragma once

#include <array>
#include <string_view>

#include "patch/cli_text_ids.h"
#include "patch/texts.h"

struct CliTextEntry {
  CliTextId id;
  std::u16string_view text;
};

struct CliTextTable {
  Language language;
  std::array<CliTextEntry, kCliTextIdCount> entries;
};

extern const std::array<CliTextTable, kLanguageCount> g_cliTextTables;

inline std::u16string_view CliTextOf(CliTextId id, Language language) {
  return g_cliTextTables[static_cast<int>(language)].entries[static_cast<int>(id)].text;
}
