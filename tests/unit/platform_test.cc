#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "os/file_services.h"
#include "patch/def_replace.h"
#include "patch/def_text.h"
#include "tests/support/game_folder.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using testing_support::GameFolder;

#ifdef _WIN32
TEST(Decode, UsesTheThreadsAnsiCodePage) {
  // The bytes of "中文" in GBK, the ANSI code page of a Chinese Windows.
  const std::string gbk = "\xD6\xD0\xCE\xC4";
  if (GetACP() != 936) GTEST_SKIP() << "ANSI code page is " << GetACP() << ", not 936";
  EXPECT_EQ(SystemFileServices().DecodeValue(gbk), u"中文");
}
#else
TEST(Decode, Utf8WithReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u16string text;
  };
  const Case cases[] = {
      {"RawBerries", u"RawBerries"},
      {"\xE4\xB8\xAD\xE6\x96\x87", u"中文"},
      {"\xF0\x9F\x8D\x93", u"\U0001F353"},
      {"a\xFF" "b", u"a\uFFFDb"},
      {"\xE4\xB8", u"\uFFFD"},             // truncated sequence: one replacement
      {"\xC0\xAF", u"\uFFFD\uFFFD"},       // overlong form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(SystemFileServices().DecodeValue(c.bytes), c.text);
}
#endif

TEST(Paths, GameUnderANonAsciiFolderIsEditedInPlace) {
  GameFolder game;
  const std::filesystem::path folder = game.root() / std::filesystem::path(u"游戏 Ø");
  testing_support::WriteFileBytes(folder / "a.xml", "<v>old</v>");
  const std::u16string def = (folder / "a.xml").u16string();
  const std::u16string temp = (folder / "a2.xml").u16string();
  DefText text;
  ASSERT_EQ(OpenDefText(def, &text), DefOpenResult::Opened);
  EXPECT_EQ(text.fileSize, 10u);
  ReleaseDefText(&text);
  EXPECT_EQ(ReplaceDefFile(def, temp, "<v>new</v>", 10), ReplaceResult::Replaced);
  EXPECT_EQ(testing_support::ReadFileBytes(folder / "a.xml"), "<v>new</v>");
  EXPECT_FALSE(std::filesystem::exists(folder / "a2.xml"));
}

#ifndef _WIN32
TEST(Paths, ReplacementKeepsThePermissionBitsAndDoesNotFollowALink) {
  GameFolder game;
  game.Write("a.xml", "<v>old</v>");
  game.Write("target.txt", "untouched");
  std::filesystem::permissions(game.PathOf("a.xml"), std::filesystem::perms(0640));
  std::filesystem::create_symlink(game.PathOf("target.txt"), game.PathOf("a2.xml"));
  EXPECT_EQ(ReplaceDefFile(u"a.xml", u"a2.xml", "<v>new</v>", 10), ReplaceResult::Replaced);
  EXPECT_EQ(game.Read("a.xml"), "<v>new</v>");
  EXPECT_EQ(game.Read("target.txt"), "untouched");
  EXPECT_EQ(std::filesystem::status(game.PathOf("a.xml")).permissions(),
            std::filesystem::perms(0640));
}
#endif

}  // namespace
