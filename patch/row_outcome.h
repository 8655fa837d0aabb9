// What became of a row in one operation, and what every front end makes of it: one table from
// outcome to the command line's state and cause, the dialog's label or message box, and how often
// the dialog asks again. The fronts read it; none maps outcomes of its own.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "patch/cli_text_ids.h"
#include "patch/def_plan.h"
#include "patch/def_toggle.h"
#include "patch/texts.h"

// The states the command line reports a row in (its JSON "state"); scripts rely on their names,
// which never change.
enum class RowState {
  Normal,
  Modified,
  Other,
  Missing,
  Unopenable,
  Busy,
  NotFound,
  Unwritable,
  LockTaken,
  BrokenLink,
  HardLinked,
  UnknownVersion,
};

// Every outcome of a row: its value read (and left or written), each refusal of the plan in the
// order of Refusal, and what a change of its file met.
enum class RowOutcome {
  Read,
  EraBusy,
  EraReadFailed,
  BrokenLink,
  Unresolvable,
  FileMissing,
  LockBusy,
  LockTaken,
  LockUnmakeable,
  Unopenable,
  ReadFailed,
  HalfWritten,
  NotFound,
  ReadOnly,
  OtherNames,
  FolderDenied,
  FileDenied,
  OwnerOnly,
  LeftoverOwnerOnly,
  UnknownVersion,
  WriteFailed,  // its new content could not be written or put in place: it keeps the old
  NotPutBack,   // replaced, then another file failed and its old content could not be put back
};

// What the dialog's start-up probe and press come to (the probe's and the press's own words).
enum class ProbeOutcome { Found, FileMissing, OpenFailed, NotFound, Busy, BrokenLink };
enum class ActionOutcome {
  Written,
  LeftNormal,
  LeftModified,
  FileMissing,
  OpenFailed,
  NotFound,
  WriteFailed,
  LockFailed,
  Busy,
  BrokenLink,
  OtherNames,
  UnknownVersion,
};
// What the dialog's refresh of a label comes to while it is open. Never a message.
enum class RefreshOutcome {
  Show,        // `text` is what the label shows now
  Missing,     // the file is missing: `text` says so once the file stays away
  Unopenable,  // the file cannot be opened (another program holds it) or read: `text` says so
  Busy,        // another writer held the file for the whole wait: ask again shortly
  Transient,   // the file is empty or kept changing while read: keep the label, ask again shortly
  BrokenLink,  // the file is a symbolic link that leads nowhere: `text` says so
};

// How often the open dialog asks a row again while it stands so, since no change notification
// would tell it: never (a watch sees its end), soon (a writer in mid-change), every second (a
// hold or a permission, whose end no watch sees).
enum class AskAgain { Never, Soon, EverySecond };

// Where the command line's cause of the outcome comes from.
enum class CauseFrom {
  None,           // the value was read: nothing failed
  Own,            // the outcome's own sentence (`why`)
  OwnAndSystem,   // the outcome's own sentence, then what the system said
  Step,           // what the failed step met, named for the player (permissions, a folder, ...)
  StepForChange,  // the same, for a change (a read-only file is one)
  Era,            // the plants file that tells steel's era, and why it told none
  LockFolder,     // `why`, naming the folder where the lock cannot be made, and the system's cause
  Leftover,       // `why`, naming the leftover temporary file
  Write,          // what the failed write met
};

struct RowOutcomeEntry {
  RowOutcome outcome;
  std::optional<RowState> state;     // none: the value's own (normal, modified, other)
  ProbeOutcome probe;                // Found where the value was read
  ActionOutcome action;              // for Read: the press's own (Written, LeftNormal, ...)
  RefreshOutcome refresh;            // Show where the value was read
  std::optional<TextId> label;       // what the label shows where it shows no value
  std::optional<MessageId> message;  // a press's message box; none: the label is set
  bool endsStart;                    // row 0's probe shows `message` and ends the dialog
  AskAgain again;
  CauseFrom cause;
  CliTextId why;  // the command line's own sentence, for the causes that have one
};

namespace row_outcome_detail {
using enum RowOutcome;
inline constexpr std::optional<RowState> kValue = std::nullopt;
inline constexpr std::optional<TextId> kNoLabel = std::nullopt;
inline constexpr std::optional<MessageId> kNoMessage = std::nullopt;
inline constexpr CliTextId kNoWhy = CliTextId::Count;
}  // namespace row_outcome_detail

