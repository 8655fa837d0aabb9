/*
 * Checks the table of toggles and the texts against written-out expectations, so a changed row,
 * number or string shows up here. The first test ties row order to ids and control numbers, the
 * second compares lengths and the narrow and wide form of each string, the third checks which
 * paths the rows share, and the last samples texts and messages. The tests read the shared tables
 * and change nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "patch/def_toggle.h"

namespace {

// Turns each char into one UTF-16 unit, which is right just for ASCII; a UTF-8 sequence would come
// out as several wrong units.
std::u16string Widen(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

TEST(Catalogue, RowsFollowTheDialogNumbering) {
  for (int i = 0; i < kToggleCount; ++i) {
    const DefToggle& t = g_toggles[i];
    EXPECT_EQ(static_cast<int>(t.id), i);
    // Button and status numbers run in step with the row: row 4 has button 1004 and status 1015.
    EXPECT_EQ(t.buttonId, 1000 + i);
    EXPECT_EQ(t.statusId, 1011 + i);
    EXPECT_EQ(static_cast<int>(t.captionText), i);
    EXPECT_EQ(static_cast<int>(t.modifiedText), 6 + i);
  }
}

TEST(Catalogue, SearchTextsHaveTheirShapeAndByteLengths) {
  struct Lengths {
    std::size_t anchor, open, close, normal, modified;
  };
  // One entry per row, in row order, since the loop indexes it with i. In row 0 the closing tag
  // has 20 bytes, one more than the opening tag's 19, for its slash.
  const Lengths expected[] = {
      {34, 19, 20, 10, 12}, {30, 19, 20, 11, 5}, {34, 21, 22, 4, 3},
      {34, 22, 23, 5, 7},   {24, 14, 15, 3, 3},
  };
  for (int i = 0; i < kToggleCount; ++i) {
    SCOPED_TRACE(i);
    const DefToggle& t = g_toggles[i];
    EXPECT_EQ(t.anchor.size(), expected[i].anchor);
    EXPECT_EQ(t.openTag.size(), expected[i].open);
    EXPECT_EQ(t.closeTag.size(), expected[i].close);
    EXPECT_EQ(t.normalValueA.size(), expected[i].normal);
    EXPECT_EQ(t.modifiedValueA.size(), expected[i].modified);
    EXPECT_TRUE(t.anchor.starts_with("<defName>") && t.anchor.ends_with("</defName>"));
    EXPECT_EQ(std::string(t.closeTag), "</" + std::string(t.openTag.substr(1)));
    EXPECT_EQ(Widen(t.normalValueA), t.normalValueW);
    EXPECT_EQ(Widen(t.modifiedValueA), t.modifiedValueW);
    EXPECT_EQ(Widen(t.defPathA), t.defPathW);
    EXPECT_EQ(Widen(t.tempPathA), t.tempPathW);
  }
}

TEST(Catalogue, SharedFilesAndTheirTemporaryFiles) {
  const auto& g = g_toggles;
  EXPECT_EQ(g[0].defPathW, g[1].defPathW);
  EXPECT_NE(g[0].tempPathW, g[1].tempPathW);
  EXPECT_EQ(g[2].defPathW, g[3].defPathW);
  EXPECT_EQ(g[2].tempPathW, g[3].tempPathW);
  EXPECT_EQ(g[2].anchor, g[3].anchor);
  EXPECT_NE(g[4].defPathW, g[0].defPathW);
  EXPECT_NE(g[4].defPathW, g[2].defPathW);
  for (const DefToggle& t : g) {
    SCOPED_TRACE(t.tempPathA);
    // The game reads every ".xml" file beside its definitions: a temporary file that outlives a
    // failure must not be one. It lies beside its definitions file, under that name and a suffix.
    EXPECT_FALSE(t.tempPathA.ends_with(".xml"));
    EXPECT_TRUE(t.tempPathA.starts_with(t.defPathA));
    EXPECT_GT(t.tempPathA.size(), t.defPathA.size());
    // No backslash after the definitions path means that the suffix adds no folder, so both files
    // lie in the same one.
    EXPECT_EQ(t.tempPathA.find('\\', t.defPathA.size()), std::string_view::npos);
  }
  // The names of earlier versions, still removed as leftovers.
  EXPECT_TRUE(g[0].formerTempPathW.ends_with(u"\\Plants_Cultivated_Farm2.xml"));
  EXPECT_TRUE(g[1].formerTempPathW.ends_with(u"\\Plants_Cultivated_Farm.xml2"));
  EXPECT_TRUE(g[2].formerTempPathW.ends_with(u"\\Buildings_Power2.xml"));
  EXPECT_EQ(g[2].formerTempPathW, g[3].formerTempPathW);
  EXPECT_TRUE(g[4].formerTempPathW.ends_with(u"\\Items_Resource_Stuff2.xml"));
}

TEST(Catalogue, TextsAndMessages) {
  EXPECT_EQ(g_texts[TextId::StrawberryCaption], u"种草莓");
  EXPECT_EQ(g_texts[TextId::SteelCaption], u"钢铁可燃性");
  EXPECT_EQ(g_texts[kNormalText], u"正常");
  EXPECT_EQ(g_texts[TextId::SteelModified], u"不可燃");
  EXPECT_EQ(MessageText(MessageId::FileMissing), u"找不到文件,请把修改器放在游戏程序所在目录下");
  EXPECT_EQ(MessageText(MessageId::OpenFailed), u"文件无法打开");
}

}  // namespace
