// A row's state and its line of output, as the commands make it and the report writes it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cli/cli_texts.h"
#include "os/file_services.h"
#include "patch/def_toggle.h"
#include "patch/row_outcome.h"

namespace cli {

// The STATUS column's label of a state: the dialog's own where the dialog has one, else the
// command line's short label of the same kind where the dialog answers with a message box; none
// where the row shows its value's text (its modified text, or the value as it stands).
using StateLabel = std::variant<std::monostate, TextId, CliTextId>;

struct RowStateName {
  RowState state;
  std::string_view name;  // the JSON's "state", and the help's, in every language
  bool failed;            // the row failed: exit status 1
  CliTextId meaning;      // the help's line on it
  StateLabel label;       // STATUS, in the rows' language
};

// In the order of RowState, as the help lists them.
inline constexpr std::array<RowStateName, 12> kRowStates = {{
    {RowState::Normal, "normal", false, CliTextId::StateNormal, TextId::Normal},
    {RowState::Modified, "modified", false, CliTextId::StateModified, {}},
    {RowState::Other, "other", false, CliTextId::StateOther, {}},
    {RowState::Missing, "missing", true, CliTextId::StateMissing, TextId::MissingFileStatus},
    {RowState::Unopenable, "unopenable", true, CliTextId::StateUnopenable,
     TextId::UnopenableStatus},
    {RowState::Busy, "busy", true, CliTextId::StateBusy, CliTextId::StatusBusy},
    {RowState::NotFound, "not-found", true, CliTextId::StateNotFound, TextId::NotFoundStatus},
    {RowState::Unwritable, "unwritable", true, CliTextId::StateUnwritable,
     CliTextId::StatusUnwritable},
    {RowState::LockTaken, "lock-taken", true, CliTextId::StateLockTaken,
     CliTextId::StatusLockTaken},
    {RowState::BrokenLink, "broken-link", true, CliTextId::StateBrokenLink,
     TextId::BrokenLinkStatus},
    {RowState::HardLinked, "hard-linked", true, CliTextId::StateHardLinked,
     CliTextId::StatusHardLinked},
    {RowState::UnknownVersion, "unknown-version", true, CliTextId::StateUnknownVersion,
     CliTextId::StatusUnknownVersion},
}};
static_assert([] {
  for (std::size_t i = 0; i < kRowStates.size(); ++i) {
    if (kRowStates[i].state != static_cast<RowState>(i)) return false;
  }
  return true;
}());

inline const RowStateName& NameOf(RowState state) {
  return kRowStates[static_cast<std::size_t>(state)];
}

// A state's label in `language`; empty for a state that shows its value's text.
inline std::u16string_view LabelOf(RowState state, Language language) {
  const StateLabel& label = NameOf(state).label;
  if (const TextId* dialog = std::get_if<TextId>(&label)) return TextOf(*dialog, language);
  if (const CliTextId* own = std::get_if<CliTextId>(&label)) return CliTextOf(*own, language);
  return {};
}

struct RowLine {
  ToggleId id;
  RowState state;
  std::optional<std::string> value;
  std::string status;
  std::optional<std::int32_t> cutFrom = std::nullopt;  // the whole value's bytes, when cut
  const DefLayout* layout = nullptr;                   // whose values the state was taken against
  bool writable = true;
  // The row's line on stderr after "PROG: ROW: PATH: ", when it failed or is read-only.
  std::optional<std::string> problem = std::nullopt;
  std::u16string_view path = {};
  OsError error = {};  // what the failed read met, when it failed
};

inline bool IsFailure(const RowLine& line) { return NameOf(line.state).failed; }

}  // namespace cli