// In the order of RowOutcome.
inline constexpr std::array<RowOutcomeEntry, 22> kRowOutcomes = [] {
  using namespace row_outcome_detail;
  using S = RowState;
  using P = ProbeOutcome;
  using A = ActionOutcome;
  using R = RefreshOutcome;
  using M = MessageId;
  using C = CauseFrom;
  using W = CliTextId;
  constexpr TextId kMissing = TextId::MissingFileStatus;
  constexpr TextId kUnopenable = TextId::UnopenableStatus;
  constexpr TextId kNotFound = TextId::NotFoundStatus;
  constexpr TextId kBrokenLink = TextId::BrokenLinkStatus;
  return std::array<RowOutcomeEntry, 22>{{
      {Read, kValue, P::Found, A::Written, R::Show, kNoLabel, kNoMessage, false, AskAgain::Never,
       C::None, kNoWhy},
      {EraBusy, S::Busy, P::Busy, A::Busy, R::Busy, kUnopenable, M::OpenFailed, true,
       AskAgain::Soon, C::Era, kNoWhy},
      {EraReadFailed, S::Unopenable, P::OpenFailed, A::OpenFailed, R::Unopenable, kUnopenable,
       M::OpenFailed, true, AskAgain::EverySecond, C::Era, kNoWhy},
      {BrokenLink, S::BrokenLink, P::BrokenLink, A::BrokenLink, R::BrokenLink, kBrokenLink,
       M::BrokenLink, true, AskAgain::Never, C::Own, W::WhyBrokenLink},
      {Unresolvable, S::Unopenable, P::OpenFailed, A::OpenFailed, R::Unopenable, kUnopenable,
       M::OpenFailed, true, AskAgain::EverySecond, C::OwnAndSystem, W::WhyUnresolvable},
      {FileMissing, S::Missing, P::FileMissing, A::FileMissing, R::Missing, kMissing,
       M::FileMissing, true, AskAgain::Never, C::Step, kNoWhy},
      {LockBusy, S::Busy, P::Busy, A::Busy, R::Busy, kUnopenable, M::OpenFailed, true,
       AskAgain::Soon, C::Own, W::WhyLockBusy},
      // The refusals of a change: the value was read, and the label shows it.
      {LockTaken, S::LockTaken, P::Found, A::LockFailed, R::Show, kNoLabel, M::OpenFailed, false,
       AskAgain::Never, C::None, kNoWhy},
      {LockUnmakeable, S::Unopenable, P::Found, A::LockFailed, R::Show, kNoLabel, M::OpenFailed,
       false, AskAgain::Never, C::LockFolder, W::WhyLockUnmakeable},
      // Not read.
      {Unopenable, S::Unopenable, P::OpenFailed, A::OpenFailed, R::Unopenable, kUnopenable,
       M::OpenFailed, true, AskAgain::EverySecond, C::Step, kNoWhy},
      {ReadFailed, S::Unopenable, P::OpenFailed, A::OpenFailed, R::Unopenable, kUnopenable,
       M::OpenFailed, true, AskAgain::EverySecond, C::OwnAndSystem, W::WhyReadFailed},
      {HalfWritten, S::Busy, P::NotFound, A::NotFound, R::Transient, kNotFound, M::ValueNotFound,
       false, AskAgain::Soon, C::Own, W::WhyValueNotThere},
      {NotFound, S::NotFound, P::NotFound, A::NotFound, R::Show, kNotFound, M::ValueNotFound, false,
       AskAgain::Never, C::Own, W::WhyValueNotThere},
      // Read, not changed.
      {ReadOnly, S::Unopenable, P::Found, A::OpenFailed, R::Show, kNoLabel, M::OpenFailed, false,
       AskAgain::Never, C::StepForChange, kNoWhy},
      {OtherNames, S::HardLinked, P::Found, A::OtherNames, R::Show, kNoLabel, M::OtherNames, false,
       AskAgain::Never, C::Own, W::WhyOtherNames},
      {FolderDenied, S::Unwritable, P::Found, A::WriteFailed, R::Show, kNoLabel, M::WriteFailed,
       false, AskAgain::Never, C::OwnAndSystem, W::WhyReadOnlyFolder},
      // Windows' access list refusing DELETE.
      {FileDenied, S::Unwritable, P::Found, A::WriteFailed, R::Show, kNoLabel, M::WriteFailed,
       false, AskAgain::Never, C::OwnAndSystem, W::WhyPermissionDenied},
      {OwnerOnly, S::Unwritable, P::Found, A::WriteFailed, R::Show, kNoLabel, M::WriteFailed, false,
       AskAgain::Never, C::Own, W::WhyOwnerOnly},
      {LeftoverOwnerOnly, S::Unwritable, P::Found, A::WriteFailed, R::Show, kNoLabel,
       M::WriteFailed, false, AskAgain::Never, C::Leftover, W::WhyLeftoverOwnerOnly},
      {UnknownVersion, S::UnknownVersion, P::Found, A::UnknownVersion, R::Show, kNoLabel,
       M::UnknownVersion, false, AskAgain::Never, C::Era, kNoWhy},
      // What a change met.
      {WriteFailed, S::Unwritable, P::Found, A::WriteFailed, R::Show, kNoLabel, M::WriteFailed,
       false, AskAgain::Never, C::Write, kNoWhy},
      {NotPutBack, kValue, P::Found, A::WriteFailed, R::Show, kNoLabel, M::WriteFailed, false,
       AskAgain::Never, C::Write, kNoWhy},
  }};
}();
static_assert([] {
  for (std::size_t i = 0; i < kRowOutcomes.size(); ++i) {
    if (kRowOutcomes[i].outcome != static_cast<RowOutcome>(i)) return false;
  }
  return true;
}());
// What the dialog shows is told for every outcome: a label where no value is shown, a message box
// for every press that changed nothing, and row 0's end of the start only where nothing was read.
static_assert([] {
  for (const RowOutcomeEntry& entry : kRowOutcomes) {
    const bool read = entry.probe == ProbeOutcome::Found;
    if (read == entry.label.has_value()) return false;
    if ((entry.outcome == RowOutcome::Read) == entry.message.has_value()) return false;
    if (entry.endsStart && read) return false;
    const bool ownWords = entry.cause == CauseFrom::Own || entry.cause == CauseFrom::OwnAndSystem ||
                          entry.cause == CauseFrom::LockFolder ||
                          entry.cause == CauseFrom::Leftover;
    if (ownWords != (entry.why != CliTextId::Count)) return false;
    if ((entry.cause == CauseFrom::None) !=
        (entry.outcome == RowOutcome::Read || entry.outcome == RowOutcome::LockTaken)) {
      return false;
    }
  }
  return true;
}());

