// A row's line of output: its state, value, status and what it met, as the commands make it and
// the report writes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "os/file_services.h"
#include "patch/def_toggle.h"
#include "patch/toggle_probe.h"

namespace cli {

struct RowLine {
  ToggleId id;
  std::string_view state;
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

inline bool IsFailure(const RowLine& line) {
  return line.state == "missing" || line.state == "unopenable" || line.state == "not-found" ||
         line.state == "unwritable" || line.state == "lock-taken" || line.state == "busy" ||
         line.state == "broken-link" || line.state == "hard-linked";
}

inline std::string_view StateName(ToggleState state) {
  switch (state) {
    case ToggleState::Normal:
      return "normal";
    case ToggleState::Modified:
      return "modified";
    case ToggleState::Other:
      break;
  }
  return "other";
}

}  // namespace cli
