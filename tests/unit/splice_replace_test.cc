/*
 * Checks the two halves of changing a value: SpliceValue builds the new content in memory, and
 * ReplaceDefFile writes it to a temporary file and moves that over the old one. The splice tests
 * share a wrapper that gives an exactly sized buffer, and the replace tests a fixture that first
 * puts an old file in place. The fault tests let one step at a time fail and hold the rule that up
 * to the move the old content stays whole and no temporary file is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patch/def_replace.h"
#include "tests/support/faulty_file_services.h"
#include "tests/support/game_folder.h"

namespace {

using testing_support::FaultStep;
using testing_support::FaultyFileServices;
using testing_support::GameFolder;

// Splices `value` over source[start, close) the way the toggle action calls it.
std::string Splice(const std::string& source, std::int32_t start, std::int32_t close,
                   std::string_view value) {
  // The kept head, the new value, the kept tail and a final zero: for "<v>0.2</v>\r\n" with a
  // value of three bytes, 3 + 3 + (12 - 6) + 1 = 13.
  const std::size_t size = start + value.size() + (source.size() - close) + 1;
  // The filler makes a byte that was never written show up in the comparison, the final zero
  // included.
  std::vector<char> buffer(size, '#');
  // The end is passed as the index of the old value's last byte, hence close - 1. For an empty old
  // value it lies one before start: 2 with start 3.
  char* out = SpliceValue(source.data(), value.data(), start, close - 1, buffer.data(),
                          static_cast<std::int32_t>(source.size()),
                          static_cast<std::int32_t>(value.size()));
  EXPECT_EQ(out, buffer.data());
  EXPECT_EQ(buffer.back(), '\0');
  // The explicit length keeps bytes that follow a zero inside the content.
  return std::string(buffer.data(), size - 1);
}

TEST(SpliceValue, KeepsEveryByteOutsideTheValue) {
  struct Case {
    std::string source;
    std::int32_t start, close;
    std::string value, expected;
  };
  // In the last case the value starts at 6, after three bytes of BOM and three of tag. Its length
  // is given as 16 because the zero in the middle would otherwise end the string.
  const Case cases[] = {
      {"<v>0.2</v>\r\n", 3, 6, "0.0", "<v>0.0</v>\r\n"},                    // same length
      {"<v>RawBerries</v>", 3, 13, "Chicken_Meat", "<v>Chicken_Meat</v>"},  // longer, at the end
      {"<v>RawPotatoes</v>x", 3, 14, "Steel", "<v>Steel</v>x"},             // shorter
      {"<v></v>", 3, 3, "22.0", "<v>22.0</v>"},                             // empty old value
      {std::string("\xEF\xBB\xBF<v>a</v>\0tail\0", 16), 6, 7, "b",
       std::string("\xEF\xBB\xBF<v>b</v>\0tail\0", 16)},  // BOM and bytes after a zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Splice(c.source, c.start, c.close, c.value), c.expected);
  }
}

TEST(SpliceValue, SplicingTheOldValueBackGivesTheInput) {
  const std::string source = "head<v>-1000</v>tail";
  const std::string changed = Splice(source, 7, 12, "-100000");
  EXPECT_EQ(changed.size(), source.size() + 2);
  // The new value is two bytes longer, so its end has moved from 12 to 14 while its start stays at
  // 7.
  EXPECT_EQ(Splice(changed, 7, 14, "-1000"), source);
}

class ReplaceDefFileTest : public testing::Test {
 protected:
  void SetUp() override { game.Write("Defs\\a.xml", "old content"); }
  GameFolder game;
  const std::u16string def = u"Defs\\a.xml";
  const std::u16string temp = u"Defs\\a.xml.new";
};

TEST_F(ReplaceDefFileTest, PutsTheNewContentInPlaceAndLeavesNoTemporaryFile) {
  game.Write("Defs\\a.xml.new", std::string(100, 'x'));  // a longer stale temporary file
  // The literal has 12 characters but the size says 11, so the "!" must not reach the file; nor
  // may the rest of the longer stale file.
  EXPECT_EQ(ReplaceDefFile(def, temp, "new content!", 11), ReplaceResult::Replaced);
  EXPECT_EQ(game.Read("Defs\\a.xml"), "new content");
  EXPECT_FALSE(game.Exists("Defs\\a.xml.new"));
}

class ReplaceFaultTest : public ReplaceDefFileTest,
                         public testing::WithParamInterface<FaultStep> {};

TEST_P(ReplaceFaultTest, FailureKeepsTheOldFileAndRemovesTheTemporaryOne) {
  FaultyFileServices services(GetParam());
  EXPECT_EQ(ReplaceDefFile(def, temp, "new content", 11, services), ReplaceResult::WriteFailed);
  // Shows that the chosen step was reached; a failure for some other reason would otherwise pass
  // as this one.
  EXPECT_TRUE(services.faultHit());
  EXPECT_EQ(services.held(), 0);
  EXPECT_EQ(game.Read("Defs\\a.xml"), "old content");
  EXPECT_FALSE(game.Exists("Defs\\a.xml.new"));
}

// SyncFolder is not in the list: it comes after the move, where a failure no longer means that the
// old file is kept.
INSTANTIATE_TEST_SUITE_P(Steps, ReplaceFaultTest,
                         testing::Values(FaultStep::CreateTemp, FaultStep::Write,
                                         FaultStep::ShortWrite, FaultStep::Flush,
                                         FaultStep::CloseTemp, FaultStep::Move),
                         [](const auto& info) {
                           return testing_support::FaultStepName(info.param);
                         });

TEST_F(ReplaceDefFileTest, FolderSyncFailureAfterTheMoveStillCountsAsWritten) {
  FaultyFileServices services(FaultStep::SyncFolder);
  // The new content already stands under the file's name, so reporting a failed write would be
  // untrue.
  EXPECT_EQ(ReplaceDefFile(def, temp, "new content", 11, services), ReplaceResult::Replaced);
  EXPECT_EQ(game.Read("Defs\\a.xml"), "new content");
  EXPECT_FALSE(game.Exists("Defs\\a.xml.new"));
}

TEST_F(ReplaceDefFileTest, MissingFolderIsAWriteFailure) {
  EXPECT_EQ(ReplaceDefFile(u"Nope\\a.xml", u"Nope\\a2.xml", "x", 1), ReplaceResult::WriteFailed);
  // The failed call must not have created the folder on its way.
  EXPECT_FALSE(game.Exists("Nope"));
}

}  // namespace
