// The rows read and changed for a command: each row's line, with the cause of what failed.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "cli/row_state.h"
#include "cli/words.h"
#include "os/file_services.h"
#include "patch/game_folder.h"
#include "patch/toggle_action.h"

namespace cli {

// A lock wait longer than this is said on stderr: a change takes milliseconds.
inline constexpr std::uint32_t kWaitNoticeMs = 500;

class Rows {
 public:
  Rows(const Words& words, std::ostream& err, const GameFolder& folder, FileServices& services)
      : words_(words), err_(err), folder_(folder), services_(services) {}

  std::u16string_view PathOf(ToggleId id) const { return folder_.PlaceOf(id).files.defPathW; }
  bool changed() const { return changed_; }

  // Says once per file when another program holds its lock for longer than a moment; the
  // operation then waits as long as it always does.
  void NoteWait(std::u16string_view defPathW);

  // What `status` shows: the value of a file it may only read too.
  RowLine Status(ToggleId id);

  // Whether a change of the row can go ahead: its file there and writable, its folder too, its
  // value found. The failed row's line, or none.
  std::optional<RowLine> Check(ToggleId id);

  // The line for a change, or none for a row that a reset found normal and left alone (set
  // reports such a row, `reportUnchanged`).
  std::optional<RowLine> Change(ToggleId id, ChangeMode mode, bool reportUnchanged = false);

 private:
  // Why the new content is not in place. The failed step was on our temporary file beside it or
  // the move: a refusal or another program's hold is the player's to fix, the system's own text
  // may help, and the other kinds name only our temporary file.
  std::string WhyNotWritten(std::u16string_view path, const OsError& met);

  const Words& words_;
  std::ostream& err_;
  const GameFolder& folder_;
  FileServices& services_;
  std::set<std::u16string> noted_;
  bool changed_ = false;  // some file was changed
};

}  // namespace cli
