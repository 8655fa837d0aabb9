// The README's table of states is the one the program keeps: every state in its order, its STATUS
// label in English and Simplified Chinese, and its exit status.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/row_state.h"
#include "os/utf.h"

namespace {

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream row(line.substr(1));
  for (std::string cell; std::getline(row, cell, '|');) {
    const auto first = cell.find_first_not_of(' ');
    const auto last = cell.find_last_not_of(' ');
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
  }
  return cells;
}

TEST(Readme, TheTableOfStatesIsTheProgramsOwn) {
  std::ifstream readme(QUILLET_README);
  ASSERT_TRUE(readme) << QUILLET_README;
  std::vector<std::vector<std::string>> rows;
  bool inTable = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with("| state | meaning | STATUS (English / 简体中文) | exit status |")) {
      inTable = true;
    } else if (inTable && !line.starts_with("|")) {
      break;
    } else if (inTable && !line.starts_with("|---")) {
      rows.push_back(Cells(line));
    }
  }
  ASSERT_EQ(rows.size(), cli::kRowStates.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const cli::RowStateName& state = cli::kRowStates[i];
    SCOPED_TRACE(std::string(state.name));
    ASSERT_EQ(rows[i].size(), 4u);
    EXPECT_EQ(rows[i][0], "`" + std::string(state.name) + "`");
    EXPECT_EQ(rows[i][3], state.failed ? "1" : "0");
    const std::u16string_view english = cli::LabelOf(state.state, Language::English);
    if (!english.empty()) {
      EXPECT_EQ(rows[i][2],
                Utf8FromUtf16(english) + " / " +
                    Utf8FromUtf16(cli::LabelOf(state.state, Language::SimplifiedChinese)));
    }
  }
}

}  // namespace
