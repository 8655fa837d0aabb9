// The names that earlier versions wrote beside a definitions file: a file there is removed only by
// a press of a row of that file, and only when its content shows it is our leftover.
#include "patch/former_temp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "patch/def_lock.h"
#include "patch/toggle_action.h"
#include "patch/toggle_probe.h"
#include "tests/support/faulty_file_services.h"
#include "tests/support/game_folder.h"
#include "tests/support/recording_dialog.h"

namespace {

using testing_support::FaultStep;
using testing_support::FaultyFileServices;
using testing_support::GameFolder;
using testing_support::ItemsXml;
using testing_support::PlantsXml;
using testing_support::PowerXml;
using testing_support::RecordingDialog;

std::string Ascii(std::u16string_view path) { return std::string(path.begin(), path.end()); }

struct FormerCase {
  const char* name;
  ToggleId row;         // whose former name is used
  ToggleId otherFile;   // a row of another file, whose press must not look at it
  std::string content;  // what lies under the former name
  bool ours;
};

TEST(FormerNames, OnlyOurLeftoverGoesAndOnlyAtAPressOfThatFile) {
  const FormerCase cases[] = {
      {"power_modified", ToggleId::GeneratorFuel, ToggleId::SteelFlammability,
       PowerXml("2.2", "-1000"), true},
      {"power_other_versions_values", ToggleId::GeneratorPower, ToggleId::PotatoHarvest,
       PowerXml("12.0", "-100000"), true},
      {"plants_both_modified", ToggleId::StrawberryHarvest, ToggleId::GeneratorFuel,
       PlantsXml("Chicken_Meat", "Steel"), true},
      {"plants_suffix_after_xml", ToggleId::PotatoHarvest, ToggleId::GeneratorFuel,
       PlantsXml("RawBerries", "Steel"), true},
      {"items_same_as_now", ToggleId::SteelFlammability, ToggleId::StrawberryHarvest, ItemsXml(),
       true},
      {"a_mods_definitions", ToggleId::GeneratorFuel, ToggleId::SteelFlammability,
       "<Defs><ThingDef><defName>ModGenerator</defName></ThingDef></Defs>\n", false},
      {"one_byte_more_outside", ToggleId::SteelFlammability, ToggleId::GeneratorPower,
       ItemsXml("0.0") + "\n", false},
      {"a_value_no_version_has", ToggleId::GeneratorPower, ToggleId::StrawberryHarvest,
       PowerXml("5.0", "-1000"), false},
      {"half_written", ToggleId::StrawberryHarvest, ToggleId::SteelFlammability,
       PlantsXml("Chicken_Meat").substr(0, 60), false},
      {"empty", ToggleId::PotatoHarvest, ToggleId::GeneratorFuel, "", false},
  };
  for (const FormerCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder game;
    game.WriteNormalGame();
    const std::string former = Ascii(ToggleOf(c.row).formerTempPathW);
    game.Write(former, c.content);

    RecordingDialog dialog;
    for (int i = 0; i < kToggleCount; ++i) {
      const auto id = static_cast<ToggleId>(i);
      ProbeToggle(dialog, id);
      EXPECT_EQ(RefreshToggle(id, 30).outcome, RefreshOutcome::Show);
    }
    RemoveLeftoverTemps();
    ApplyToggle(dialog, c.otherFile);
    EXPECT_TRUE(game.Exists(former));

    ApplyToggle(dialog, c.row);
    EXPECT_TRUE(dialog.messages.empty());
    EXPECT_EQ(game.Exists(former), !c.ours);
    if (!c.ours) {
      EXPECT_EQ(game.Read(former), c.content);
    }
  }
}

// The lock removes only the temporary file whose name is ours, whatever the former name holds.
TEST(FormerNames, TheLockRemovesOurSuffixedFileOnly) {
  GameFolder game;
  game.WriteNormalGame();
  const DefToggle& row = ToggleOf(ToggleId::GeneratorFuel);
  game.Write(row.tempPathA, "left by a kill");
  game.Write(Ascii(row.formerTempPathW), PowerXml("2.2"));
  EXPECT_EQ(ReadToggleStatus(row.id).state, ToggleState::Normal);
  EXPECT_FALSE(game.Exists(row.tempPathA));
  EXPECT_TRUE(game.Exists(Ascii(row.formerTempPathW)));
}

// What is removed is the file compared, never one put under its name in between; what is kept
// is back under its name, and nothing of ours stays beside it.
TEST(FormerNames, TheFileComparedIsTheFileRemoved) {
  GameFolder game;
  game.WriteNormalGame();
  const DefToggle& row = ToggleOf(ToggleId::SteelFlammability);
  const std::string former = Ascii(row.formerTempPathW);
  FileServices& services = SystemFileServices();
  const auto besideFormer = [&] {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(game.PathOf(former).parent_path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  };

  game.Write(former, "a player's file");
  const auto names = besideFormer();
  OsHandle file = kNoHandle;
  std::uint64_t size = 0;
  ASSERT_EQ(services.TakeAside(row.formerTempPathW, &file, &size), OpenStatus::Opened);
  EXPECT_EQ(size, 15u);
#ifdef _WIN32
  // Held without sharing: no other program opens, replaces or deletes it meanwhile.
  OsHandle other = kNoHandle;
  EXPECT_EQ(services.OpenShared(row.formerTempPathW, &other, &size), OpenStatus::Unopenable);
  EXPECT_TRUE(services.SettleAside(file, false));
#else
  // The name is free while it is aside: a file put there is another's and stays.
  EXPECT_FALSE(game.Exists(former));
  game.Write(former, "put there meanwhile");
  EXPECT_TRUE(services.SettleAside(file, true));
  EXPECT_EQ(game.Read(former), "put there meanwhile");
  EXPECT_EQ(besideFormer(), names);
  // Kept, while another took the name: it is not put back over that one.
  ASSERT_EQ(services.TakeAside(row.formerTempPathW, &file, &size), OpenStatus::Opened);
  game.Write(former, "and again");
  EXPECT_FALSE(services.SettleAside(file, false));
  EXPECT_EQ(game.Read(former), "and again");
  EXPECT_EQ(besideFormer().size(), names.size() + 1);
  game.Write(former, "a player's file");
  for (const std::string& name : besideFormer()) {
    if (name.find(".quillet-aside.") != std::string::npos) {
      std::filesystem::remove(game.PathOf(former).parent_path() / name);
    }
  }
#endif
  EXPECT_EQ(game.Read(former), "a player's file");
  EXPECT_EQ(besideFormer(), names);

  // A press keeps a foreign file under its name and removes our leftover, leaving nothing else.
  RecordingDialog dialog;
  ApplyToggle(dialog, row.id);
  EXPECT_EQ(game.Read(former), "a player's file");
  EXPECT_EQ(besideFormer(), names);
  game.Write(former, ItemsXml("0.2"));
  ApplyToggle(dialog, row.id);
  EXPECT_FALSE(game.Exists(former));
  EXPECT_TRUE(dialog.messages.empty());
}

// Without the lock a change in progress cannot be told from a foreign file: nothing is said.
TEST(FormerNames, AForeignFileIsNamedOnlyUnderTheLock) {
  GameFolder game;
  game.WriteNormalGame();
  const DefToggle& row = ToggleOf(ToggleId::SteelFlammability);
  game.Write(Ascii(row.formerTempPathW), "<Defs/>\n");
  FaultyFileServices busy(FaultStep::LockBusy);
  EXPECT_TRUE(ForeignFormerXmlFiles(busy).empty());
  EXPECT_TRUE(busy.faultHit());
  const auto foreign = ForeignFormerXmlFiles();
  ASSERT_EQ(foreign.size(), 1u);
  EXPECT_EQ(foreign[0], row.formerTempPathW);
}

}  // namespace
