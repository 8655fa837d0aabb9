#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "os/file_services.h"
#include "os/utf.h"
#include "patch/def_text.h"
#include "tests/cli/cli_fixture.h"
#include "tests/support/game_versions.h"

namespace {

using namespace cli_testing;

TEST_F(CliTest, StatusShowsEachRowAsTheDialogWould) {
  Result r = Quillet({"status"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, kAllNormal);
  EXPECT_EQ(r.err, "");

  game.Write(kPlants, PlantsXml("Chicken_Meat", " RawPotatoes"));
  game.Write(kPower, PowerXml("22", "-100000"));
  game.Write(kItems, ItemsXml("0.0"));
  const auto before = Snapshot();
  r = Quillet({"status"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, Lines({{"strawberry", "种草莓", "得鸡肉"},
                          {"potato", "种土豆", " RawPotatoes"},
                          {"generator-fuel", "火电耗木材", "22"},
                          {"generator-power", "火电产电量", "100倍"},
                          {"steel-flammability", "钢铁可燃性", "不可燃"}}));
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(CliTest, StatusReportsRowsThatCannotBeReadAndExitsOne) {
  fs::permissions(game.PathOf(kPlants), fs::perms::owner_read | fs::perms::group_read);
  game.Write(kPower, "<Defs><defName>SolarGenerator</defName></Defs>\n");
  fs::remove(game.PathOf(kItems));
  const Result r = Quillet({"status"});
  EXPECT_EQ(r.code, kExitRowFailed);
  EXPECT_EQ(r.out, Lines({{"strawberry", "种草莓", "文件无法打开"},
                          {"potato", "种土豆", "文件无法打开"},
                          {"generator-fuel", "火电耗木材", "未找到"},
                          {"generator-power", "火电产电量", "未找到"},
                          {"steel-flammability", "钢铁可燃性", kMissing}}));
}

// Whatever the command, and whichever rows it is given, no row's leftover temporary file stays:
// the game would read one named like a definitions file as one more.
TEST_F(CliTest, EveryCommandRemovesEveryRowsLeftover) {
  const std::vector<std::vector<std::string>> commands = {
      {"status"}, {"toggle", "potato"}, {"reset"}};
  for (const auto& command : commands) {
    SCOPED_TRACE(command[0]);
    for (const DefToggle& toggle : g_toggles) game.Write(toggle.tempPathA, "left by a kill");
    EXPECT_EQ(Quillet(command).code, kExitDone);
    EXPECT_TRUE(game.NoTemporaryFiles());
  }
}

// A file under a name that earlier versions used is someone's unless it is our leftover: status
// says so of the ".xml" ones (the game reads them) and removes nothing; a press of its file
// removes ours only.
TEST_F(CliTest, StatusWarnsOfFormerNamedFilesThatAreNotOurs) {
  const auto former = [](ToggleId id) {
    const std::u16string_view path = ToggleOf(id).formerTempPathW;
    return std::string(path.begin(), path.end());
  };
  const std::string mods = "<Defs><ThingDef><defName>ModGenerator</defName></ThingDef></Defs>\n";
  game.Write(former(ToggleId::GeneratorFuel), mods);
  game.Write(former(ToggleId::PotatoHarvest), "notes");
  game.Write(former(ToggleId::SteelFlammability), ItemsXml("0.0"));
  Result r = Quillet({"status"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, kAllNormal);
  EXPECT_NE(r.err.find("quillet: warning: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Buildings_Power2.xml is not a file of Quillet's"), std::string::npos)
      << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  for (const ToggleId id :
       {ToggleId::GeneratorFuel, ToggleId::PotatoHarvest, ToggleId::SteelFlammability}) {
    EXPECT_TRUE(game.Exists(former(id)));
  }

  r = Quillet({"toggle", "generator-power", "steel-flammability", "strawberry"});
  EXPECT_EQ(r.code, kExitDone) << r.err;
  EXPECT_EQ(game.Read(former(ToggleId::GeneratorFuel)), mods);
  EXPECT_EQ(game.Read(former(ToggleId::PotatoHarvest)), "notes");
  EXPECT_FALSE(game.Exists(former(ToggleId::SteelFlammability)));
}

TEST_F(CliTest, ValueWithControlCharactersStaysOnOneLine) {
  game.Write(kPlants, PlantsXml("RawBerries", "a\tb\\c\nd\x01"));
  const Result r = Quillet({"status"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_NE(r.out.find("potato\t种土豆\ta\\tb\\\\c\\nd\\x01\n"), std::string::npos) << r.out;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 5);
}

TEST_F(CliTest, ValueTooLongToBeASettingIsShownByItsBeginning) {
  const std::string value = "0.2" + std::string(kMaxValueBytes, '\t');
  game.Write(kItems, ItemsXml(value));
  const std::string shown = "0.2" + std::string(kCutValueLength - 3, '\t');
  std::string escaped = "0.2";
  for (std::size_t i = 3; i < kCutValueLength; ++i) escaped += "\\t";

  Result r = Quillet({"status"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_NE(r.out.find("\nsteel-flammability\t钢铁可燃性\t" + escaped + "…\n"), std::string::npos)
      << r.out;

  r = Quillet({"--json", "status"});
  EXPECT_EQ(r.code, kExitDone);
  const auto rows = nlohmann::json::parse(r.out);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_FALSE(rows[3].contains("cut"));
  EXPECT_EQ(rows[4], nlohmann::json({{"row", "steel-flammability"},
                                     {"caption", "钢铁可燃性"},
                                     {"state", "other"},
                                     {"value", shown},
                                     {"status", shown + "…"},
                                     {"layout", "0.16"},
                                     {"cut", true},
                                     {"byteLength", value.size()}}));
}

TEST_F(CliTest, ToggleFlipsRowsInTheOrderGivenAndBackToTheSameBytes) {
  const auto before = Snapshot();
  Result r = Quillet({"toggle", "potato", "3", "strawberry"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, Lines({{"potato", "种土豆", "得钢铁"},
                          {"generator-fuel", "火电耗木材", "1/10"},
                          {"strawberry", "种草莓", "得鸡肉"}}));
  EXPECT_EQ(game.Read(kPlants), PlantsXml("Chicken_Meat", "Steel"));
  EXPECT_EQ(game.Read(kPower), PowerXml("2.2", "-1000"));

  // A row named twice is flipped twice.
  r = Quillet({"toggle", "2", "potato"});
  EXPECT_EQ(r.out, Lines({{"potato", "种土豆", "正常"}, {"potato", "种土豆", "得钢铁"}}));

  r = Quillet({"toggle", "1", "2", "generator-fuel"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(game.NoTemporaryFiles());
}

TEST_F(CliTest, ToggleReportsEachFailedRowAndGoesOnWithTheOthers) {
  fs::remove(game.PathOf(kItems));
  game.Write(kPower,
             "<Defs><defName>FueledGenerator</defName>"
             "<basePowerConsumption>-1000</basePowerConsumption></Defs>\n");
  Result r = Quillet({"toggle", "5", "1", "generator-fuel"});
  EXPECT_EQ(r.code, kExitRowFailed);
  EXPECT_EQ(r.out, Lines({{"steel-flammability", "钢铁可燃性", kMissing},
                          {"strawberry", "种草莓", "得鸡肉"},
                          {"generator-fuel", "火电耗木材", "文件中找不到要修改的数值"}}));
  EXPECT_EQ(game.Read(kPlants), PlantsXml("Chicken_Meat"));

  // A folder where the temporary file goes keeps the new content from being written.
  fs::create_directory(game.PathOf(ToggleOf(ToggleId::PotatoHarvest).tempPathA));
  r = Quillet({"toggle", "potato"});
  EXPECT_EQ(r.code, kExitRowFailed);
  EXPECT_EQ(r.out, Lines({{"potato", "种土豆", "文件无法写入"}}));
  EXPECT_EQ(game.Read(kPlants), PlantsXml("Chicken_Meat"));

  fs::permissions(game.PathOf(kPlants), fs::perms::owner_read);
  r = Quillet({"toggle", "strawberry"});
  EXPECT_EQ(r.code, kExitRowFailed);
  EXPECT_EQ(r.out, Lines({{"strawberry", "种草莓", "文件无法打开"}}));
  EXPECT_EQ(game.Read(kPlants), PlantsXml("Chicken_Meat"));
}

#ifndef _WIN32
// Wine shows the host's links as plain files: natively only.
TEST_F(CliTest, ALinkIsChangedWhereItPointsABrokenOneAndAHardLinkedFileAreRefused) {
  const fs::path store = game.root() / "store" / "items.xml";
  testing_support::WriteFileBytes(store, ItemsXml());
  fs::remove(game.PathOf(kItems));
  fs::create_symlink(store, game.PathOf(kItems));
  Result r = Quillet({"toggle", "steel-flammability"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, Lines({{"steel-flammability", "钢铁可燃性", "不可燃"}}));
  EXPECT_TRUE(fs::is_symlink(game.PathOf(kItems)));
  EXPECT_EQ(testing_support::ReadFileBytes(store), ItemsXml("0.0"));

  fs::remove(store);
  r = Quillet({"--json", "toggle", "steel-flammability"});
  EXPECT_EQ(r.code, kExitRowFailed);
  const auto row = nlohmann::json::parse(r.out)[0];
  EXPECT_EQ(row["state"], "broken-link");
  EXPECT_EQ(row["status"], "文件是无效的链接");
  EXPECT_FALSE(fs::exists(store));
  r = Quillet({"status"});
  EXPECT_EQ(r.code, kExitRowFailed);
  EXPECT_NE(r.out.find("steel-flammability\t钢铁可燃性\t文件是无效的链接\n"), std::string::npos);

  fs::remove(game.PathOf(kItems));
  game.Write(kItems, ItemsXml());
  fs::create_hard_link(game.PathOf(kItems), game.root() / "second_name.xml");
  r = Quillet({"--json", "toggle", "steel-flammability"});
  EXPECT_EQ(r.code, kExitRowFailed);
  const auto refused = nlohmann::json::parse(r.out)[0];
  EXPECT_EQ(refused["state"], "hard-linked");
  EXPECT_EQ(refused["value"], "0.2");
  EXPECT_EQ(Quillet({"status"}).code, kExitDone);
  EXPECT_EQ(game.Read(kItems), ItemsXml());
}
#endif

TEST_F(CliTest, UsageErrorsChangeNothingAndExitTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"toggle"},
      {"toggle", "potato", "bogus"},
      {"toggle", "1", "6"},
      {"toggle", "0"},
      {"toggle", "Potato"},
      {"reset", "potato"},
      {"status", "extra"},
      {"--bogus", "toggle", "potato"},
      {"toggle", "potato", "-C"},
      {"-C"},
  };
  const auto before = Snapshot();
  for (const auto& args : cases) {
    std::string shown;
    for (const auto& a : args) shown += " " + a;
    const Result r = Quillet(args);
    EXPECT_EQ(r.code, kExitUsage) << shown;
    EXPECT_EQ(r.out, "") << shown;
    EXPECT_NE(r.err.find("usage: quillet"), std::string::npos) << shown;
    EXPECT_EQ(Snapshot(), before) << shown;
  }
  EXPECT_NE(Quillet({"toggle", "potato", "bogus"}).err.find("unknown row 'bogus'"),
            std::string::npos);
}

TEST_F(CliTest, ResetPutsBackOnlyTheRowsThatAreNotNormal) {
  game.Write(kPlants, PlantsXml("Chicken_Meat", "RawPotatoes"));
  game.Write(kPower, PowerXml("22", "-1000"));
  fs::remove(game.PathOf(kItems));
  Result r = Quillet({"reset"});
  EXPECT_EQ(r.code, kExitRowFailed);
  EXPECT_EQ(r.out, Lines({{"strawberry", "种草莓", "正常"},
                          {"generator-fuel", "火电耗木材", "正常"},
                          {"steel-flammability", "钢铁可燃性", kMissing}}));
  EXPECT_EQ(game.Read(kPlants), PlantsXml());
  EXPECT_EQ(game.Read(kPower), PowerXml());

  game.Write(kItems, ItemsXml());
  const auto before = Snapshot();
  r = Quillet({"reset"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(nlohmann::json::parse(Quillet({"--json", "reset"}).out), nlohmann::json::array());
}

TEST_F(CliTest, JsonIsValidWithAnyValueBytes) {
  game.Write(kPlants, PlantsXml("RawBerries", "a\"b\\c\td\x01\xff\xe6\xad"));
  fs::remove(game.PathOf(kItems));
  Result r = Quillet({"--json", "status"});
  EXPECT_EQ(r.code, kExitRowFailed);
  const auto rows = nlohmann::json::parse(r.out);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], nlohmann::json({{"row", "strawberry"},
                                     {"caption", "种草莓"},
                                     {"state", "normal"},
                                     {"value", "RawBerries"},
                                     {"status", "正常"},
                                     {"layout", "0.16"}}));
  EXPECT_EQ(rows[1]["state"], "other");
#ifdef _WIN32
  // Windows reads values in the ANSI code page, where some of these bytes form a character.
  EXPECT_EQ(rows[1]["value"],
            Utf8FromUtf16(SystemFileServices().DecodeValue("a\"b\\c\td\x01\xff\xe6\xad")));
#else
  EXPECT_EQ(rows[1]["value"], "a\"b\\c\td\x01\xef\xbf\xbd\xef\xbf\xbd");
#endif
  EXPECT_EQ(rows[1]["status"], rows[1]["value"]);
  EXPECT_EQ(rows[4]["state"], "missing");
  EXPECT_TRUE(rows[4]["value"].is_null());
  EXPECT_EQ(rows[4]["status"], kMissing);
  EXPECT_TRUE(rows[4]["layout"].is_null());

  game.Write(kItems, ItemsXml());
  game.Write(kPlants, PlantsXml());
  fs::create_directory(game.PathOf(ToggleOf(ToggleId::StrawberryHarvest).tempPathA));
  // Options may also follow the command.
  r = Quillet({"toggle", "potato", "strawberry", "--json"});
  EXPECT_EQ(r.code, kExitRowFailed);
  EXPECT_EQ(nlohmann::json::parse(r.out), nlohmann::json::parse(R"([
              {"row": "potato", "caption": "种土豆", "state": "modified", "value": "Steel",
               "status": "得钢铁", "layout": "0.16"},
              {"row": "strawberry", "caption": "种草莓", "state": "unwritable", "value": null,
               "status": "文件无法写入", "layout": "0.16"}])"));
}

TEST_F(CliTest, DashCWorksInAFolderWithSpacesAndNonAsciiNames) {
  const fs::path outer = game.root() / "My Games";
  // Korean is outside the Chinese ANSI code page: only a wide path reaches this folder.
  const fs::path folder = outer / fs::path(u8"游戏 Ünïcode 게임");
  WriteGame(folder);
  testing_support::WriteFileBytes(testing_support::UnderRoot(folder, kItems), ItemsXml("0.0"));
  const std::string expected = Lines({{"strawberry", "种草莓", "正常"},
                                      {"potato", "种土豆", "正常"},
                                      {"generator-fuel", "火电耗木材", "正常"},
                                      {"generator-power", "火电产电量", "正常"},
                                      {"steel-flammability", "钢铁可燃性", "不可燃"}});

  Result r = Quillet({"-C", Utf8(folder), "status"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, expected);
  EXPECT_EQ(fs::current_path(), game.root());

  // Relative folders apply one after another, as with git -C; an empty one is no change.
  r = Quillet(
      {"-C", "My Games", "-C", "", "-C", "游戏 Ünïcode 게임", "toggle", "steel-flammability"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, Lines({{"steel-flammability", "钢铁可燃性", "正常"}}));
  EXPECT_EQ(testing_support::ReadFileBytes(testing_support::UnderRoot(folder, kItems)), ItemsXml());
  EXPECT_EQ(game.Read(kItems), ItemsXml());
  EXPECT_EQ(fs::current_path(), game.root());
}

TEST_F(CliTest, DashCToAFolderThatCannotBeEnteredIsAUsageError) {
  const auto before = Snapshot();
  for (const std::string dir :
       {"no such folder", "Mods/Core/Defs/ThingDefs_Items/Items_Resource_Stuff.xml"}) {
    const Result r = Quillet({"-C", dir, "toggle", "5"});
    EXPECT_EQ(r.code, kExitUsage) << dir;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("cannot enter the folder '" + dir + "'"), std::string::npos) << r.err;
  }
  EXPECT_EQ(Snapshot(), before);
}

// On every version's folder the lines are the same; --json names the layout whose values apply.
TEST(CliVersions, EveryVersionsFolderIsNormalAndTogglesToItsValues) {
  using testing_support::DefContentOf;
  using testing_support::DefPathIn;
  using testing_support::NormalValuesOf;
  for (const GameVersion version : {GameVersion::V0_14, GameVersion::V1_0, GameVersion::V1_1}) {
    GameFolder game;
    testing_support::WriteVersionedGame(game.root(), version, NormalValuesOf(version), true);
    const std::string name(LayoutOf(ToggleId::StrawberryHarvest, version).name);
    SCOPED_TRACE(name);
    Result r = Quillet({"status"});
    EXPECT_EQ(r.code, kExitDone);
    EXPECT_EQ(r.out, kAllNormal);
    r = Quillet({"--json", "status"});
    const auto rows = nlohmann::json::parse(r.out);
    ASSERT_EQ(rows.size(), 5u);
    for (const auto& row : rows) EXPECT_EQ(row["layout"], name);

    r = Quillet({"--json", "toggle", "strawberry", "generator-fuel"});
    EXPECT_EQ(r.code, kExitDone);
    const auto toggled = nlohmann::json::parse(r.out);
    EXPECT_EQ(toggled[0]["value"], LayoutOf(ToggleId::StrawberryHarvest, version).modifiedValueA);
    EXPECT_EQ(toggled[1]["value"], LayoutOf(ToggleId::GeneratorFuel, version).modifiedValueA);
    EXPECT_EQ(toggled[1]["layout"], name);
    EXPECT_EQ(Quillet({"reset"}).code, kExitDone);
    for (const ToggleId id : {ToggleId::StrawberryHarvest, ToggleId::GeneratorFuel}) {
      EXPECT_EQ(game.Read(DefPathIn(version, id)),
                DefContentOf(version, id, NormalValuesOf(version)));
    }
  }
  GameFolder empty;
  const auto rows = nlohmann::json::parse(Quillet({"--json", "status"}).out);
  for (const auto& row : rows) EXPECT_TRUE(row["layout"].is_null());
}

TEST(CliVersions, HelpSaysTheValuesDependOnTheVersion) {
  const Result r = Quillet({"--help"});
  EXPECT_EQ(r.code, kExitDone);
  for (const char* text :
       {"depend on the game's version", "Version.txt", "0.14: normal 12.0, modified 1.2",
        "0.15: normal 16.0, modified 1.6", "0.16 and later: normal 22.0, modified 2.2",
        "0.14 to 0.18: normal RawBerries, modified Chicken_Meat",
        "0.19 and later: normal RawBerries, modified Meat_Chicken",
        "every version: normal RawPotatoes, modified Steel",
        "0.19 and later: normal 0.4, modified 0.0"}) {
    EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << r.out;
  }
}

}  // namespace
