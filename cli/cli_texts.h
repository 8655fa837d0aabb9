// The command line's own texts (its help, usage errors, causes and notices), one table per
// language in the order of Language, each indexed by CliTextId the same way. What it shows of the
// dialog (captions, statuses, messages) comes from the dialog's tables in patch/texts.h.
#pragma once

#include <array>
#include <string_view>

#include "patch/texts.h"

enum class CliTextId : int {
  Usage,
  HelpIntro,
  HelpCommands,
  HelpOptions,
  HelpRowsHeading,
  HelpRowLine,
  StrawberryWhat,
  PotatoWhat,
  GeneratorFuelWhat,
  GeneratorPowerWhat,
  SteelWhat,
  HelpValuesLine,
  EveryVersion,
  VersionsFrom,
  VersionsRange,
  HelpVersions,
  HelpOutput,
  HelpStates,
  HelpExit,
  VersionLicence,
  RunHelp,
  NoCommand,
  NotACommand,
  NotACommandDidYouMean,
  UnknownOption,
  OptionNeedsFolder,
  OptionNeedsLanguage,
  BadLanguage,
  NotARow,
  NeedsRows,
  SetNeedsState,
  TakesNoRows,
  CannotEnter,
  CannotWriteOutput,
  ForeignFormer,
  LockTaken,
  LockUnmakeable,
  Waiting,
  NothingToReset,
  NothingChanged,
  CannotRead,
  CannotChange,
  NotWritten,
  ReadOnly,
  WhyNoFile,
  WhyNoFolder,
  WhyNotAFolder,
  WhyNotEnterable,
  WhyPermissionDenied,
  WhyReadOnlyFile,
  WhyReadOnlyFolder,
  WhyHeld,
  WhyLockBusy,
  WhyBrokenLink,
  WhyOtherNames,
  WhyValueNotThere,
  WhyWriteFailed,
  WithSystemText,
  UsingGameFolder,
  NotGameFolder,
  SeveralGameFolders,
  PassedOver,
  GameRunningChanged,
  GameRunningStatus,
  GameRunningMore,
  WhyUnresolvable,
  EraNoVersionFile,
  EraUnknownVersionWord,
  EraPlantsMissing,
  EraPlantsEmpty,
  EraPlantsUnreadable,
  EraPlantsNoPlants,
  Count
};
inline constexpr int kCliTextIdCount = static_cast<int>(CliTextId::Count);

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
