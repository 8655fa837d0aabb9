// The README's tables are the program's own: every state in its order, its STATUS label in English
// and Simplified Chinese and its exit status; every row's button and modified label as the
// Simplified, Traditional and English tables have them, and its values.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/row_state.h"
#include "os/utf.h"
#include "patch/def_toggle.h"

namespace {

// Splits one table line at its bars and trims spaces. The first character is dropped as the
// opening bar, so the line must not be empty; getline gives no cell after a closing bar that ends
// the line: "| a | b |" yields "a" and "b". A bar inside a cell would split it too.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream row(line.substr(1));
  for (std::string cell; std::getline(row, cell, '|');) {
    const auto first = cell.find_first_not_of(' ');
    const auto last = cell.find_last_not_of(' ');
    // A blank cell has no first non-space, and substr from npos would throw, so it becomes "".
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
  }
  return cells;
}

// The cells of the README's table under the header line `header`.
std::vector<std::vector<std::string>> TableUnder(std::string_view header) {
  std::ifstream readme(QUILLET_README);
  // This check doesn't stop the function: an unopened file gives no rows, and the caller's size
  // assertion then ends the test.
  EXPECT_TRUE(readme) << QUILLET_README;
  std::vector<std::vector<std::string>> rows;
  bool inTable = false;
  for (std::string line; std::getline(readme, line);) {
    // Matched as a prefix, so columns may follow the text given.
    if (line.starts_with(header)) {
      inTable = true;
    } else if (inTable && !line.starts_with("|")) {
      break;
    } else if (inTable && !line.starts_with("|---")) {
      // Reached by neither the header nor the "|---" line, so row 0 is the first line of data.
      rows.push_back(Cells(line));
    }
  }
  return rows;
}

std::string InThree(TextId id) {
  return Utf8FromUtf16(TextOf(id, Language::SimplifiedChinese)) + " / " +
         Utf8FromUtf16(TextOf(id, Language::TraditionalChinese)) + " / " +
         Utf8FromUtf16(TextOf(id, Language::English));
}

TEST(Readme, TheTableOfButtonsIsTheProgramsOwn) {
  const auto rows =
      TableUnder("| row | button (zh-Hans / zh-Hant / English) | what it changes | normal |");
  // Fatal, because the loop indexes g_toggles by the README's row count.
  ASSERT_EQ(rows.size(), g_toggles.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DefToggle& toggle = g_toggles[i];
    SCOPED_TRACE(std::string(toggle.name));
    // Guards the cell indexes below; cell 2, the prose on what changes, is not compared.
    ASSERT_EQ(rows[i].size(), 5u);
    // The README counts rows from 1, so g_toggles[0] is row "1".
    EXPECT_EQ(rows[i][0], std::to_string(i + 1));
    EXPECT_EQ(rows[i][1], InThree(toggle.captionText));
    EXPECT_EQ(rows[i][3], "`" + std::string(toggle.normalValueA) + "`");
    EXPECT_EQ(rows[i][4], "`" + std::string(toggle.modifiedValueA) + "` (" +
                              InThree(toggle.modifiedText) + ")");
  }
}

TEST(Readme, TheTableOfStatesIsTheProgramsOwn) {
  const auto rows = TableUnder("| state | meaning | STATUS (English / 简体中文) | exit status |");
  ASSERT_EQ(rows.size(), cli::kRowStates.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const cli::RowStateName& state = cli::kRowStates[i];
    SCOPED_TRACE(std::string(state.name));
    ASSERT_EQ(rows[i].size(), 4u);
    EXPECT_EQ(rows[i][0], "`" + std::string(state.name) + "`");
    EXPECT_EQ(rows[i][3], state.failed ? "1" : "0");
    const std::u16string_view english = cli::LabelOf(state.state, Language::English);
    // A state without an English label has its STATUS cell left unchecked.
    if (!english.empty()) {
      EXPECT_EQ(rows[i][2],
                Utf8FromUtf16(english) + " / " +
                    Utf8FromUtf16(cli::LabelOf(state.state, Language::SimplifiedChinese)));
    }
  }
}

}  // namespace
