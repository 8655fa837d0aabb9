// The command line's own texts (its help, usage errors, causes and notices), one table per
// language in the order of Language, each indexed by CliTextId the same way. What it shows of the
// dialog (captions, statuses, messages) comes from the dialog's tables in patch/texts.h.
#pragma once

#include <array>
#include <string_view>

#include "patch/texts.h"

enum class CliTextId : int {
  // The usage's lines: the first's start, the others', the options of a command on the game, and
  // each command's words after "quillet".
  UsageFirst,
  UsageNext,
  UsageOptions,
  UsageStatus,
  UsageToggle,
  UsageSet,
  UsageReset,
  UsageHelp,
  HelpIntro,
  // The commands' lines in the help: each command's after its name, and what applies to several.
  HelpCommandsHeading,
  HelpStatus,
  HelpToggle,
  HelpSet,
  HelpReset,
  HelpCommandsNote,
  HelpOptions,
  HelpRowsHeading,
  HelpRowLine,
  HelpValuesLine,
  EveryVersion,
  VersionsFrom,
  VersionsRange,
  HelpVersions,
  HelpOutput,
  // The states' lines in the help: after each state's name and exit status, what it means.
  HelpStatesHeading,
  StateNormal,
  StateModified,
  StateOther,
  StateMissing,
  StateUnopenable,
  StateBusy,
  StateNotFound,
  StateUnwritable,
  StateLockTaken,
  StateBrokenLink,
  StateHardLinked,
  StateUnknownVersion,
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
  // Between the items of a list ("a、b"), before its last in a choice ("a、b 或 c"), a language's
  // tag and its alias, and the numbers from zero as words, space-separated, as a text says a count
  // ("五项").
  ListSeparator,
  ListOr,
  TagWithAlias,
  NumberWords,
  NeedsRows,
  SetNeedsState,
  TakesNoRows,
  CannotEnter,
  CannotWriteOutput,
  ForeignFormer,
  LockTaken,
  Waiting,
  NothingToReset,
  NothingChanged,
  CannotRead,
  CannotChange,
  NotWritten,
  NotPutBack,
  KeptOldContent,
  NothingWritten,
  HalfDone,
  WhyInUseBySystem,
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
  // A sticky folder's rule, for the file and for a leftover temporary file of ours beside it.
  WhyOwnerOnly,
  WhyLeftoverOwnerOnly,
  WhyLockUnmakeable,
  WhyReadFailed,
  // status's line of a file with other hard links, in place of the read-only one.
  OtherHardLinks,
  // Steel's era while the plants file is held, or kept changing, for the whole wait.
  EraPlantsHeld,
  EraPlantsHalfWritten,
  WhyValueNotThere,
  WhyWriteFailed,
  WithSystemText,
  UsingGameFolder,
  NotGameFolder,
  SeveralGameFolders,
  GameFolderTooLong,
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
  // The STATUS column's short label of a state the dialog answers with a message box.
  StatusBusy,
  StatusUnwritable,
  StatusLockTaken,
  StatusHardLinked,
  StatusUnknownVersion,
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
