/*
 * Checks that each toggle row finds its definitions file, its anchor and its pair of values by the
 * game version, whether Version.txt names that version or only the files themselves tell it. The
 * first tests compare the layout tables and the version parser with literal expectations. The
 * later ones lay out a game on disk, act on it by probe, press, change or refresh, and compare
 * results, labels and whole file contents with what the version should have. The calls under test
 * are given no root path, so a GameFolder has to be constructed before them and outlive them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "patch/def_layout.h"
#include "patch/game_folder.h"
#include "patch/toggle_action.h"
#include "patch/toggle_probe.h"
#include "tests/support/faulty_file_services.h"
#include "tests/support/game_folder.h"
#include "tests/support/game_versions.h"
#include "tests/support/recording_dialog.h"

namespace {

namespace fs = std::filesystem;
using testing_support::DefContentOf;
using testing_support::DefPathIn;
using testing_support::FaultStep;
using testing_support::FaultyFileServices;
using testing_support::GameFolder;
using testing_support::NormalValuesOf;
using testing_support::RecordingDialog;
using testing_support::RowValues;
using testing_support::VersionText;
using testing_support::With;
using testing_support::WriteVersionedGame;
using enum GameVersion;

// Written out by hand: a new ToggleId that is not added here is skipped by the loops below without
// any failure.
constexpr ToggleId kAll[] = {ToggleId::StrawberryHarvest, ToggleId::PotatoHarvest,
                             ToggleId::GeneratorFuel, ToggleId::GeneratorPower,
                             ToggleId::SteelFlammability};
// One entry for each distinct layout, not for each release: 0.17 and 0.19 are absent because the
// parser maps them to V0_16 and V1_0. The parameterized suite takes its games from this list.
constexpr GameVersion kVersions[] = {V0_14, V0_15, V0_16, V0_18, V1_0, V1_1};

// Copies code unit by code unit, which is a correct conversion for ASCII only; a UTF-8 byte above
// 0x7F would come out as a wrong UTF-16 unit.
std::u16string Widen(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// The layouts as the game's own files of each version have them.
TEST(Layouts, EveryRowInEveryVersionHasTheGamesBytes) {
  // One expected layout for one row in one version; six versions by five rows make the 30 entries
  // below. The strings are literals, not taken from the catalogue, so a wrong edit there cannot
  // change both sides of the comparison.
  struct Entry {
    GameVersion version;
    std::string_view name;
    DefFolder folder;
    ToggleId id;
    std::string_view anchor, normal, modified;
  };
  // The anchors are whole elements with both tags, so a longer name that merely begins with Steel
  // does not match. The plants gain an underscore in their names at 1.0, while the generator
  // changes its name earlier, at 0.18.
  constexpr std::string_view kBerry = "<defName>PlantStrawberry</defName>";
  constexpr std::string_view kBerry1 = "<defName>Plant_Strawberry</defName>";
  constexpr std::string_view kPotato = "<defName>PlantPotato</defName>";
  constexpr std::string_view kPotato1 = "<defName>Plant_Potato</defName>";
  constexpr std::string_view kFueled = "<defName>FueledGenerator</defName>";
  constexpr std::string_view kWood = "<defName>WoodFiredGenerator</defName>";
  constexpr std::string_view kSteel = "<defName>Steel</defName>";
  using enum ToggleId;
  using enum DefFolder;
  // What differs between versions: normal fuel is 12.0, then 16.0, then 22.0 from 0.16 on, and the
  // modified value is a tenth of it (1.2, 1.6, 2.2). Steel goes from 0.2 to 0.4 at 1.0, and the
  // folder from Mods to Data at 1.1. Power is -1000 against -100000 throughout, so it can tell no
  // version from another.
  const Entry expected[] = {
      {V0_14, "0.14", Mods, StrawberryHarvest, kBerry, "RawBerries", "Chicken_Meat"},
      {V0_14, "0.14", Mods, PotatoHarvest, kPotato, "RawPotatoes", "Steel"},
      {V0_14, "0.14", Mods, GeneratorFuel, kFueled, "12.0", "1.2"},
      {V0_14, "0.14", Mods, GeneratorPower, kFueled, "-1000", "-100000"},
      {V0_14, "0.14", Mods, SteelFlammability, kSteel, "0.2", "0.0"},
      {V0_15, "0.15", Mods, StrawberryHarvest, kBerry, "RawBerries", "Chicken_Meat"},
      {V0_15, "0.15", Mods, PotatoHarvest, kPotato, "RawPotatoes", "Steel"},
      {V0_15, "0.15", Mods, GeneratorFuel, kFueled, "16.0", "1.6"},
      {V0_15, "0.15", Mods, GeneratorPower, kFueled, "-1000", "-100000"},
      {V0_15, "0.15", Mods, SteelFlammability, kSteel, "0.2", "0.0"},
      {V0_16, "0.16", Mods, StrawberryHarvest, kBerry, "RawBerries", "Chicken_Meat"},
      {V0_16, "0.16", Mods, PotatoHarvest, kPotato, "RawPotatoes", "Steel"},
      {V0_16, "0.16", Mods, GeneratorFuel, kFueled, "22.0", "2.2"},
      {V0_16, "0.16", Mods, GeneratorPower, kFueled, "-1000", "-100000"},
      {V0_16, "0.16", Mods, SteelFlammability, kSteel, "0.2", "0.0"},
      {V0_18, "0.18", Mods, StrawberryHarvest, kBerry, "RawBerries", "Chicken_Meat"},
      {V0_18, "0.18", Mods, PotatoHarvest, kPotato, "RawPotatoes", "Steel"},
      {V0_18, "0.18", Mods, GeneratorFuel, kWood, "22.0", "2.2"},
      {V0_18, "0.18", Mods, GeneratorPower, kWood, "-1000", "-100000"},
      {V0_18, "0.18", Mods, SteelFlammability, kSteel, "0.2", "0.0"},
      {V1_0, "1.0", Mods, StrawberryHarvest, kBerry1, "RawBerries", "Meat_Chicken"},
      {V1_0, "1.0", Mods, PotatoHarvest, kPotato1, "RawPotatoes", "Steel"},
      {V1_0, "1.0", Mods, GeneratorFuel, kWood, "22.0", "2.2"},
      {V1_0, "1.0", Mods, GeneratorPower, kWood, "-1000", "-100000"},
      {V1_0, "1.0", Mods, SteelFlammability, kSteel, "0.4", "0.0"},
      {V1_1, "1.1", Data, StrawberryHarvest, kBerry1, "RawBerries", "Meat_Chicken"},
      {V1_1, "1.1", Data, PotatoHarvest, kPotato1, "RawPotatoes", "Steel"},
      {V1_1, "1.1", Data, GeneratorFuel, kWood, "22.0", "2.2"},
      {V1_1, "1.1", Data, GeneratorPower, kWood, "-1000", "-100000"},
      {V1_1, "1.1", Data, SteelFlammability, kSteel, "0.4", "0.0"},
  };
  for (const Entry& e : expected) {
    const DefLayout& layout = LayoutOf(e.id, e.version);
    SCOPED_TRACE(std::string(e.name) + " row " + std::to_string(static_cast<int>(e.id)));
    EXPECT_EQ(layout.version, e.version);
    EXPECT_EQ(layout.name, e.name);
    EXPECT_EQ(layout.folder, e.folder);
    EXPECT_EQ(layout.anchor, e.anchor);
    EXPECT_EQ(layout.normalValueA, e.normal);
    EXPECT_EQ(layout.modifiedValueA, e.modified);
    // A layout holds each value in a narrow and a wide form. Deriving the wide expectation from
    // the narrow one catches an edit that changes just one of the two.
    EXPECT_EQ(layout.normalValueW, Widen(e.normal));
    EXPECT_EQ(layout.modifiedValueW, Widen(e.modified));
  }
  // The row itself is the first layout of its list.
  for (const DefToggle& t : g_toggles) {
    // The first layout repeats the anchor and values held in DefToggle, so the two copies must be
    // edited together.
    const DefLayout& first = LayoutsOf(t.id).front();
    EXPECT_EQ(first.anchor, t.anchor);
    EXPECT_EQ(first.normalValueA, t.normalValueA);
    EXPECT_EQ(first.modifiedValueA, t.modifiedValueA);
    EXPECT_EQ(first.folder, DefFolder::Mods);
  }
  for (const ToggleId id : kAll) {
    const DefFiles mods = FilesOf(id, DefFolder::Mods);
    const DefFiles data = FilesOf(id, DefFolder::Data);
    EXPECT_EQ(mods.defPathA, ToggleOf(id).defPathA);
    // Mods and Data are both four letters long, so substr(4) drops just the folder name and keeps
    // the rest from the separator on. The temporary path gets the same check, which keeps it in
    // the same tree as the file it is to replace.
    EXPECT_EQ(std::string(data.defPathA), "Data" + std::string(mods.defPathA.substr(4)));
    EXPECT_EQ(std::string(data.tempPathA), "Data" + std::string(mods.tempPathA.substr(4)));
    EXPECT_EQ(Widen(data.defPathA), data.defPathW);
    EXPECT_EQ(Widen(data.tempPathA), data.tempPathW);
  }
}

// The game makes its meat from the animals at load time: a harvest of meat must name the meat of
// the version it is written into, or the game cannot resolve it.
TEST(Layouts, AHarvestOfMeatNamesTheMeatOfItsVersion) {
  for (const ToggleId id : {ToggleId::StrawberryHarvest, ToggleId::PotatoHarvest}) {
    for (const DefLayout& layout : LayoutsOf(id)) {
      // Listed by version rather than compared by order, so a later GameVersion has to be added
      // here, or its layouts would be held to the earlier meat name.
      const bool from1_0 = layout.version == V1_0 || layout.version == V1_1;
      const std::string_view meat = from1_0 ? "Meat_Chicken" : "Chicken_Meat";
      const std::string_view otherMeat = from1_0 ? "Chicken_Meat" : "Meat_Chicken";
      SCOPED_TRACE(layout.name);
      EXPECT_NE(layout.modifiedValueA, otherMeat);
      EXPECT_NE(layout.normalValueA, otherMeat);
      // Only the strawberry row harvests meat when modified. The potato row gives Steel, so for it
      // the two checks above, that no meat of the wrong era appears, are all that applies.
      if (id == ToggleId::StrawberryHarvest) {
        EXPECT_EQ(layout.modifiedValueA, meat);
      }
    }
  }
}

TEST(GameVersionText, MajorAndMinorOfTheFirstWordPickTheLayout) {
  struct Case {
    std::string_view text;
    std::optional<GameVersion> version;
  };
  // Minor numbers count as integers: 1.10 is later than 1.1 and 01.00 equals 1.0, while 0.20 lies
  // beyond the known 0.x releases and gives nothing. The last two texts are 2^32+1 and 2^32+14,
  // which 32-bit wrapping would turn into 1.0 and 0.14. The byte order mark is a literal of its
  // own because the 0 after it would otherwise be read as a further digit of the \xBF escape.
  const Case cases[] = {
      {"1.0.2059 rev1005", V1_0},
      {"0.19.2009 rev486", V1_0},
      {"1.0.1977 rev1005 (development build)", V1_0},
      {"\xEF\xBB\xBF"
       "0.18.1722 rev1198",
       V0_18},
      {"0.14.1241 rev1127", V0_14},
      {"0.15", V0_15},
      {"0.16.1393 rev1", V0_16},
      {"0.17.1557 rev1154\r\n", V0_16},
      {"1.1.2571 rev1", V1_1},
      {"1.6.4518 rev1048", V1_1},
      {"1.10.1", V1_1},
      {"2.0.1", V1_1},
      {" \t1.0\r\n", V1_0},
      {"01.00", V1_0},
      {"0.014.1", V0_14},
      {"0.13.1135 rev1", std::nullopt},
      {"0.5", std::nullopt},
      {"0.20.1", std::nullopt},
      {"0.99", std::nullopt},
      {"", std::nullopt},
      {"\xEF\xBB\xBF", std::nullopt},
      {"garbage", std::nullopt},
      {"1", std::nullopt},
      {"1.", std::nullopt},
      {"1.x", std::nullopt},
      {"v1.0", std::nullopt},
      {"1.0rc", std::nullopt},
      {"-1.0", std::nullopt},
      {"1.-1", std::nullopt},
      {"1,0", std::nullopt},
      {"4294967297.0", std::nullopt},
      {"0.4294967310", std::nullopt},
  };
  for (const Case& c : cases) {
    // The quotes in the failure message make an empty or blank text visible.
    EXPECT_EQ(GameVersionFromText(c.text), c.version) << '"' << c.text << '"';
  }
}

TEST(GameVersionText, ReadFromVersionTxtInTheGameFolder) {
  GameFolder game;
  // The folder is still empty here: a game without Version.txt has no version, and its word is
  // empty rather than an error.
  EXPECT_EQ(ReadGameVersion(), std::nullopt);
  EXPECT_EQ(DecideGameFolder().versionWord, "");
  game.Write("Version.txt", "1.0.2059 rev1005");
  EXPECT_EQ(ReadGameVersion(), V1_0);
  // The word ends at the first blank, so the revision after it is left out.
  EXPECT_EQ(DecideGameFolder().versionWord, "1.0.2059");
  // A word that names no version Quillet knows is still the word the file holds.
  game.Write("Version.txt", "\xEF\xBB\xBF 0.9.722 rev1\r\n");
  EXPECT_EQ(DecideGameFolder().version, std::nullopt);
  EXPECT_EQ(DecideGameFolder().versionWord, "0.9.722");
  // No more than its first bytes are read: a first word beyond them is no version.
  game.Write("Version.txt", std::string(kVersionReadBytes, ' ') + "1.0");
  // The limit is filled with blanks, so the 1.0 starts at the first byte that is not read. Three
  // blanks fewer, in the next case, put the 1.0 exactly into the last three bytes read, and it
  // counts.
  EXPECT_EQ(ReadGameVersion(), std::nullopt);
  game.Write("Version.txt", std::string(kVersionReadBytes - 3, ' ') + "1.0");
  EXPECT_EQ(ReadGameVersion(), V1_0);
  // A file longer than the limit is no failure: the version stands in the part that is read, and
  // the rest is ignored.
  game.Write("Version.txt", "1.1.2654 " + std::string(100000, 'x'));
  EXPECT_EQ(ReadGameVersion(), V1_1);
  fs::remove(game.PathOf("Version.txt"));
  // A directory under that name exists but cannot be read as a file; it has to give no version,
  // like an absent one.
  fs::create_directory(game.PathOf("Version.txt"));
  EXPECT_EQ(ReadGameVersion(), std::nullopt);
#ifndef _WIN32
  // The directory has to go first, or its presence would explain the missing version instead of
  // the lower-case name. Windows is left out because its file names normally ignore case, so the
  // file would be found there.
  fs::remove(game.PathOf("Version.txt"));
  game.Write("version.txt", "1.0.2059 rev1005");
  EXPECT_EQ(ReadGameVersion(), std::nullopt);  // names are case-exact
#endif
}

// Each version's game folder, with Version.txt and without: every row normal, each flipped to the
// version's modified value and back, byte for byte, BOM and CRLF kept.
class VersionedGameTest : public testing::TestWithParam<std::tuple<GameVersion, bool>> {
 protected:
  GameVersion version() const { return std::get<0>(GetParam()); }
  bool withVersionFile() const { return std::get<1>(GetParam()); }
  // Runs for each test on a fresh fixture, so a test may change or overwrite these files without
  // affecting the next one.
  void SetUp() override {
    WriteVersionedGame(game.root(), version(), NormalValuesOf(version()), withVersionFile());
  }
  // The layout named in the status: the version's; without Version.txt, what the files tell.
  std::string_view ExpectedLayoutName(ToggleId id) const {
    // With Version.txt the name is simply the version's own. Without it, versions whose files look
    // alike cannot be told apart, and the first matching layout is named, which may be another
    // version's with the same anchor and values.
    if (withVersionFile()) return LayoutOf(id, version()).name;
    // Among 0.14, 0.15 and 0.16 only the fuel value differs (12.0, 16.0, 22.0), so only that row
    // can name 0.14 or 0.15. Their plants, power and steel are the same, and those rows answer
    // 0.16.
    const bool fuelByValue = id == ToggleId::GeneratorFuel;
    switch (version()) {
      case V0_14:
        return fuelByValue ? "0.14" : "0.16";
      case V0_15:
        return fuelByValue ? "0.15" : "0.16";
      case V0_16:
        return "0.16";
      case V0_18:
      case V1_0:
        // Both generators named WoodFiredGenerator have the same values.
        if (id == ToggleId::GeneratorFuel || id == ToggleId::GeneratorPower) return "0.18";
        // The plants and steel of 0.18 equal those of 0.16, hence that name. In 1.0 the plants
        // have the new names, and they also settle the version for steel, which has no distinct
        // anchor of its own.
        return version() == V0_18 ? "0.16" : "1.0";
      case V1_1:
        // Only 1.1 keeps its files in Data, so the folder alone settles the layout for all its
        // rows, the generator's included.
        break;
    }
    return "1.1";
  }
  GameFolder game;
};

TEST_P(VersionedGameTest, EveryRowIsNormalAndFlipsToItsVersionsValueAndBack) {
  const RowValues normal = NormalValuesOf(version());
  RecordingDialog dialog;
  // All rows are probed before any press, so the label checked first for each row below is the one
  // from the untouched game.
  for (const ToggleId id : kAll) ProbeToggle(dialog, id);
  EXPECT_TRUE(dialog.messages.empty());
  EXPECT_EQ(dialog.cancels, 0);
  for (const ToggleId id : kAll) {
    const DefToggle& row = ToggleOf(id);
    const DefLayout& layout = LayoutOf(id, version());
    SCOPED_TRACE(row.statusId);
    EXPECT_EQ(dialog.labels.at(row.statusId), g_texts[kNormalText]);
    const ToggleStatus status = ReadToggleStatus(id);
    ASSERT_NE(status.layout, nullptr);
    EXPECT_EQ(status.layout->name, ExpectedLayoutName(id));

    const std::string path = DefPathIn(version(), id);
    const std::string before = game.Read(path);
    // Compares the whole file with all-normal content. For the second row of a shared file this
    // also proves that the first row's round trip left nothing behind, and it stops the test
    // before later comparisons could mislead.
    ASSERT_EQ(before, DefContentOf(version(), id, normal));
    ApplyToggle(dialog, id);
    EXPECT_EQ(dialog.labels.at(row.statusId), g_texts[row.modifiedText]);
    // The expected content swaps one value and keeps the rest, so a write that disturbs the other
    // row of the same file, or the line ends, fails here.
    EXPECT_EQ(game.Read(path),
              DefContentOf(version(), id, With(normal, id, layout.modifiedValueA)));
    EXPECT_EQ(ReadToggleStatus(id).state, ToggleState::Modified);
    ApplyToggle(dialog, id);
    EXPECT_EQ(dialog.labels.at(row.statusId), g_texts[kNormalText]);
    EXPECT_EQ(game.Read(path), before);
    EXPECT_TRUE(game.NoTemporaryFiles());
  }
  EXPECT_TRUE(dialog.messages.empty());
  if (version() == V1_1) {
    // A 1.1 game has an empty Mods folder beside Data; a change or a temporary file that went to
    // the wrong folder would show up in it.
    EXPECT_TRUE(fs::is_empty(game.PathOf("Mods")));
  }
}

TEST_P(VersionedGameTest, ResetWritesTheVersionsNormalValues) {
  RowValues modified;
  // RowValues is indexed by the number of the ToggleId, as With and the content builders expect.
  for (const ToggleId id : kAll) {
    modified[static_cast<int>(id)] = std::string(LayoutOf(id, version()).modifiedValueA);
  }
  WriteVersionedGame(game.root(), version(), modified, withVersionFile());
  for (const ToggleId id : kAll) {
    // No row may answer that it was normal already. Without Version.txt, a 0.14 game's 1.2 has to
    // lead back to 12.0, and steel's 0.0, which is the same in each version, can only get its
    // normal value by way of the plants file.
    EXPECT_EQ(ChangeToggle(id, ChangeMode::ResetToNormal).outcome, ActionOutcome::Written);
  }
  // Checked after all five resets, not after each, so that a later reset spoiling an earlier row
  // in the same file is noticed.
  for (const ToggleId id : kAll) {
    EXPECT_EQ(game.Read(DefPathIn(version(), id)),
              DefContentOf(version(), id, NormalValuesOf(version())));
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionedGameTest,
                         testing::Combine(testing::ValuesIn(kVersions), testing::Bool()),
                         [](const auto& info) {
                           // Test names may not contain a dot, so 0.14 becomes V0_14_Versioned or
                           // V0_14_Bare. The names must also be unique, which holds because the
                           // fuel layouts are named differently in each version.
                           std::string name(
                               LayoutOf(ToggleId::GeneratorFuel, std::get<0>(info.param)).name);
                           for (char& c : name) {
                             if (c == '.') c = '_';
                           }
                           return "V" + name + (std::get<1>(info.param) ? "_Versioned" : "_Bare");
                         });

// Files that a press of the former catalogue changed: the version's own value is one press away.
TEST(Versions, AValueTheFormerCatalogueWroteIsOtherAndOnePressGivesTheGamesValue) {
  {
    GameFolder game;
    // 22.0 is normal fuel from 0.16 on, but this folder says 0.14, whose values are 12.0 and 1.2.
    // So it is shown as read, and the press writes 12.0 rather than flipping to 2.2.
    WriteVersionedGame(game.root(), V0_14,
                       With(NormalValuesOf(V0_14), ToggleId::GeneratorFuel, "22.0"), true);
    RecordingDialog dialog;
    ProbeToggle(dialog, ToggleId::GeneratorFuel);
    EXPECT_EQ(dialog.labels.at(ToggleOf(ToggleId::GeneratorFuel).statusId), u"22.0");
    ApplyToggle(dialog, ToggleId::GeneratorFuel);
    EXPECT_EQ(dialog.labels.at(ToggleOf(ToggleId::GeneratorFuel).statusId), u"正常");
    EXPECT_EQ(game.Read(DefPathIn(V0_14, ToggleId::GeneratorFuel)),
              DefContentOf(V0_14, ToggleId::GeneratorFuel, NormalValuesOf(V0_14)));
  }
  for (const bool withVersionFile : {true, false}) {
    SCOPED_TRACE(withVersionFile);
    GameFolder game;
    // 0.2 is steel's normal value up to 0.18, but 1.0 has 0.4. Without Version.txt the plants'
    // names must still reveal 1.0; judged by its own value alone, steel would count as normal and
    // the press would write 0.0.
    const RowValues old = With(NormalValuesOf(V1_0), ToggleId::SteelFlammability, "0.2");
    WriteVersionedGame(game.root(), V1_0, old, withVersionFile);
    RecordingDialog dialog;
    const std::int32_t label = ToggleOf(ToggleId::SteelFlammability).statusId;
    ProbeToggle(dialog, ToggleId::SteelFlammability);
    EXPECT_EQ(dialog.labels.at(label), u"0.2");
    ApplyToggle(dialog, ToggleId::SteelFlammability);
    EXPECT_EQ(dialog.labels.at(label), u"正常");
    EXPECT_EQ(game.Read(DefPathIn(V1_0, ToggleId::SteelFlammability)),
              DefContentOf(V1_0, ToggleId::SteelFlammability, NormalValuesOf(V1_0)));
    ApplyToggle(dialog, ToggleId::SteelFlammability);
    EXPECT_EQ(dialog.labels.at(label), u"不可燃");
  }
}

// The version's folder, or the other when only that holds the file; the version's anchor, or the
// first other one found; the version's values either way.
TEST(Versions, TheVersionsPlaceFirstThenTheOther) {
  GameFolder game;
  WriteVersionedGame(game.root(), V1_0, NormalValuesOf(V1_0), false);
  // Version.txt now says 1.1 while the files are still in Mods. The layout and its values follow
  // the text, the path follows the file that exists, and no Data folder may be created for the
  // write.
  game.Write("Version.txt", VersionText(V1_1));
  EXPECT_EQ(ReadToggleStatus(ToggleId::StrawberryHarvest).layout->name, "1.1");
  EXPECT_EQ(ChangeToggle(ToggleId::StrawberryHarvest, ChangeMode::Flip).valueWritten,
            "Meat_Chicken");
  EXPECT_FALSE(game.Exists("Data"));

  // A 1.0 game whose plants still carry the earlier names.
  const std::string plants = DefPathIn(V1_0, ToggleId::StrawberryHarvest);
  // The anchor is found under the earlier name, yet the value written is 1.0's Meat_Chicken: the
  // name found locates the place, the version chooses the value.
  game.Write(plants, testing_support::VersionPlantsXml(V0_18, "RawBerries", "RawPotatoes"));
  game.Write("Version.txt", VersionText(V1_0));
  const ToggleResult berry = ChangeToggle(ToggleId::StrawberryHarvest, ChangeMode::Flip);
  EXPECT_EQ(berry.outcome, ActionOutcome::Written);
  EXPECT_EQ(berry.valueWritten, "Meat_Chicken");

  // Both names in one file: the version's decides, wherever it stands.
  std::string both = testing_support::VersionPlantsXml(V0_18, "RawBerries", "RawPotatoes");
  // The added definition already holds the modified value while the old name holds the normal one,
  // so the state read tells which of the two anchors was used. It stands last in the file, so
  // picking the first match by position would give the wrong answer.
  both.insert(both.rfind("</Defs>"),
              "  <ThingDef>\r\n    <defName>Plant_Strawberry</defName>\r\n"
              "    <plant><harvestedThingDef>Meat_Chicken</harvestedThingDef></plant>\r\n"
              "  </ThingDef>\r\n");
  game.Write(plants, both);
  EXPECT_EQ(ReadToggleStatus(ToggleId::StrawberryHarvest).state, ToggleState::Modified);
  fs::remove(game.PathOf("Version.txt"));
  // Without a version the catalogue's order decides: the row's own name first.
  EXPECT_EQ(ReadToggleStatus(ToggleId::StrawberryHarvest).state, ToggleState::Normal);
  EXPECT_EQ(ReadToggleStatus(ToggleId::StrawberryHarvest).layout->name, "0.16");
}

// The anchor found decides: a definition without the element is "not found", even where another
// anchor or the other folder would give a value.
TEST(Versions, TheAnchorFoundDecidesWithoutFallingBack) {
  GameFolder game;
  WriteVersionedGame(game.root(), V1_1, NormalValuesOf(V1_1), true);
  // A complete and readable 1.0 set in Mods, there to be ignored: falling back to it would give a
  // normal value instead of not found.
  WriteVersionedGame(game.root(), V1_0, NormalValuesOf(V1_0), false);
  std::string plants = testing_support::VersionPlantsXml(V1_1, "RawBerries", "RawPotatoes");
  // The search includes the value, so only the strawberry's element is hit and the potato's stays
  // whole. Replacing just the opening tag leaves the anchor in place without the element that the
  // row looks for.
  const std::size_t at = plants.find("<harvestedThingDef>RawBerries");
  plants.replace(at, std::string_view("<harvestedThingDef>").size(), "<harvestedThing>");
  plants.insert(plants.rfind("</Defs>"),
                "  <ThingDef>\r\n    <defName>PlantStrawberry</defName>\r\n"
                "    <plant><harvestedThingDef>RawBerries</harvestedThingDef></plant>\r\n"
                "  </ThingDef>\r\n");
  const std::string dataPlants = DefPathIn(V1_1, ToggleId::StrawberryHarvest);
  game.Write(dataPlants, plants);
  RecordingDialog dialog;
  ProbeToggle(dialog, ToggleId::StrawberryHarvest);
  EXPECT_EQ(dialog.labels.at(ToggleOf(ToggleId::StrawberryHarvest).statusId),
            MessageText(MessageId::StatusNotFound));
  EXPECT_EQ(ChangeToggle(ToggleId::StrawberryHarvest, ChangeMode::Flip).outcome,
            ActionOutcome::NotFound);
  EXPECT_EQ(game.Read(dataPlants), plants);
  // The potato row shares this file, and its definition is intact, so the broken neighbour must
  // not affect it.
  EXPECT_EQ(ReadToggleStatus(ToggleId::PotatoHarvest).state, ToggleState::Normal);
}

// The folder message only when neither folder holds the file; the temporary file beside the file
// chosen.
TEST(Versions, MissingOnlyWhenNeitherFolderHoldsTheFile) {
  GameFolder game;
  WriteVersionedGame(game.root(), V1_1, NormalValuesOf(V1_1), false);
  RecordingDialog dialog;
  // The strawberry row is the one that reports a missing file and ends the dialog, so it is the
  // row that shows whether Data was tried.
  ProbeToggle(dialog, ToggleId::StrawberryHarvest);
  EXPECT_TRUE(dialog.messages.empty());
  EXPECT_EQ(dialog.cancels, 0);

  const DefFiles data = FilesOf(ToggleId::SteelFlammability, DefFolder::Data);
  // This fault makes both the move and the clean-up fail, so the temporary file stays and shows
  // where it was written: in Data, beside its target. The next press without the fault must remove
  // it there.
  FaultyFileServices services(FaultStep::MoveAndRemove);
  EXPECT_EQ(ChangeToggle(ToggleId::SteelFlammability, ChangeMode::Flip, services).outcome,
            ActionOutcome::WriteFailed);
  EXPECT_TRUE(game.Exists(data.tempPathA));
  EXPECT_FALSE(game.Exists(ToggleOf(ToggleId::SteelFlammability).tempPathA));
  EXPECT_EQ(ChangeToggle(ToggleId::SteelFlammability, ChangeMode::Flip).outcome,
            ActionOutcome::Written);
  EXPECT_FALSE(game.Exists(data.tempPathA));

  fs::remove_all(game.PathOf("Data"));
  RecordingDialog refused;
  ProbeToggle(refused, ToggleId::StrawberryHarvest);
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_EQ(refused.messages[0], MessageText(MessageId::FileMissing));
  EXPECT_EQ(refused.cancels, 1);
}

// Without Version.txt steel's era is the plants file's: read while another program holds that
// file for itself, it is waited for as long as the press waits for its own lock, and past that
// the row is busy rather than given another version's values.
TEST(Versions, SteelsEraWaitsForAHeldPlantsFileAndIsBusyPastTheWait) {
  using Clock = std::chrono::steady_clock;
  const ToggleId steel = ToggleId::SteelFlammability;
  // One hold ends within kWriterWaitMs and the other outlasts it, so both branches below run.
  for (const int holdMs : {2000, 9000}) {
    SCOPED_TRACE(holdMs);
    GameFolder game;
    WriteVersionedGame(game.root(), V1_0, NormalValuesOf(V1_0), false);
    const std::string items = game.Read(DefPathIn(V1_0, steel));
    OsHandle held = kNoHandle;
    std::uint64_t size = 0;
    // Asserted before the thread starts: a failed assertion returns from the test, and destroying
    // a std::thread that is not joined terminates the process. For the same reason nothing between
    // its start and join() may assert.
    ASSERT_EQ(SystemFileServices().OpenExclusive(ToggleOf(ToggleId::StrawberryHarvest).defPathW,
                                                 &held, &size),
              OpenStatus::Opened);
    std::thread holder([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
      SystemFileServices().CloseFile(held);
    });
    const auto start = Clock::now();
    const ToggleResult result = ChangeToggle(steel, ChangeMode::Flip);
    const auto waited = Clock::now() - start;
    holder.join();
    if (holdMs < static_cast<int>(kWriterWaitMs)) {
      EXPECT_EQ(result.outcome, ActionOutcome::Written);
      // The holder may begin its sleep before start is taken, so the measured wait can be a little
      // shorter than the hold; 100 ms are allowed for that.
      EXPECT_GE(waited, std::chrono::milliseconds(holdMs - 100));
      ASSERT_NE(result.layout, nullptr);
      EXPECT_EQ(result.layout->name, "1.0");
      EXPECT_EQ(game.Read(DefPathIn(V1_0, steel)),
                DefContentOf(V1_0, steel, With(NormalValuesOf(V1_0), steel, "0.0")));
    } else {
      // The answer comes while the file is still held, and join() then waits out the rest of the
      // hold, so the press below finds the file free.
      EXPECT_EQ(result.outcome, ActionOutcome::Busy);
      EXPECT_GE(waited, std::chrono::milliseconds(kWriterWaitMs - 100));
      EXPECT_EQ(game.Read(DefPathIn(V1_0, steel)), items);
      RecordingDialog dialog;
      ApplyToggle(dialog, steel);  // let go by now: the press goes ahead
      EXPECT_EQ(dialog.labels.at(ToggleOf(steel).statusId), u"不可燃");
    }
    EXPECT_TRUE(game.NoTemporaryFiles());
  }
}

// A folder decided while the plants file was held: steel's row is busy, and its label at start
// is that of a file that cannot be opened; the rows of other files are read as ever.
TEST(Versions, ABusyEraLabelsSteelAsUnopenable) {
  GameFolder game;
  WriteVersionedGame(game.root(), V1_0, NormalValuesOf(V1_0), false);
  OsHandle held = kNoHandle;
  std::uint64_t size = 0;
  ASSERT_EQ(SystemFileServices().OpenExclusive(ToggleOf(ToggleId::StrawberryHarvest).defPathW,
                                               &held, &size),
            OpenStatus::Opened);
  // The leading colons pick the product's GameFolder, which the using declaration for the test
  // helper of the same name would otherwise hide.
  const ::GameFolder folder = DecideGameFolder(SystemFileServices(), 50);
  // Let go before any row is read, so the busy state seen below comes from the decided folder and
  // not from the disk. That is also why the strawberry row, whose file was the one held, reads as
  // normal.
  SystemFileServices().CloseFile(held);
  EXPECT_TRUE(folder.PlaceOf(ToggleId::SteelFlammability).busy);
  EXPECT_EQ(folder.versionWord, "");
  EXPECT_EQ(ReadToggleStatus(ToggleId::SteelFlammability, folder).outcome, ProbeOutcome::Busy);
  RecordingDialog dialog;
  for (const ToggleId id : kAll) ProbeToggle(dialog, id, folder);
  EXPECT_TRUE(dialog.messages.empty());
  EXPECT_EQ(dialog.labels.at(ToggleOf(ToggleId::SteelFlammability).statusId), u"无法打开");
  EXPECT_EQ(dialog.labels.at(ToggleOf(ToggleId::GeneratorFuel).statusId), u"正常");
  EXPECT_EQ(dialog.labels.at(ToggleOf(ToggleId::StrawberryHarvest).statusId), u"正常");
  // The refresh asks again, as for another writer.
  EXPECT_EQ(RefreshToggle(ToggleId::SteelFlammability, 30, folder).outcome, RefreshOutcome::Busy);
}

#ifdef QUILLET_README
// The README's table of versions says which releases each layout stands for, and its folder, as
// kReleases does.
TEST(Versions, TheReadmesTableIsTheReleases) {
  std::ifstream readme(QUILLET_README);
  ASSERT_TRUE(readme) << QUILLET_README;
  std::vector<std::pair<std::string, std::string>> rows;  // the first two cells
  bool inTable = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with("| game version | folder |")) {
      inTable = true;
    } else if (inTable && !line.starts_with("|")) {
      // Only the first run of table lines after the heading is taken; a later table in the README
      // is ignored.
      break;
    } else if (inTable && !line.starts_with("|---")) {
      // The first cell starts at index 2, after the bar and a blank. For a line starting "| 1.0 |
      // `Mods` | " second is 5 and third is 14, which gives 1.0 and `Mods`. Cells padded to line
      // up would keep their extra blanks and fail the comparison.
      const std::size_t second = line.find(" | ");
      const std::size_t third = line.find(" | ", second + 3);
      rows.emplace_back(line.substr(2, second - 2), line.substr(second + 3, third - second - 3));
    }
  }
  // Has to stop the test on a mismatch, since the loop uses the same index for both lists.
  ASSERT_EQ(rows.size(), kReleaseSpans.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ReleaseSpan& span = kReleaseSpans[i];
    std::string releases;
    // Joins the names in the order of kReleases with a comma and a blank, so the README must list
    // them in that order too.
    for (const GameRelease& release : kReleases) {
      if (release.version != span.version) continue;
      releases += (releases.empty() ? "" : ", ") + std::string(release.name);
    }
    if (span.andLater) releases += " and later";
    EXPECT_EQ(rows[i].first, releases);
    // One row can stand for the version, because all five rows of a version have the same folder.
    const DefFolder folder = LayoutOf(ToggleId::StrawberryHarvest, span.version).folder;
    EXPECT_EQ(rows[i].second, folder == DefFolder::Data ? "`Data`" : "`Mods`") << releases;
  }
}
#endif

// Without Version.txt a plants file that tells no era is said at once, never waited for as a
// held file: steel's label keeps its value, and only a press that writes by era is refused,
// writing nothing. A plants file that may not be read is asked again as an unopenable file is.
TEST(Versions, APlantsFileThatTellsNoEraRefusesOnlyWhatWritesByEra) {
  using Clock = std::chrono::steady_clock;
  const ToggleId steel = ToggleId::SteelFlammability;
  const std::string plants(ToggleOf(ToggleId::StrawberryHarvest).defPathA);
  for (const char* plantsFile : {"unreadable", "empty", "no definitions"}) {
    SCOPED_TRACE(plantsFile);
    GameFolder game;
    // Steel starts at 0.0, which is the modified value in each version. It can therefore be
    // labelled without an era, but going back to normal needs one: 0.2 before 1.0, 0.4 from 1.0
    // on.
    WriteVersionedGame(game.root(), V1_0, With(NormalValuesOf(V1_0), steel, "0.0"), false);
    FaultyFileServices services(std::string_view(plantsFile) == "unreadable" ? FaultStep::Unreadable
                                                                             : FaultStep::None);
    // Limits the fault to the plants file; steel's own file must stay readable, or the probe could
    // not find its value.
    services.OnlyFor(u"Plants_Cultivated_Farm");
    if (std::string_view(plantsFile) == "empty") game.Write(plants, "");
    if (std::string_view(plantsFile) == "no definitions") game.Write(plants, "<Defs></Defs>\n");
    const std::string items = game.Read(DefPathIn(V1_0, steel));

    const auto start = Clock::now();
    RecordingDialog probe;
    EXPECT_EQ(ProbeToggle(probe, steel, services), ProbeOutcome::Found);
    EXPECT_EQ(probe.labels.at(ToggleOf(steel).statusId), u"不可燃");
    const RowRefresh refresh = RefreshToggle(steel, 30, services);
    EXPECT_EQ(refresh.outcome, RefreshOutcome::Show);
    EXPECT_EQ(refresh.text, u"不可燃");
    // All three files leave the era unknown, but only the one that could not be read sets the
    // flag; an empty file or one without definitions was read and simply told nothing.
    EXPECT_EQ(refresh.eraUnreadable, std::string_view(plantsFile) == "unreadable");

    RecordingDialog press;
    ApplyToggle(press, steel, services);
    ASSERT_EQ(press.messages.size(), 1u);
    EXPECT_EQ(press.messages[0], MessageText(MessageId::UnknownVersion));
    EXPECT_TRUE(press.labels.empty());
    // Resetting 0.0 would have to choose between 0.2 and 0.4, so it is refused like the press, and
    // no layout is named.
    const ToggleResult reset = ChangeToggle(steel, ChangeMode::ResetToNormal, services);
    EXPECT_EQ(reset.outcome, ActionOutcome::UnknownVersion);
    EXPECT_EQ(reset.layout, nullptr);
    EXPECT_EQ(game.Read(DefPathIn(V1_0, steel)), items);
    // Setting 0.0 writes what every era writes: nothing to tell.
    EXPECT_EQ(ChangeToggle(steel, ChangeMode::SetModified, services).outcome,
              ActionOutcome::LeftModified);
    // The whole round is far from the 5 s that a held plants file is waited for.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(kWriterWaitMs));
    EXPECT_EQ(services.held(), 0);

    // Its own value tells 1.0's normal: a press writes 1.0's modified value, and back.
    game.Write(DefPathIn(V1_0, steel), DefContentOf(V1_0, steel, NormalValuesOf(V1_0)));
    // The plants file still tells nothing here. Steel's 0.4 is enough: the versions up to 0.18
    // have 0.2, and 1.1 has its files in Data, so in Mods it means 1.0.
    const ToggleResult flipped = ChangeToggle(steel, ChangeMode::Flip, services);
    EXPECT_EQ(flipped.outcome, ActionOutcome::Written);
    ASSERT_NE(flipped.layout, nullptr);
    EXPECT_EQ(flipped.layout->name, "1.0");
    // The items text was saved while steel was 0.0, so after the flip from 0.4 the file must equal
    // it again byte for byte.
    EXPECT_EQ(game.Read(DefPathIn(V1_0, steel)), items);
  }
}

}  // namespace
