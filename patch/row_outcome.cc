/*
 * Reduces a plan to one outcome per row, and a row's state to its label text.
 */
#include "patch/row_outcome.h"

RowOutcome OutcomeOf(const OperationPlan& plan, ToggleId id) {
  const RowPlan& row = plan.row(id);
  if (row.refused()) return OutcomeOfRefusal(row.refusal);
  const FilePlan* file = plan.fileOf(id);
  // A row without a change of its own reports Read even when writing its file failed for another
  // row.
  if (!row.changes || file == nullptr) return RowOutcome::Read;
  switch (file->carried) {
    case CarryResult::WriteFailed:
      return RowOutcome::WriteFailed;
    case CarryResult::NotPutBack:
      return RowOutcome::NotPutBack;
    case CarryResult::Written:
    case CarryResult::Unchanged:
    case CarryResult::Undone:
      break;
  }
  return RowOutcome::Read;
}

std::u16string StatusText(const DefToggle& toggle, ToggleState state, std::u16string_view value,
                          bool valueCut) {
  switch (state) {
    case ToggleState::Normal:
      return std::u16string(g_texts[kNormalText]);
    case ToggleState::Modified:
      return std::u16string(g_texts[toggle.modifiedText]);
    case ToggleState::Other:
      break;
  }
  // Other shows the value passed in; with `valueCut`, "0.25" becomes "0.25…", so a part never
  // passes for the whole.
  std::u16string text(value);
  if (valueCut) text += u'\u2026';
  return text;
}
