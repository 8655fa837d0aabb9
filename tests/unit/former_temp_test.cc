// The names that earlier versions wrote beside a definitions file: a file there is removed only by
// a press of a row of that file, and only when its content shows it is our leftover.
#include <gtest/gtest.h>

#include <string>

#include "patch/def_lock.h"
#include "patch/toggle_action.h"
#include "patch/toggle_probe.h"
#include "tests/support/game_folder.h"
#include "tests/support/recording_dialog.h"

namespace {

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

}  // namespace