// A refusal is the outcome of the same name, at the same place.
namespace row_outcome_detail {
constexpr bool Same(Refusal refusal, RowOutcome outcome) {
  return static_cast<int>(refusal) == static_cast<int>(outcome);
}
}  // namespace row_outcome_detail
static_assert([] {
  using row_outcome_detail::Same;
  return Same(Refusal::None, RowOutcome::Read) && Same(Refusal::EraBusy, RowOutcome::EraBusy) &&
         Same(Refusal::EraReadFailed, RowOutcome::EraReadFailed) &&
         Same(Refusal::BrokenLink, RowOutcome::BrokenLink) &&
         Same(Refusal::Unresolvable, RowOutcome::Unresolvable) &&
         Same(Refusal::FileMissing, RowOutcome::FileMissing) &&
         Same(Refusal::LockBusy, RowOutcome::LockBusy) &&
         Same(Refusal::LockTaken, RowOutcome::LockTaken) &&
         Same(Refusal::LockUnmakeable, RowOutcome::LockUnmakeable) &&
         Same(Refusal::Unopenable, RowOutcome::Unopenable) &&
         Same(Refusal::ReadFailed, RowOutcome::ReadFailed) &&
         Same(Refusal::HalfWritten, RowOutcome::HalfWritten) &&
         Same(Refusal::NotFound, RowOutcome::NotFound) &&
         Same(Refusal::ReadOnly, RowOutcome::ReadOnly) &&
         Same(Refusal::OtherNames, RowOutcome::OtherNames) &&
         Same(Refusal::FolderDenied, RowOutcome::FolderDenied) &&
         Same(Refusal::FileDenied, RowOutcome::FileDenied) &&
         Same(Refusal::OwnerOnly, RowOutcome::OwnerOnly) &&
         Same(Refusal::LeftoverOwnerOnly, RowOutcome::LeftoverOwnerOnly) &&
         Same(Refusal::UnknownVersion, RowOutcome::UnknownVersion);
}());

inline const RowOutcomeEntry& EntryOf(RowOutcome outcome) {
  return kRowOutcomes[static_cast<std::size_t>(outcome)];
}

inline RowOutcome OutcomeOfRefusal(Refusal refusal) {
  return static_cast<RowOutcome>(static_cast<int>(refusal));
}

// The outcome of row `id` in `plan`: its refusal, or what the change made of its file.
RowOutcome OutcomeOf(const OperationPlan& plan, ToggleId id);

// The state the command line reports a row of `outcome` in; `value` is its value's state.
inline RowState StateOf(ToggleState value) {
  switch (value) {
    case ToggleState::Normal:
      return RowState::Normal;
    case ToggleState::Modified:
      return RowState::Modified;
    case ToggleState::Other:
      break;
  }
  return RowState::Other;
}
inline RowState StateOf(RowOutcome outcome, ToggleState value) {
  return EntryOf(outcome).state.value_or(StateOf(value));
}

// What a row shows of its value, in the dialog's label and the command line's STATUS alike: "正常",
// the row's modified text, or the value itself, followed by "…" when it is only the value's
// beginning.
std::u16string StatusText(const DefToggle& toggle, ToggleState state, std::u16string_view value,
                          bool valueCut = false);
