// The rows of a command: its one plan, each row's line made from it, and the change carried out
// from it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/causes.h"
#include "cli/row_state.h"
#include "cli/words.h"
#include "os/file_services.h"
#include "patch/def_plan.h"
#include "patch/game_folder.h"
#include "patch/toggle_action.h"

namespace cli {

// A lock wait longer than this is said on stderr: a change takes milliseconds.
inline constexpr std::uint32_t kWaitNoticeMs = 500;

enum class Verb { Status, Change };

// The command's one plan: every row it names, each file read once under its lock, the lines
// made from that plan, and the change carried out from it.
class Rows {
 public:
  Rows(const Words& words, std::ostream& err, FileServices& services)
      : words_(words), err_(err), services_(services) {}

  // Plans `rows` for `mode` (status plans a flip, to say what a toggle would meet).
  void Plan(std::span<const ToggleId> rows, ChangeMode mode);

  const GameFolder& folder() const { return plan_->folder(); }
  bool refused() const { return plan_->refused(); }
  bool changed() const { return changed_; }  // some file was changed
  bool Named(ToggleId id) const { return plan_->row(id).named; }

  // Once per command: the row shows its value, but a change of it would need the era.
  void NoteUntoldEra(ToggleId id);

  // What `status` shows of the row: its value, also of a file it may only read.
  RowLine Status(ToggleId id);

  // The line of a row refused by the plan, for a change.
  RowLine RefusedLine(ToggleId id);
  bool IsRefused(ToggleId id) const { return plan_->row(id).refused(); }

  // Carries out every file of the plan as one change (toggle, set): all or nothing, unless even
  // putting a file back fails. What a change of several files came to is said once for all;
  // a change of one file is told by its row alone.
  void ChangeAll();
  // What ChangeAll came to as a whole, said after the rows' lines; nothing for one file.
  std::optional<CliTextId> Outcome() const;

  // The row's line once its file was carried out: by ChangeAll, or else here, file by file (reset);
  // none for a row that a reset found normal and left alone (set reports such a row,
  // `reportUnchanged`).
  std::optional<RowLine> Change(ToggleId id, bool reportUnchanged);

  void Release() { plan_->Release(); }

 private:
  std::u16string_view PathOf(ToggleId id) const;

  // The path the file's steps worked on: a link's target.
  std::u16string_view TargetOf(ToggleId id) const;

  RowLine Line(ToggleId id);

  void SayLockTaken(ToggleId id);

  // Why the row came to `outcome`, in words, from where the table of outcomes says: its own
  // sentence, the failed step's cause, the plants file of steel's era, ...
  std::string Because(ToggleId id, RowOutcome outcome, const OsError& error);

  RowLine Refused(ToggleId id, ::Refusal refusal, CliTextId what);

  // Why the new content is not in place. The failed step was on our temporary file beside it or
  // the move: a refusal or another program's hold is the player's to fix, the system's own text
  // may help, and the other kinds name only our temporary file.
  std::string WhyNotWritten(ToggleId id, const OsError& met);

  const Words& words_;
  std::ostream& err_;
  FileServices& services_;
  std::unique_ptr<OperationPlan> plan_;
  bool carriedAll_ = false;
  bool several_ = false;
  ChangeResult result_ = ChangeResult::Done;
  std::array<bool, kToggleCount> carried_{};  // by file, at the index of its plan
  bool eraNoted_ = false;
  bool changed_ = false;
};

}  // namespace cli
