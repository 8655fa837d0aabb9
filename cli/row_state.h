// A row's state and its line of output, as the commands make it and the report writes it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_texts.h"
#include "os/file_services.h"
#include "patch/def_toggle.h"
#include "patch/toggle_probe.h"

namespace cli {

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

struct RowStateName {
  RowState state;
  std::string_view name;  // the JSON's "state", and the help's, in every language
  bool failed;            // the row failed: exit status 1
  CliTextId meaning;      // the help's line on it
};

// In the order of RowState, as the help lists them.
inline constexpr std::array<RowStateName, 12> kRowStates = {{
    {RowState::Normal, "normal", false, CliTextId::StateNormal},
    {RowState::Modified, "modified", false, CliTextId::StateModified},
    {RowState::Other, "other", false, CliTextId::StateOther},
    {RowState::Missing, "missing", true, CliTextId::StateMissing},
    {RowState::Unopenable, "unopenable", true, CliTextId::StateUnopenable},
    {RowState::Busy, "busy", true, CliTextId::StateBusy},
    {RowState::NotFound, "not-found", true, CliTextId::StateNotFound},
    {RowState::Unwritable, "unwritable", true, CliTextId::StateUnwritable},
    {RowState::LockTaken, "lock-taken", true, CliTextId::StateLockTaken},
    {RowState::BrokenLink, "broken-link", true, CliTextId::StateBrokenLink},
    {RowState::HardLinked, "hard-linked", true, CliTextId::StateHardLinked},
    {RowState::UnknownVersion, "unknown-version", true, CliTextId::StateUnknownVersion},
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

// A value's state as the row's state.
inline RowState StateOf(ToggleState state) {
  switch (state) {
    case ToggleState::Normal:
      return RowState::Normal;
    case ToggleState::Modified:
      return RowState::Modified;
    case ToggleState::Other:
      break;
  }
  return RowState::Other;
}

struct RowLine {
  ToggleId id;
  RowState state;
  std::optional<std::string> value;
  std::string status;
  std::optional<std::int32_t> cutFrom = std::nullopt;  // the whole value's bytes, when cut
  const DefLayout* layout = nullptr;                   // whose values the state was taken against
  bool writable = true;
  // The row's line on stderr after "quillet: ROW: PATH: ", when it failed or is read-only.
  std::optional<std::string> problem = std::nullopt;
  std::u16string_view path = {};
  OsError error = {};  // what the failed read met, when it failed
};

inline bool IsFailure(const RowLine& line) { return NameOf(line.state).failed; }

}  // namespace cli
