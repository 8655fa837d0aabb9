/*
 * Runs the command line in process against small game folders and compares exit code, stdout,
 * stderr and the files' bytes afterwards. A GameFolder becomes the process's current folder, where
 * RunQuillet looks for the game unless -C names another, so it has to exist before the run. Tests
 * on the fixture start from the normal game. Others build their own folder, often to pass a
 * FaultyFileServices that fails one chosen step and counts opens, moves and holds. Expected rows
 * are Chinese and messages English, which is the C locale's pairing; the language tests pass other
 * pairs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/cli_texts.h"
#include "os/file_services.h"
#include "os/utf.h"
#include "patch/def_text.h"
#include "tests/cli/cli_fixture.h"
#include "tests/support/faulty_file_services.h"
#include "tests/support/game_versions.h"
#include "tests/support/placeholders.h"

#ifdef _WIN32
#include <windows.h>

#include "cli/game_search.h"
#endif

namespace {

using namespace cli_testing;

// Runs status twice, on the normal game and on one where every file was changed. The second run
// mixes values that have a label of their own with values that have none, and then proves that
// showing them wrote nothing.
TEST_F(CliTest, StatusShowsEachRowAsTheDialogWould) {
  Result r = Quillet({"status"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, kAllNormal);
  EXPECT_EQ(r.err, "");

  // Values are compared as text, not as numbers. Chicken_Meat and 0.0 are modified values and get
  // their labels, and -100000 is 100 times the normal -1000, so it reads 100倍. The leading space
  // makes " RawPotatoes" a different value from RawPotatoes, and 22 is not the normal 22.0, so
  // both are shown as they stand.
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

// A read-only file is shown as any other (status changes nothing); the rows that fail are said on
// stderr too, one line each, with the file and the cause.
TEST_F(CliTest, StatusShowsReadOnlyFilesAndReportsRowsThatCannotBeRead) {
  // Replaces the whole permission set: the plants file loses its write bits and stays readable, so
  // its two rows still show their values.
  fs::permissions(game.PathOf(kPlants), fs::perms::owner_read | fs::perms::group_read);
  game.Write(kPower, "<Defs><defName>SolarGenerator</defName></Defs>\n");
  fs::remove(game.PathOf(kItems));
  Result r = Quillet({"status"});
  // The three rows that could not be read set the exit code. A row that is merely not writable
  // does not, as StatusSaysWhyAFileItReadsCannotBeChanged shows.
  EXPECT_EQ(r.code, kExitRowFailed);
  EXPECT_EQ(r.out, Lines({{"strawberry", "种草莓", "正常"},
                          {"potato", "种土豆", "正常"},
                          {"generator-fuel", "火电耗木材", "未找到"},
                          {"generator-power", "火电产电量", "未找到"},
                          {"steel-flammability", "钢铁可燃性", kMissing}}));
  const std::string plants = Shown(kPlants), power = Shown(kPower), items = Shown(kItems);
  EXPECT_EQ(r.err,
            "quillet: strawberry: " + plants +
                ": read-only: status shows it, but toggle, set and reset cannot change it: the "
                "file is read-only\n"
                "quillet: potato: " +
                plants +
                ": read-only: status shows it, but toggle, set and reset cannot change it: the "
                "file is read-only\n"
                "quillet: generator-fuel: " +
                power + ": cannot be read: the value is not in the file\n" +
                "quillet: generator-power: " + power +
                ": cannot be read: the value is not in the file\n" +
                "quillet: steel-flammability: " + items + ": cannot be read: no such file\n");

  // Names and numbers may be mixed, and the array follows the order given. writable is separate
  // from state: the potato row is normal and shows its value, yet writable is false.
  r = Quillet({"--json", "status", "potato", "5"});
  const auto rows = nlohmann::json::parse(r.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["state"], "normal");
  EXPECT_EQ(rows[0]["value"], "RawPotatoes");
  EXPECT_EQ(rows[0]["writable"], false);
  EXPECT_EQ(rows[1]["state"], "missing");
  EXPECT_EQ(rows[1]["writable"], false);

  // Changes of such a file fail as before, and change nothing.
  r = Quillet({"set", "potato", "modified"});
  // A read-only file counts as unopenable for a change, so the label is 无法打开; a failed write, as
  // in ToggleReportsAFailedWriteWithTheValueItRead, gives 无法写入.
  EXPECT_EQ(r.code, kExitRowFailed);
  EXPECT_EQ(r.out, Lines({{"potato", "种土豆", "无法打开"}}));
  EXPECT_EQ(game.Read(kPlants), PlantsXml());
}

// Whatever the command, and whichever rows it is given, no row's leftover temporary file stays:
// the game would read one named like a definitions file as one more.
TEST_F(CliTest, EveryCommandRemovesEveryRowsLeftover) {
  const std::vector<std::vector<std::string>> commands = {
      {"status"}, {"toggle", "potato"}, {"reset"}};
  for (const auto& command : commands) {
    SCOPED_TRACE(command[0]);
    // Laid down anew for each command, since the one before has removed them. Every row of the
    // catalogue gets its own, so the toggle of potato must also clear the temporary files of rows
    // it was not given.
    for (const DefToggle& toggle : g_toggles) game.Write(toggle.tempPathA, "left by a kill");
    EXPECT_EQ(Quillet(command).code, kExitDone);
    EXPECT_TRUE(game.NoTemporaryFiles());
  }
}

// A file under a name that earlier versions used is someone's unless it is our leftover: status
// says so of the ".xml" ones (the game reads them) and removes nothing; a press of its file
// removes ours only.
TEST_F(CliTest, StatusWarnsOfFormerNamedFilesThatAreNotOurs) {
  // Narrows the UTF-16 name one unit at a time, which keeps it intact only for ASCII names.
  const auto former = [](ToggleId id) {
    const std::u16string_view path = ToggleOf(id).formerTempPathW;
    return std::string(path.begin(), path.end());
  };
  // Ownership goes by content. Another mod's definition and plain notes are not ours; a copy of
  // the steel file with nothing but its value changed is what an interrupted write of ours leaves.
  const std::string mods = "<Defs><ThingDef><defName>ModGenerator</defName></ThingDef></Defs>\n";
  game.Write(former(ToggleId::GeneratorFuel), mods);
  game.Write(former(ToggleId::PotatoHarvest), "notes");
  game.Write(former(ToggleId::SteelFlammability), ItemsXml("0.0"));
  Result r = Quillet({"status"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, kAllNormal);
  // Three such files exist and one line is expected. The steel one is taken for our own leftover,
  // and the notes under potato's former name draw no warning.
  EXPECT_NE(r.err.find("quillet: warning: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Buildings_Power2.xml is not a file of Quillet's"), std::string::npos)
      << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  for (const ToggleId id :
       {ToggleId::GeneratorFuel, ToggleId::PotatoHarvest, ToggleId::SteelFlammability}) {
    EXPECT_TRUE(game.Exists(former(id)));
  }

  // These rows lie in the three different files, so one run looks at the former names of all of
  // them.
  r = Quillet({"toggle", "generator-power", "steel-flammability", "strawberry"});
  EXPECT_EQ(r.code, kExitDone) << r.err;
  EXPECT_EQ(game.Read(former(ToggleId::GeneratorFuel)), mods);
  EXPECT_EQ(game.Read(former(ToggleId::PotatoHarvest)), "notes");
  EXPECT_FALSE(game.Exists(former(ToggleId::SteelFlammability)));
}

TEST_F(CliTest, ValueWithControlCharactersStaysOnOneLine) {
  // The bytes are a, tab, b, backslash, c, newline, d and 0x01. Printed raw, the tab would add a
  // column and the newline a row. Each becomes an escape, and the backslash is doubled so that it
  // cannot be taken for the start of one.
  game.Write(kPlants, PlantsXml("RawBerries", "a\tb\\c\nd\x01"));
  const Result r = Quillet({"status"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_NE(r.out.find("potato\t种土豆\ta\\tb\\\\c\\nd\\x01\n"), std::string::npos) << r.out;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 5);
}

TEST_F(CliTest, ValueTooLongToBeASettingIsShownByItsBeginning) {
  const std::string value = "0.2" + std::string(kMaxValueBytes, '\t');
  game.Write(kItems, ItemsXml(value));
  // The first kCutValueLength characters are kept, of which "0.2" takes three. The cut comes
  // before the escaping: each kept tab then prints as two characters, so the printed text is
  // longer than the limit.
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
  // value is the cut text alone, and status adds the ellipsis. byteLength is the full length,
  // kMaxValueBytes + 3. The tabs are unescaped in these strings because JSON has its own escaping.
  EXPECT_EQ(rows[4], nlohmann::json({{"row", "steel-flammability"},
                                     {"caption", "钢铁可燃性"},
                                     {"state", "other"},
                                     {"value", shown},
                                     {"status", shown + "…"},
                                     {"layout", "0.16"},
                                     {"version", nullptr},
                                     {"writable", true},
                                     {"cut", true},
                                     {"byteLength", value.size()}}));
}

TEST_F(CliTest, ToggleFlipsRowsInTheOrderGivenAndBackToTheSameBytes) {
  const auto before = Snapshot();
  // Rows come out in the order of the arguments, 2, 3, 1, not in the catalogue's. Potato and
  // strawberry share a file although another file's row stands between them, and both values must
  // end up in it.
  Result r = Quillet({"toggle", "potato", "3", "strawberry"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, Lines({{"potato", "种土豆", "得钢铁"},
                          {"generator-fuel", "火电耗木材", "1/10"},
                          {"strawberry", "种草莓", "得鸡肉"}}));
  EXPECT_EQ(game.Read(kPlants), PlantsXml("Chicken_Meat", "Steel"));
  EXPECT_EQ(game.Read(kPower), PowerXml("2.2", "-1000"));

  // A row named twice is one row: flipped once, said once.
  r = Quillet({"toggle", "2", "potato"});
  // Potato holds Steel from the run before. One flip brings it back to normal; counting "2" and
  // "potato" as two rows would flip it twice and leave Steel.
  EXPECT_EQ(r.out, Lines({{"potato", "种土豆", "正常"}}));
  EXPECT_EQ(game.Read(kPlants), PlantsXml("Chicken_Meat"));

  // Flips back the two rows that are still modified, so all three files must equal the first
  // snapshot byte for byte, formatting included.
  r = Quillet({"toggle", "1", "generator-fuel"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(game.NoTemporaryFiles());
}

// toggle and set check every row first: one that cannot be changed leaves every row as it was.
TEST_F(CliTest, ToggleAndSetChangeNothingWhenARowCannotBeChanged) {
  fs::remove(game.PathOf(kItems));
  // The generator is there with its power output but without a fuel value, so one row of this file
  // could be changed and the other cannot be found.
  game.Write(kPower,
             "<Defs><defName>FueledGenerator</defName>"
             "<basePowerConsumption>-1000</basePowerConsumption></Defs>\n");
  const auto snapshot = [&] { return std::vector{game.Read(kPlants), game.Read(kPower)}; };
  const auto before = snapshot();
  // Both commands name strawberry, which could be changed, between two rows that cannot. The
  // vector type is spelled out because a range-for cannot deduce one from nested braces.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"toggle", "5", "1", "generator-fuel"},
        std::vector<std::string>{"set", "5", "1", "generator-fuel", "modified"}}) {
    SCOPED_TRACE(args[0]);
    const Result r = Quillet(args);
    EXPECT_EQ(r.code, kExitRowFailed);
    // Strawberry is absent: once a row is refused, the rows listed are the refused ones, in the
    // order given.
    EXPECT_EQ(r.out, Lines({{"steel-flammability", "钢铁可燃性", kMissing},
                            {"generator-fuel", "火电耗木材", "未找到"}}));
    EXPECT_EQ(r.err, "quillet: steel-flammability: " + Shown(kItems) +
                         ": cannot be changed: no such file\n"
                         "quillet: generator-fuel: " +
                         Shown(kPower) +
                         ": cannot be changed: the value is not in the file\n"
                         "quillet: nothing changed: the rows above cannot be changed\n");
    EXPECT_EQ(snapshot(), before);
  }
}

TEST_F(CliTest, ToggleReportsAFailedWriteWithTheValueItRead) {
  game.Write(kPlants, PlantsXml("Chicken_Meat"));

  // A folder where the temporary file goes keeps the new content from being written.
  fs::create_directory(game.PathOf(ToggleOf(ToggleId::PotatoHarvest).tempPathA));
  // The blocked name is potato's because potato is the sole row of this change; a change of both
  // plant rows uses strawberry's, as JsonIsValidWithAnyValueBytes shows.
  Result r = Quillet({"toggle", "potato"});
  EXPECT_EQ(r.code, kExitRowFailed);
  EXPECT_EQ(r.out, Lines({{"potato", "种土豆", "无法写入"}}));
  EXPECT_EQ(r.err, "quillet: potato: " + Shown(kPlants) +
                       ": not written, the file keeps its old content: the new content could not "
                       "be put in place\n");
  EXPECT_EQ(game.Read(kPlants), PlantsXml("Chicken_Meat"));
  r = Quillet({"--json", "toggle", "potato"});
  const auto rows = nlohmann::json::parse(r.out);
  // The value is what the file still holds, RawPotatoes, and not the Steel that was to be written.
  EXPECT_EQ(rows[0]["state"], "unwritable");
  EXPECT_EQ(rows[0]["value"], "RawPotatoes");
  EXPECT_EQ(rows[0]["writable"], false);

  // Now the file itself is read-only. Strawberry's temporary name is free, so the folder made
  // above plays no part, and the refusal comes from the check: 无法打开 instead of 无法写入.
  fs::permissions(game.PathOf(kPlants), fs::perms::owner_read);
  r = Quillet({"toggle", "strawberry"});
  EXPECT_EQ(r.code, kExitRowFailed);
  EXPECT_EQ(r.out, Lines({{"strawberry", "种草莓", "无法打开"}}));
  EXPECT_EQ(game.Read(kPlants), PlantsXml("Chicken_Meat"));
}

// The cause on stderr is what the failed step met, from the file services, although the file
// looks fine afterwards: a look at the path alone would blame another program for every one.
TEST(CliCauses, CauseIsWhatTheFailedStepMet) {
  using testing_support::FaultStep;
  using testing_support::FaultyFileServices;
  struct Case {
    FaultStep fault;
    std::vector<std::string> args;
    std::string out;
    std::string err;
  };
  const std::string prefix = "quillet: potato: " + Shown(kPlants) + ": ";
  const std::string notWritten = prefix + "not written, the file keeps its old content: ";
  // The same Open fault reads "cannot be read" for status and "cannot be changed" for toggle,
  // which also adds the closing line. From CreateTemp on, the check has passed and the write
  // itself fails, so the text is "not written" and, with one file in the change, no closing line
  // follows.
  const std::vector<Case> cases = {
      {FaultStep::Open,
       {"status", "2"},
       Lines({{"potato", "种土豆", "无法打开"}}),
       prefix + "cannot be read: permission denied (injected)\n"},
      {FaultStep::Open,
       {"toggle", "2"},
       Lines({{"potato", "种土豆", "无法打开"}}),
       prefix + "cannot be changed: permission denied (injected)\n"
                "quillet: nothing changed: the rows above cannot be changed\n"},
      {FaultStep::CreateTemp,
       {"toggle", "2"},
       Lines({{"potato", "种土豆", "无法写入"}}),
       notWritten + "permission denied (injected)\n"},
      {FaultStep::MoveAndRemove,
       {"set", "2", "modified"},
       Lines({{"potato", "种土豆", "无法写入"}}),
       notWritten + "held by another program\n"},
      {FaultStep::Move,
       {"toggle", "2"},
       Lines({{"potato", "种土豆", "无法写入"}}),
       notWritten + "the new content could not be put in place (injected)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing_support::FaultStepName(c.fault) + (" " + c.args[0]));
    // A fresh folder and fresh services for each case, so that no fault or temporary file carries
    // over to the next.
    GameFolder game;
    game.WriteNormalGame();
    FaultyFileServices services(c.fault);
    std::ostringstream out, err;
    EXPECT_EQ(RunQuillet(c.args, out, err, kCLocaleLanguages, services), kExitRowFailed);
    // The injected step must really have been reached; otherwise a case could pass on a failure of
    // another kind.
    EXPECT_TRUE(services.faultHit());
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
    EXPECT_EQ(game.Read(kPlants), PlantsXml());
  }
}

// A change of two files is staged whole before either is replaced, and a failed replace puts
// back what was replaced: the later file failing at each step leaves both files as they were, and
// only a failed put-back leaves the change half done, said so.
TEST(CliStagedChange, ALaterFileFailingLeavesEveryFileAsItWas) {
  using testing_support::FaultStep;
  using testing_support::FaultyFileServices;
  struct Case {
    FaultStep fault;
    std::vector<std::string> args;
    std::string steelCause;  // after "not written, the file keeps its old content: "
  };
  // CreateTemp reports a cause of its own, the later steps the general one. Move is run with
  // toggle and with set, as both go through the same staged change.
  const std::vector<Case> cases = {
      {FaultStep::CreateTemp, {"toggle", "1", "5"}, "permission denied (injected)"},
      {FaultStep::Write,
       {"toggle", "1", "5"},
       "the new content could not be put in place (injected)"},
      {FaultStep::ShortWrite,
       {"toggle", "1", "5"},
       "the new content could not be put in place (injected)"},
      {FaultStep::Flush,
       {"set", "1", "5", "modified"},
       "the new content could not be put in place (injected)"},
      {FaultStep::Move,
       {"toggle", "1", "5"},
       "the new content could not be put in place (injected)"},
      {FaultStep::Move,
       {"set", "strawberry", "steel-flammability", "modified"},
       "the new content could not be put in place (injected)"},
  };
  const std::string steel = "quillet: steel-flammability: " + Shown(kItems) + ": ";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing_support::FaultStepName(c.fault) + (" " + c.args[0]));
    GameFolder game;
    game.WriteNormalGame();
    const std::vector<std::string> before = {game.Read(kPlants), game.Read(kPower),
                                             game.Read(kItems)};
    FaultyFileServices services(c.fault);
    // Limits the fault to steel's file. Strawberry's is staged without trouble and comes first, so
    // a failing Move strikes after the plants file was replaced, and the put-back has real work to
    // do.
    services.OnlyFor(u"Items_Resource_Stuff");
    std::ostringstream out, err;
    EXPECT_EQ(RunQuillet(c.args, out, err, kCLocaleLanguages, services), kExitRowFailed);
    EXPECT_TRUE(services.faultHit());
    // The strawberry row holds what it held; steel could not be written.
    EXPECT_EQ(out.str(), Lines({{"strawberry", "种草莓", "正常"},
                                {"steel-flammability", "钢铁可燃性", "无法写入"}}));
    // The failed file gets a line and strawberry none, since it holds its old content. The closing
    // line speaks of files here; after a refused check it speaks of rows that cannot be changed.
    EXPECT_EQ(err.str(), steel + "not written, the file keeps its old content: " + c.steelCause +
                             "\nquillet: nothing changed: every file keeps its old content\n");
    EXPECT_EQ((std::vector<std::string>{game.Read(kPlants), game.Read(kPower), game.Read(kItems)}),
              before);
    EXPECT_TRUE(game.NoTemporaryFiles());
    // No hold taken through the services may outlast a failed run.
    EXPECT_EQ(services.held(), 0);
  }

  // Each file is read once, for the check and the change alike, also the one kept for a put-back.
  {
    GameFolder game;
    game.WriteNormalGame();
    FaultyFileServices services;
    std::ostringstream out, err;
    EXPECT_EQ(RunQuillet({"toggle", "1", "5"}, out, err, kCLocaleLanguages, services), kExitDone);
    EXPECT_EQ(services.opensOf(u"Plants_Cultivated_Farm"), 1);
    EXPECT_EQ(services.opensOf(u"Items_Resource_Stuff"), 1);
    // One move for each file: a change that succeeds makes no further move for a put-back.
    EXPECT_EQ(services.movesMade(), 2);
  }

  // No memory to keep the first file's old content for a put-back: nothing is replaced.
  {
    GameFolder game;
    game.WriteNormalGame();
    const std::string plants = game.Read(kPlants);
    // The old content has to be in memory before its file is replaced, so this failure comes ahead
    // of the first replace and needs no put-back.
    FaultyFileServices services(FaultStep::Allocate);
    std::ostringstream out, err;
    EXPECT_EQ(RunQuillet({"toggle", "1", "5"}, out, err, kCLocaleLanguages, services),
              kExitRowFailed);
    EXPECT_TRUE(services.faultHit());
    EXPECT_EQ(game.Read(kPlants), plants);
    EXPECT_EQ(game.Read(kItems), ItemsXml("0.2"));
    EXPECT_TRUE(game.NoTemporaryFiles());
  }

  // The put-back fails too: each file's line says what it holds now, and the change is not
  // called undone.
  GameFolder game;
  game.WriteNormalGame();
  // The fault is limited to steel's file, yet strawberry's put-back fails with it. That leaves the
  // change half done: the plants file was replaced, steel's was not, and the old plants content
  // cannot return.
  FaultyFileServices services(FaultStep::MoveAndPutBack);
  services.OnlyFor(u"Items_Resource_Stuff");
  std::ostringstream out, err;
  EXPECT_EQ(RunQuillet({"--json", "toggle", "1", "5"}, out, err, kCLocaleLanguages, services),
            kExitRowFailed);
  const auto rows = nlohmann::json::parse(out.str());
  ASSERT_EQ(rows.size(), 2u);
  // Strawberry is modified because its file now holds the new value, although the run as a whole
  // failed; steel kept its old value and is unwritable.
  EXPECT_EQ(rows[0]["state"], "modified");
  EXPECT_EQ(rows[1]["state"], "unwritable");
  EXPECT_EQ(err.str(), "quillet: strawberry: " + Shown(kPlants) +
                           ": holds the new content: its old content could not be put back: the "
                           "new content could not be put in place (injected)\n" +
                           steel +
                           "not written, the file keeps its old content: the new content could "
                           "not be put in place (injected)\n"
                           "quillet: the change is half done: the lines above say what each file "
                           "holds; set with the same rows finishes it\n");
  EXPECT_EQ(game.Read(kPlants), PlantsXml("Chicken_Meat"));
  EXPECT_EQ(game.Read(kItems), ItemsXml("0.2"));
  EXPECT_TRUE(game.NoTemporaryFiles());
  // As the line says, set finishes it.
  std::ostringstream finished, none;
  // set can finish this: strawberry is modified already and stays so, and steel goes from 0.2 to
  // 0.0. A second toggle would flip strawberry back to normal instead. This run uses the default
  // file services, without the fault.
  EXPECT_EQ(RunQuillet({"set", "1", "5", "modified"}, finished, none, kCLocaleLanguages),
            kExitDone);
  EXPECT_EQ(game.Read(kItems), ItemsXml("0.0"));
  EXPECT_EQ(game.Read(kPlants), PlantsXml("Chicken_Meat"));
}

// Every refusal of the plan, steered through the file services: named with its cause from the
// step that met it, and a toggle of two files writes neither.
TEST(CliCauses, EveryRefusalIsNamedAndNothingIsWritten) {
  using testing_support::FaultStep;
  using testing_support::FaultyFileServices;
  struct Case {
    FaultStep fault;
    std::u16string_view file;  // the file the fault is met on
    std::string state;         // the refused row's, in JSON
    std::string cause;         // its line on stderr after "cannot be changed: "
  };
  const std::u16string_view power = u"Buildings_Power", plants = u"Plants_Cultivated_Farm";
  // Faults on the power file refuse generator-fuel itself. Faults on the plants file refuse steel,
  // which needs that file to learn the version, so its line names its own file as the row's and
  // the plants file in the cause. LockTaken and HardLinked leave the cause empty, as their texts
  // are put together further down.
  const std::vector<Case> cases = {
      {FaultStep::DanglingLink, power, "broken-link",
       "it is a symbolic link that leads nowhere or in a loop"},
      {FaultStep::Unresolvable, power, "unopenable",
       "it is a link to a path that cannot be named here (injected)"},
      {FaultStep::LockBusy, power, "busy",
       "another program kept its write lock for the whole wait"},
      {FaultStep::LockTaken, power, "lock-taken", ""},
      {FaultStep::Open, power, "unopenable", "permission denied (injected)"},
      {FaultStep::ReadOnlyFile, power, "unopenable", "the file is read-only"},
      {FaultStep::Unenterable, power, "unopenable",
       "permission denied: the folder " + Shown(kPower.substr(0, kPower.rfind('\\'))) +
           " cannot be entered (injected)"},
      {FaultStep::HardLinked, power, "hard-linked", ""},
      {FaultStep::FolderDenied, power, "unwritable", "its folder is read-only (injected)"},
      // Windows' access list refusing DELETE: Wine enforces none, so only these services steer it.
      {FaultStep::FileDenied, power, "unwritable", "permission denied (injected)"},
      {FaultStep::Unreadable, plants, "unknown-version",
       "the game's version cannot be told: no Version.txt, and the plants file " + Shown(kPlants) +
           " cannot be read (injected)"},
      // A read that fails is no permission: nothing is told of steel, at once.
      {FaultStep::Read, plants, "unopenable",
       "the game's version cannot be told: no Version.txt, and the plants file " + Shown(kPlants) +
           " cannot be read (injected)"},
      {FaultStep::LockFailed, power, "unopenable",
       "the write lock cannot be made in " + Shown(kPower.substr(0, kPower.rfind('\\'))) +
           ": permission denied (injected)"},
      {FaultStep::OwnerOnly, power, "unwritable",
       "the folder lets only the file's owner replace it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing_support::FaultStepName(c.fault));
    GameFolder game;
    game.WriteNormalGame();
    // 0.0 is steel's modified value both in this layout and from 0.19 on, so it does not say which
    // normal value to go back to, 0.2 or 0.4. The toggle has to ask for the version, and that
    // leads to the plants file.
    game.Write(kItems, ItemsXml("0.0"));
    const std::vector<std::string> before = {game.Read(kPlants), game.Read(kPower),
                                             game.Read(kItems)};
    FaultyFileServices services(c.fault);
    services.OnlyFor(c.file);
    const bool steel = c.file == plants;
    const std::string row = steel ? "steel-flammability" : "generator-fuel";
    // The second row has to lie in a file without the fault: strawberry when the power file is
    // struck, generator-fuel when the plants file is. It could be changed, and the test proves
    // that it is not.
    const std::string other = steel ? "generator-fuel" : "strawberry";
    std::ostringstream out, err;
    EXPECT_EQ(RunQuillet({"--json", "toggle", other, row}, out, err, kCLocaleLanguages, services),
              kExitRowFailed);
    // ReadOnlyFile and Unenterable are let through without a recorded hit; for them the state and
    // the cause checked below are the proof.
    EXPECT_TRUE(services.faultHit() || c.fault == FaultStep::ReadOnlyFile ||
                c.fault == FaultStep::Unenterable);
    const auto rows = nlohmann::json::parse(out.str());
    ASSERT_EQ(rows.size(), 1u) << out.str();
    EXPECT_EQ(rows[0]["row"], row);
    EXPECT_EQ(rows[0]["state"], c.state);
    // The path in front is the refused row's own file, also where the cause names the plants file.
    const std::string path = Shown(steel ? kItems : kPower);
    // The wait for a busy lock is said first; a taken lock has a line of its own.
    const std::string said =
        c.fault == FaultStep::LockBusy
            ? "quillet: waiting for another program to finish with " + path + "\n"
        : c.fault == FaultStep::LockTaken
            ? "quillet: " + row + ": nothing written: the write lock of " + path +
                  " is taken: its name belongs to an object that is not Quillet's (another "
                  "program's)\n"
            : "";
    const std::string named = c.fault == FaultStep::HardLinked
                                  ? "it has other hard links, which would keep the old content"
                                  : c.cause;
    // Up to three parts in this order: the wait or the taken lock, the refusal, the closing line.
    // A taken lock has its say in the first part, so the usual "cannot be changed" line is left
    // out for it.
    EXPECT_EQ(err.str(),
              said +
                  (c.fault == FaultStep::LockTaken
                       ? ""
                       : "quillet: " + row + ": " + path + ": cannot be changed: " + named + "\n") +
                  "quillet: nothing changed: the rows above cannot be changed\n");
    EXPECT_EQ((std::vector<std::string>{game.Read(kPlants), game.Read(kPower), game.Read(kItems)}),
              before);
    EXPECT_TRUE(game.NoTemporaryFiles());
  }
}

// status reads a file that a change would be refused, and says why it may not be changed: a
// file with other hard links in its own words, never as a read-only one.
TEST(CliCauses, StatusSaysWhyAFileItReadsCannotBeChanged) {
  using testing_support::FaultStep;
  using testing_support::FaultyFileServices;
  const std::string line = "quillet: generator-fuel: " + Shown(kPower) + ": ";
  const std::string readOnly =
      line + "read-only: status shows it, but toggle, set and reset cannot change it: ";
  // A hard-linked file has a sentence of its own; the other two share the read-only text and
  // differ in the cause after it.
  const std::pair<FaultStep, std::string> cases[] = {
      {FaultStep::HardLinked, line + "has other hard links: changing it would break them\n"},
      {FaultStep::LockFailed, readOnly + "the write lock cannot be made in " +
                                  Shown(kPower.substr(0, kPower.rfind('\\'))) +
                                  ": permission denied (injected)\n"},
      {FaultStep::OwnerOnly, readOnly + "the folder lets only the file's owner replace it\n"},
  };
  for (const auto& [fault, said] : cases) {
    SCOPED_TRACE(testing_support::FaultStepName(fault));
    GameFolder game;
    game.WriteNormalGame();
    FaultyFileServices services(fault);
    services.OnlyFor(u"Buildings_Power");
    std::ostringstream out, err;
    // The value can be read in spite of the fault, so the run succeeds. What a change would meet
    // shows in writable and on stderr.
    EXPECT_EQ(RunQuillet({"--json", "status", "3"}, out, err, kCLocaleLanguages, services),
              kExitDone);
    EXPECT_TRUE(services.faultHit());
    const auto rows = nlohmann::json::parse(out.str());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["state"], "normal");
    EXPECT_EQ(rows[0]["writable"], false);
    EXPECT_EQ(err.str(), said);
  }
}

// Steel's era without Version.txt is the plants file's: what kept it untold names the plants file,
// never steel's own, and a wait for it is said as every wait is; a read that fails is said at
// once, after one read.
TEST(CliCauses, SteelsEraNamesThePlantsFile) {
  using testing_support::FaultStep;
  using testing_support::FaultyFileServices;
  const std::string plants = Shown(kPlants);
  const std::string steel = "quillet: steel-flammability: " + Shown(kItems) + ": cannot be read: ";
  const std::string untold =
      "the game's version cannot be told: no Version.txt, and the plants file " + plants;
  const std::string waiting =
      "quillet: waiting for another program to finish with " + plants + "\n";
  struct Case {
    FaultStep fault;
    std::vector<std::string> args;
    std::string state;  // steel's
    std::string err;
  };
  const std::string lockBusy = "another program kept its write lock for the whole wait\n";
  // Row 5 alone opens the plants file just for the version. With row 2 added there is still one
  // waiting line, then potato's line with the lock as its cause and steel's with the version as
  // its own. The failed read has no waiting line because it is not waited for.
  const std::vector<Case> cases = {
      {FaultStep::LockBusy,
       {"--json", "status", "5"},
       "busy",
       waiting + steel + untold + " is held by another program\n"},
      // The plants file's own plan tells the era: its rows are busy for their own file.
      {FaultStep::LockBusy,
       {"--json", "status", "2", "5"},
       "busy",
       waiting + "quillet: potato: " + plants + ": cannot be read: " + lockBusy + steel + untold +
           " is held by another program\n"},
      {FaultStep::Read,
       {"--json", "status", "5"},
       "unopenable",
       steel + untold + " cannot be read (injected)\n"},
      // A writer that never finishes: waited for, the whole 5 s.
      {FaultStep::KeepsChanging,
       {"--json", "status", "5"},
       "busy",
       waiting + steel + untold + " kept changing for the whole wait (half written)\n"},
  };
  for (const Case& c : cases) {
    // args[2] is the first row named, which tells the two LockBusy cases apart.
    SCOPED_TRACE(testing_support::FaultStepName(c.fault) + (" " + c.args[2]));
    GameFolder game;
    game.WriteNormalGame();
    FaultyFileServices services(c.fault);
    services.OnlyFor(u"Plants_Cultivated_Farm");
    std::ostringstream out, err;
    EXPECT_EQ(RunQuillet(c.args, out, err, kCLocaleLanguages, services), kExitRowFailed);
    const auto rows = nlohmann::json::parse(out.str());
    ASSERT_FALSE(rows.empty());
    // Steel is the last row in every case, also in the one that names potato first.
    EXPECT_EQ(rows.back()["row"], "steel-flammability");
    EXPECT_EQ(rows.back()["state"], c.state);
    EXPECT_EQ(err.str(), c.err);
    // One open proves that a failed read is not tried again. The other cases wait, and their opens
    // are not counted here.
    if (c.fault == FaultStep::Read) {
      EXPECT_EQ(services.opensOf(u"Plants_Cultivated_Farm"), 1);
    }
    EXPECT_EQ(services.held(), 0);
  }
}

#ifndef _WIN32
// Two catalogue files that are links to one file are one file of the plan: read once, both rows
// in one splice and one replace, neither kept out by the other's hold. Wine shows the host's
// links as plain files: native only.
TEST(CliPlan, TwoCatalogueFilesLinkedToOneFileAreOnePlan) {
  // One file that holds the power file's definitions and then steel's.
  const auto both = [](const std::string& power, const std::string& items) {
    // Takes the power text up to its last closing tag, then what stands between the opening line
    // and the last closing tag of the steel text, then one closing tag. Both texts must contain
    // these tags, since the results of find and rfind are used unchecked.
    const std::string open = "<Defs>\n", close = "</Defs>";
    const std::size_t from = items.find(open) + open.size();
    return power.substr(0, power.rfind(close)) + items.substr(from, items.rfind(close) - from) +
           close + "\n";
  };
  GameFolder game;
  game.WriteNormalGame();
  const fs::path shared = game.root() / "shared" / "Both.xml";
  testing_support::WriteFileBytes(shared, both(PowerXml(), ItemsXml()));
  // Each catalogue name becomes a link to the same file, so two different paths resolve to one.
  for (const std::string& path : {kPower, kItems}) {
    fs::remove(game.PathOf(path));
    fs::create_symlink(shared, game.PathOf(path));
  }
  testing_support::FaultyFileServices reading;
  std::ostringstream out, err;
  EXPECT_EQ(RunQuillet({"status", "3", "5"}, out, err, kCLocaleLanguages, reading), kExitDone)
      << err.str();
  EXPECT_EQ(out.str(), Lines({{"generator-fuel", "火电耗木材", "正常"},
                              {"steel-flammability", "钢铁可燃性", "正常"}}));
  EXPECT_EQ(err.str(), "");

  // New services for the second run, so that its counts leave out what status opened.
  testing_support::FaultyFileServices changing;
  std::ostringstream changedOut, changedErr;
  EXPECT_EQ(
      RunQuillet({"toggle", "3", "4", "5"}, changedOut, changedErr, kCLocaleLanguages, changing),
      kExitDone)
      << changedErr.str();
  EXPECT_EQ(changedOut.str(), Lines({{"generator-fuel", "火电耗木材", "1/10"},
                                     {"generator-power", "火电产电量", "100倍"},
                                     {"steel-flammability", "钢铁可燃性", "不可燃"}}));
  // Three rows under two names, and still one open and one move: all the values go into one copy
  // of the text, which replaces the file once.
  EXPECT_EQ(changing.opensOf(u"Both.xml"), 1);
  EXPECT_EQ(changing.movesMade(), 1);
  EXPECT_EQ(changing.held(), 0);
  EXPECT_EQ(testing_support::ReadFileBytes(shared),
            both(PowerXml("2.2", "-100000"), ItemsXml("0.0")));
  // The replace goes to the file the links point to; replacing a link itself would leave the two
  // names with different contents.
  EXPECT_TRUE(fs::is_symlink(game.PathOf(kPower)));
  EXPECT_TRUE(fs::is_symlink(game.PathOf(kItems)));
  EXPECT_TRUE(game.NoTemporaryFiles());
}
#endif

// STATUS is a short label for each state that shows no value, the dialog's where it has one, in
// the rows' language (the C locale's is Simplified Chinese), and the help lists it beside the
// state.
TEST(CliStatus, EachStateHasItsShortLabelInEveryLanguage) {
  using testing_support::FaultStep;
  using testing_support::FaultyFileServices;
  // state is the JSON word and also decides how the folder is prepared below. labels is indexed by
  // the position in languages, so the two orders must agree.
  struct Case {
    const char* state;
    FaultStep fault;
    const char* command;
    std::array<const char*, 3> labels;  // the C locale's, English, German
  };
  // missing and not-found have no fault, as they come from what is done to the folder below. A
  // hard-linked file can still be read, so that state is reached through toggle and not status.
  const Case cases[] = {
      {"missing", FaultStep::None, "status", {"缺少文件", "File missing", "Datei fehlt"}},
      {"unopenable",
       FaultStep::Open,
       "status",
       {"无法打开", "Cannot open", "Öffnen fehlgeschlagen"}},
      {"busy", FaultStep::LockBusy, "status", {"正被占用", "Busy", "Belegt"}},
      {"not-found", FaultStep::None, "toggle", {"未找到", "Not found", "Nicht gefunden"}},
      {"unwritable",
       FaultStep::FolderDenied,
       "toggle",
       {"无法写入", "Cannot write", "Nicht schreibbar"}},
      {"lock-taken", FaultStep::LockTaken, "toggle", {"锁名被占用", "Lock taken", "Sperre belegt"}},
      {"broken-link",
       FaultStep::DanglingLink,
       "status",
       {"无效链接", "Broken link", "Defekte Verknüpfung"}},
      {"hard-linked",
       FaultStep::HardLinked,
       "toggle",
       {"有硬链接", "Hard-linked", "Hat Hardlinks"}},
      {"unknown-version",
       FaultStep::Unreadable,
       "toggle",
       {"版本不明", "Unknown version", "Version unbekannt"}},
  };
  const std::vector<std::vector<std::string>> languages = {{}, {"--lang", "en"}, {"--lang", "de"}};
  for (const Case& c : cases) {
    const std::string state = c.state;
    // unknown-version is met on the steel row, through the plants file; the other states are
    // brought about on the generator row.
    const bool steel = state == "unknown-version";
    for (std::size_t language = 0; language < languages.size(); ++language) {
      SCOPED_TRACE(state + " " + std::to_string(language));
      GameFolder game;
      game.WriteNormalGame();
      if (state == "missing") fs::remove(game.PathOf(kPower));
      if (state == "not-found") game.Write(kPower, "<Defs>\n</Defs>\n");
      // The modified value does not tell which normal one belongs to it, so the toggle needs the
      // version.
      if (steel) game.Write(kItems, ItemsXml("0.0"));
      FaultyFileServices services(c.fault);
      services.OnlyFor(steel ? u"Plants_Cultivated_Farm" : u"Buildings_Power");
      std::vector<std::string> args = languages[language];
      args.insert(args.end(), {c.command, steel ? "5" : "3"});
      std::ostringstream out, err;
      EXPECT_EQ(RunQuillet(args, out, err, kCLocaleLanguages, services), kExitRowFailed);
      const std::string line = out.str();
      ASSERT_FALSE(line.empty()) << err.str();
      EXPECT_EQ(line.substr(line.rfind('\t') + 1), std::string(c.labels[language]) + "\n");
      args = languages[language];
      // Runs the same command again on the same folder and services. That works because the first
      // run was refused and changed nothing, and the fault is still in force.
      args.insert(args.end(), {"--json", c.command, steel ? "5" : "3"});
      std::ostringstream json, ignored;
      RunQuillet(args, json, ignored, kCLocaleLanguages, services);
      const auto rows = nlohmann::json::parse(json.str());
      ASSERT_EQ(rows.size(), 1u);
      EXPECT_EQ(rows[0]["state"], state);
      EXPECT_EQ(rows[0]["status"], c.labels[language]);

      args = languages[language];
      args.push_back("--help");
      const std::string help = Quillet(args).out;
      // The state is padded to at least 11 columns and one more space: busy has 4 letters and gets
      // 8 spaces, unknown-version has 15 and gets 1. Then come the 1, two spaces and the label.
      const std::string named =
          "\n  " + state +
          std::string(std::max<std::size_t>(11, state.size()) - state.size() + 1, ' ') + "1  " +
          c.labels[language] + "\n";
      EXPECT_NE(help.find(named), std::string::npos) << help;
    }
  }
}

// The plan is the check: a toggle of every row opens each file once, also the plants file that
// tells steel's era, and a file of two rows is written once.
TEST(CliPlan, EachFileIsReadOnceAndWrittenOnce) {
  GameFolder game;
  game.WriteNormalGame();
  testing_support::FaultyFileServices counting;
  std::ostringstream out, err;
  EXPECT_EQ(RunQuillet({"toggle", "1", "2", "3", "4", "5"}, out, err, kCLocaleLanguages, counting),
            kExitDone)
      << err.str();
  EXPECT_EQ(counting.opensOf(u"Plants_Cultivated_Farm.xml"), 1);
  EXPECT_EQ(counting.opensOf(u"Buildings_Power.xml"), 1);
  EXPECT_EQ(counting.opensOf(u"Items_Resource_Stuff.xml"), 1);
  // Five rows, three files, three moves: the plants and generator files take two values each in a
  // single write.
  EXPECT_EQ(counting.movesMade(), 3);
  EXPECT_EQ(counting.held(), 0);
  EXPECT_EQ(game.Read(kPlants), PlantsXml("Chicken_Meat", "Steel"));
  EXPECT_EQ(game.Read(kPower), PowerXml("2.2", "-100000"));
  EXPECT_EQ(game.Read(kItems), ItemsXml("0.0"));
}

// set puts each row to the state named whatever it holds: twice is the same as once.
TEST_F(CliTest, SetTwiceIsTheSameAsOnce) {
  // Fuel already holds its modified value, and -1234 is neither normal nor modified. set has to
  // leave the one and replace the other with -100000, where a toggle would send fuel back to 22.0.
  game.Write(kPower, PowerXml("2.2", "-1234"));
  // Row names are taken in any case and may be mixed with numbers; the output uses the catalogue's
  // spelling.
  const std::vector<std::string> args = {"set", "Potato", "3", "generator-power", "modified"};
  const std::string lines = Lines({{"potato", "种土豆", "得钢铁"},
                                   {"generator-fuel", "火电耗木材", "1/10"},
                                   {"generator-power", "火电产电量", "100倍"}});
  Result r = Quillet(args);
  EXPECT_EQ(r.code, kExitDone) << r.err;
  EXPECT_EQ(r.out, lines);
  const auto once = Snapshot();
  EXPECT_EQ(game.Read(kPower), PowerXml("2.2", "-100000"));
  // Every row is already in the state asked for, and the run must still list them all and succeed.
  r = Quillet(args);
  EXPECT_EQ(r.code, kExitDone) << r.err;
  EXPECT_EQ(r.out, lines);
  EXPECT_EQ(Snapshot(), once);

  // Strawberry and steel were normal all the time and are listed too; reset would leave such rows
  // out.
  r = Quillet({"set", "1", "2", "3", "4", "5", "normal"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, kAllNormal);
  EXPECT_EQ(Snapshot(), (std::vector<std::string>{PlantsXml(), PowerXml(), ItemsXml()}));
  EXPECT_EQ(Quillet({"set", "1", "2", "3", "4", "5", "NORMAL"}).out, kAllNormal);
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
  // The link must still be a link and its target hold the new value. Replacing the name inside the
  // game folder would leave a plain file there and the target untouched.
  EXPECT_TRUE(fs::is_symlink(game.PathOf(kItems)));
  EXPECT_EQ(testing_support::ReadFileBytes(store), ItemsXml("0.0"));

  // With its target gone the link leads nowhere. That is a state of its own, apart from a missing
  // file, and the change must not create the target afresh.
  fs::remove(store);
  r = Quillet({"--json", "toggle", "steel-flammability"});
  EXPECT_EQ(r.code, kExitRowFailed);
  const auto row = nlohmann::json::parse(r.out)[0];
  EXPECT_EQ(row["state"], "broken-link");
  EXPECT_EQ(row["status"], "无效链接");
  EXPECT_FALSE(fs::exists(store));
  r = Quillet({"status"});
  EXPECT_EQ(r.code, kExitRowFailed);
  EXPECT_NE(r.out.find("steel-flammability\t钢铁可燃性\t无效链接\n"), std::string::npos);

  // Removes the link itself, since fs::remove does not follow it, so that a plain file can take
  // its place.
  fs::remove(game.PathOf(kItems));
  game.Write(kItems, ItemsXml());
  // A second name for the same file. Replacing one name with new content would leave the other
  // with the old, so the toggle is refused, while status still succeeds and the value is shown.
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

// The parser's own words: one line naming the mistake, then where the help is; nothing changed.
TEST_F(CliTest, UsageErrorsNameTheMistakeChangeNothingAndExitTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string line;
  };
  // statu is close enough to status for a suggestion; frobnicate gets the list. A wrong row is
  // refused even after right ones, which then stay as they were. set takes its last word as the
  // state: in "set normal potato" that word is potato, hence the usage text. An option that needs
  // a value and stands last has none to take, and --json takes none, so --json=yes is unknown.
  const std::vector<Case> cases = {
      {{}, "no command given (status, toggle, set or reset)"},
      {{"statu"}, "'statu' is not a command; did you mean 'status'?"},
      {{"frobnicate"}, "'frobnicate' is not a command (status, toggle, set, reset or help)"},
      {{"toggle"}, "toggle needs at least one row"},
      {{"toggle", "potato", "bogus"},
       "'bogus' is not a row: strawberry, potato, generator-fuel, generator-power, "
       "steel-flammability, or 1 to 5"},
      {{"toggle", "1", "6"},
       "'6' is not a row: strawberry, potato, generator-fuel, generator-power, "
       "steel-flammability, or 1 to 5"},
      {{"status", "extra"},
       "'extra' is not a row: strawberry, potato, generator-fuel, generator-power, "
       "steel-flammability, or 1 to 5"},
      {{"set", "potato"},
       "set needs the rows and then normal or modified: set ROW... normal|modified"},
      {{"set", "modified"}, "set needs at least one row"},
      {{"set", "normal", "potato"},
       "set needs the rows and then normal or modified: set ROW... normal|modified"},
      {{"reset", "potato"}, "reset takes no rows ('potato'): it puts every row back"},
      {{"--bogus", "toggle", "potato"}, "unknown option '--bogus'"},
      {{"--C", "x", "status"}, "unknown option '--C'"},
      {{"--json=yes", "status"}, "unknown option '--json=yes'"},
      {{"toggle", "potato", "-C"}, "-C needs a folder: -C DIR"},
      {{"status", "--game-dir"}, "--game-dir needs a folder: --game-dir DIR"},
      {{"--lang"},
       "--lang needs a language: zh-Hans, zh, zh-Hant, en, ru, de, es-ES, es, es-419, pt-BR, pt, "
       "fr, it, pl, uk, ko, ja or tr"},
      {{"--lang", "nl", "status"},
       "'nl' is not a language of Quillet's: zh-Hans, zh, zh-Hant, en, ru, de, es-ES, es, es-419, "
       "pt-BR, pt, fr, it, pl, uk, ko, ja or tr"},
      {{"--lang=be", "toggle", "1"},
       "'be' is not a language of Quillet's: zh-Hans, zh, zh-Hant, en, ru, de, es-ES, es, es-419, "
       "pt-BR, pt, fr, it, pl, uk, ko, ja or tr"},
  };
  const auto before = Snapshot();
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += " " + a;
    SCOPED_TRACE(shown);
    const Result r = Quillet(c.args);
    // A mistake shows on stderr alone. stdout stays empty, so a reader of the rows gets none.
    EXPECT_EQ(r.code, kExitUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quillet: " + c.line + "\nRun 'quillet --help'.\n");
    EXPECT_EQ(Snapshot(), before);
  }
  // In the language chosen: Chinese for --lang zh.
  EXPECT_EQ(
      Quillet({"--lang", "zh", "statu"}).err,
      "quillet: 'statu' 不是命令；你是不是想用 'status'？\n运行 'quillet --help' 查看帮助。\n");
}

// What the parser accepts besides the plain forms.
TEST_F(CliTest, ParserTakesOptionsInTheirUsualForms) {
  const fs::path sub = game.root() / "sub";
  WriteGame(sub);
  // Steel is nonflammable in sub and normal in the root, so a -C that had no effect would show 正常
  // in place of 不可燃.
  testing_support::WriteFileBytes(testing_support::UnderRoot(sub, kItems), ItemsXml("0.0"));
  const std::string steelOff = Lines({{"steel-flammability", "钢铁可燃性", "不可燃"}});
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  // The folder may be attached with or without an equals sign or follow as the next argument, and
  // the option may stand behind the rows. After -- comes the command. Row names match in any case
  // and come out in the catalogue's spelling, in the order given.
  const std::vector<Case> cases = {
      {{"-C=sub", "status", "5"}, steelOff},
      {{"-Csub", "status", "5"}, steelOff},
      {{"--game-dir", "sub", "status", "steel-flammability"}, steelOff},
      {{"--game-dir=sub", "status", "STEEL-Flammability"}, steelOff},
      {{"status", "5", "-C", "sub"}, steelOff},
      {{"status", "Potato", "1"},
       Lines({{"potato", "种土豆", "正常"}, {"strawberry", "种草莓", "正常"}})},
      {{"-C", "sub", "--", "status", "5"}, steelOff},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += " " + a;
    SCOPED_TRACE(shown);
    const Result r = Quillet(c.args);
    EXPECT_EQ(r.code, kExitDone) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
  // help, -h, --help and help after a mistake all give the one help; -V is --version.
  const std::string help = Quillet({"--help"}).out;
  // Makes sure there is a real page of help, so that the comparisons below cannot pass on an empty
  // text.
  EXPECT_EQ(std::count(help.begin(), help.end(), '\n') > 40, true);
  // help takes a word after it without a different answer, and a request for help wins over an
  // unknown option in front of it, so both succeed.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"help"}, {"-h"}, {"help", "toggle"}, {"--bogus", "--help"}}) {
    const Result r = Quillet(args);
    EXPECT_EQ(r.code, kExitDone);
    EXPECT_EQ(r.out, help);
  }
  // Counts where "usage: " occurs, moving one character on after each match. A page put together
  // from several helps would have more than one.
  std::size_t usages = 0;
  for (std::size_t at = help.find("usage: "); at != std::string::npos;
       at = help.find("usage: ", at + 1)) {
    ++usages;
  }
  EXPECT_EQ(usages, 1u);
  for (const char* state : {"normal", "modified", "other", "missing", "unopenable", "busy",
                            "not-found", "unwritable", "lock-taken"}) {
    EXPECT_NE(help.find("\n  " + std::string(state) + " "), std::string::npos) << state;
  }
  EXPECT_EQ(Quillet({"-V"}).out, Quillet({"--version"}).out);
}

TEST_F(CliTest, ResetPutsBackOnlyTheRowsThatAreNotNormal) {
  // Strawberry is modified, fuel holds 22 instead of 22.0, potato and power output are normal, and
  // steel's file is gone: reset has to tell these kinds apart.
  game.Write(kPlants, PlantsXml("Chicken_Meat", "RawPotatoes"));
  game.Write(kPower, PowerXml("22", "-1000"));
  fs::remove(game.PathOf(kItems));
  Result r = Quillet({"reset"});
  // Unlike toggle and set, reset does what it can: the missing steel file makes the run fail, yet
  // the other two files are put right.
  EXPECT_EQ(r.code, kExitRowFailed);
  // Potato and generator-power are left out because they needed nothing. Fuel is listed, since 22
  // is not the normal text and was replaced with 22.0.
  EXPECT_EQ(r.out, Lines({{"strawberry", "种草莓", "正常"},
                          {"generator-fuel", "火电耗木材", "正常"},
                          {"steel-flammability", "钢铁可燃性", kMissing}}));
  EXPECT_EQ(game.Read(kPlants), PlantsXml());
  EXPECT_EQ(game.Read(kPower), PowerXml());

  EXPECT_EQ(r.err, "quillet: steel-flammability: " + Shown(kItems) +
                       ": cannot be changed: no such file\n");

  game.Write(kItems, ItemsXml());
  const auto before = Snapshot();
  // With nothing to do the run succeeds, leaves stdout empty and says so on stderr.
  r = Quillet({"reset"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "quillet: nothing to reset: every row is normal\n");
  EXPECT_EQ(Snapshot(), before);
  // With --json the same case still gives text that parses: an empty array.
  EXPECT_EQ(nlohmann::json::parse(Quillet({"--json", "reset"}).out), nlohmann::json::array());
}

TEST_F(CliTest, JsonIsValidWithAnyValueBytes) {
  // Bytes that could each spoil a JSON string: a quote, a backslash, a tab, a control byte, 0xff,
  // which no UTF-8 text contains, and 0xe6 0xad, the start of a three-byte character whose last
  // byte is missing.
  game.Write(kPlants, PlantsXml("RawBerries", "a\"b\\c\td\x01\xff\xe6\xad"));
  fs::remove(game.PathOf(kItems));
  Result r = Quillet({"--json", "status"});
  EXPECT_EQ(r.code, kExitRowFailed);
  const auto rows = nlohmann::json::parse(r.out);
  ASSERT_EQ(rows.size(), 5u);
  // The whole object is compared, so a normal row must have these keys and no others; cut and
  // byteLength belong to a value that was cut.
  EXPECT_EQ(rows[0], nlohmann::json({{"row", "strawberry"},
                                     {"caption", "种草莓"},
                                     {"state", "normal"},
                                     {"value", "RawBerries"},
                                     {"status", "正常"},
                                     {"layout", "0.16"},
                                     {"version", nullptr},
                                     {"writable", true}}));
  EXPECT_EQ(rows[1]["state"], "other");
#ifdef _WIN32
  // Windows reads values in the ANSI code page, where some of these bytes form a character.
  EXPECT_EQ(rows[1]["value"],
            Utf8FromUtf16(SystemFileServices().DecodeValue("a\"b\\c\td\x01\xff\xe6\xad")));
#else
  // 0xff becomes one U+FFFD, and the two bytes of the unfinished character together become
  // another, hence two replacement characters for three bytes.
  EXPECT_EQ(rows[1]["value"], "a\"b\\c\td\x01\xef\xbf\xbd\xef\xbf\xbd");
#endif
  EXPECT_EQ(rows[1]["status"], rows[1]["value"]);
  EXPECT_EQ(rows[4]["state"], "missing");
  // A missing file has no value and no layout: both are null, and the keys are still there.
  EXPECT_TRUE(rows[4]["value"].is_null());
  EXPECT_EQ(rows[4]["status"], kMissing);
  EXPECT_TRUE(rows[4]["layout"].is_null());

  game.Write(kItems, ItemsXml());
  game.Write(kPlants, PlantsXml());
  // The plants file is written once, under its first row's temporary name: both rows fail.
  fs::create_directory(game.PathOf(ToggleOf(ToggleId::StrawberryHarvest).tempPathA));
  // Options may also follow the command.
  r = Quillet({"toggle", "potato", "strawberry", "--json"});
  EXPECT_EQ(r.code, kExitRowFailed);
  // Potato comes first because it was named first, although the temporary name is strawberry's.
  // The values are those that were read. Comparing parsed objects makes spacing and key order
  // irrelevant.
  EXPECT_EQ(nlohmann::json::parse(r.out), nlohmann::json::parse(R"([
              {"row": "potato", "caption": "种土豆", "state": "unwritable",
               "value": "RawPotatoes", "status": "无法写入", "layout": "0.16",
               "version": null, "writable": false},
              {"row": "strawberry", "caption": "种草莓", "state": "unwritable",
               "value": "RawBerries", "status": "无法写入", "layout": "0.16",
               "version": null, "writable": false}])"));
}

TEST_F(CliTest, DashCWorksInAFolderWithSpacesAndNonAsciiNames) {
  const fs::path outer = game.root() / "My Games";
  // Korean is outside the Chinese ANSI code page: only a wide path reaches this folder.
  const fs::path folder = outer / fs::path(u8"游戏 Ünïcode 게임");
  WriteGame(folder);
  // Steel differs from the game in the root, so the output tells which of the two folders was
  // used.
  testing_support::WriteFileBytes(testing_support::UnderRoot(folder, kItems), ItemsXml("0.0"));
  const std::string expected = Lines({{"strawberry", "种草莓", "正常"},
                                      {"potato", "种土豆", "正常"},
                                      {"generator-fuel", "火电耗木材", "正常"},
                                      {"generator-power", "火电产电量", "正常"},
                                      {"steel-flammability", "钢铁可燃性", "不可燃"}});

  Result r = Quillet({"-C", Utf8(folder), "status"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, expected);
  // -C holds for the run alone: afterwards the process is back where it started, and the relative
  // folders of the next run count from there.
  EXPECT_EQ(fs::current_path(), game.root());

  // Relative folders apply one after another, as with git -C; an empty one is no change.
  r = Quillet(
      {"-C", "My Games", "-C", "", "-C", "游戏 Ünïcode 게임", "toggle", "steel-flammability"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, Lines({{"steel-flammability", "钢铁可燃性", "正常"}}));
  // The inner game went from 0.0 to normal and the root's stayed normal. Had the toggle struck the
  // root's file, that would now hold 0.0.
  EXPECT_EQ(testing_support::ReadFileBytes(testing_support::UnderRoot(folder, kItems)), ItemsXml());
  EXPECT_EQ(game.Read(kItems), ItemsXml());
  EXPECT_EQ(fs::current_path(), game.root());
}

TEST_F(CliTest, DashCToAFolderThatCannotBeEnteredIsAUsageError) {
  const auto before = Snapshot();
  // Two ways to fail: a name that does not exist, and one that exists but is a file.
  for (const std::string dir :
       {"no such folder", "Mods/Core/Defs/ThingDefs_Items/Items_Resource_Stuff.xml"}) {
    const Result r = Quillet({"-C", dir, "toggle", "5"});
    EXPECT_EQ(r.code, kExitUsage) << dir;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("cannot enter the folder '" + dir + "'"), std::string::npos) << r.err;
  }
  EXPECT_EQ(Snapshot(), before);
}

TEST(CliLanguage, ChoiceFollowsTheLocaleAsGettextDoesAndLangOverridesIt) {
  using enum Language;
  using namespace std::string_view_literals;
  // The C locale marks itself: the system's texts are its own too.
  const CliLanguages cLocale{SimplifiedChinese, English, true};
  // The first member is the language of the rows, the second that of the messages. The C locale
  // has two different ones; elsewhere in these tables they are the same.
  const auto only = [](Language language) { return CliLanguages{language, language}; };
  struct Case {
    // In the order of LanguagesOfLocale's arguments. The first three are also in their order of
    // precedence, an empty one giving way to the next.
    std::string lcAll, lcMessages, lang, languageList;
    CliLanguages chosen;
  };
  // C with LANGUAGE=de stays the C locale, while C.UTF-8 with it is German. A list of nothing but
  // colons counts as empty. Near misses guard the matching: zhx is not zh, est is not es, and
  // ca_ES is not Spanish for having Spain as its region. Entries of the list are tried in turn, so
  // nl_NL:es_MX passes over Dutch and gives Latin American Spanish, without a look at LANG.
  const std::vector<Case> cases = {
      // The C forms, LANGUAGE ignored with them; C.UTF-8 reads it, as glibc's gettext does.
      {"", "", "", "", cLocale},
      {"C", "", "", "", cLocale},
      {"", "", "C.UTF-8", "", cLocale},
      {"POSIX", "", "zh_TW.UTF-8", "", cLocale},
      {"", "", "", "ru:de", cLocale},
      {"C", "", "", "de", cLocale},
      {"C.UTF-8", "", "", "de", only(German)},
      {"", "", "C.UTF-8", ":", cLocale},
      {"", "", "C.utf8", "nl", only(English)},
      // LC_ALL > LC_MESSAGES > LANG.
      {"nl_NL.UTF-8", "zh_CN.UTF-8", "zh_TW.UTF-8", "", only(English)},
      {"", "zh_TW.UTF-8", "en_US.UTF-8", "", only(TraditionalChinese)},
      {"", "de_DE.UTF-8", "ru_RU.UTF-8", "", only(German)},
      // Chinese: the region or the script, codeset and modifier set aside, Taiwan's and Hong
      // Kong's other codes.
      {"", "", "zh_CN.UTF-8", "", only(SimplifiedChinese)},
      {"", "", "zh_SG", "", only(SimplifiedChinese)},
      {"", "", "zh", "", only(SimplifiedChinese)},
      {"", "", "zh_TW.UTF-8", "", only(TraditionalChinese)},
      {"", "", "zh_TW.Big5", "", only(TraditionalChinese)},
      {"", "", "zh_HK.UTF-8", "", only(TraditionalChinese)},
      {"", "", "zh_MO", "", only(TraditionalChinese)},
      {"", "", "zh-Hant-TW", "", only(TraditionalChinese)},
      {"", "", "zh_Hans_HK", "", only(SimplifiedChinese)},
      {"", "", "zh.UTF-8@tw", "", only(SimplifiedChinese)},
      {"", "", "cmn_TW.UTF-8", "", only(TraditionalChinese)},
      {"", "", "nan_TW@latin", "", only(TraditionalChinese)},
      {"", "", "hak_TW", "", only(TraditionalChinese)},
      {"", "", "yue_HK.UTF-8", "", only(TraditionalChinese)},
      {"", "", "lzh_TW", "", only(TraditionalChinese)},
      {"", "", "zhx_TW", "", only(English)},
      // The new languages; Spanish by its region, Portuguese all Brazilian for now.
      {"", "", "ru_RU.UTF-8", "", only(Russian)},
      {"", "", "ru_UA.KOI8-U", "", only(Russian)},
      {"", "", "de_DE.UTF-8", "", only(German)},
      {"", "", "de_AT@euro", "", only(German)},
      {"", "", "es_ES.UTF-8", "", only(SpanishSpain)},
      {"", "", "es", "", only(SpanishSpain)},
      {"", "", "ca_ES.UTF-8", "", only(English)},
      {"", "", "es_MX.UTF-8", "", only(SpanishLatinAmerica)},
      {"", "", "ES_ar", "", only(SpanishLatinAmerica)},
      {"", "", "es_419", "", only(SpanishLatinAmerica)},
      {"", "", "es_US.UTF-8", "", only(SpanishLatinAmerica)},
      {"", "", "pt_BR.UTF-8", "", only(BrazilianPortuguese)},
      {"", "", "pt_PT.UTF-8", "", only(BrazilianPortuguese)},
      {"", "", "pt", "", only(BrazilianPortuguese)},
      // A language Quillet lacks is English, never a neighbour's.
      {"", "", "uk_UA.UTF-8", "", only(Ukrainian)},
      {"", "", "fr_CA.UTF-8", "", only(French)},
      {"", "", "fr_BE@euro", "", only(French)},
      {"", "", "it_CH", "", only(Italian)},
      {"", "", "pl_PL.ISO-8859-2", "", only(Polish)},
      {"", "", "ko_KR.EUC-KR", "", only(Korean)},
      {"", "", "ja_JP.eucJP", "", only(Japanese)},
      {"", "", "tr_TR.UTF-8", "", only(Turkish)},
      {"", "", "be_BY.UTF-8", "", only(English)},
      {"", "", "nl_NL.UTF-8", "", only(English)},
      {"", "", "gl_ES.UTF-8", "", only(English)},
      {"", "", "est_EE", "", only(English)},
      {"", "", "en_GB", "", only(English)},
      // LANGUAGE's list first, each entry as ll_CC and then ll; the locale when the list is empty.
      {"", "", "en_US.UTF-8", "de_AT:ru", only(German)},
      {"", "", "en_US.UTF-8", "be:ru", only(Russian)},
      {"", "", "en_US.UTF-8", "uk:ru", only(Ukrainian)},
      {"", "", "de_DE.UTF-8", "nl_NL:es_MX", only(SpanishLatinAmerica)},
      // A list that names none of ours is English, as gettext gives the untranslated text.
      {"", "", "ru_RU.UTF-8", "nl:be", only(English)},
      {"", "", "de_DE.UTF-8", "xx", only(English)},
      {"", "", "ru_RU.UTF-8", "uk", only(Ukrainian)},
      {"", "", "nl_NL.UTF-8", "be", only(English)},
      {"", "", "de_DE.UTF-8", "::", only(German)},
      {"", "", "en_US.UTF-8", "zh_TW:zh_CN", only(TraditionalChinese)},
      {"", "ru_RU", "", "pt_BR", only(BrazilianPortuguese)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lcAll + "|" + c.lcMessages + "|" + c.lang + "|LANGUAGE=" + c.languageList);
    EXPECT_EQ(LanguagesOfLocale(c.lcAll, c.lcMessages, c.lang, c.languageList), c.chosen);
  }

  // Windows: the first preferred UI language Quillet has; the LANGID where Windows names none.
  const struct {
    // Each name ends in a NUL and the list in one more, the form in which Windows gives it. The sv
    // suffix keeps the NULs inside the view, where a plain pointer would end at the first.
    std::u16string_view names;
    // Counts when the list is empty: be-BY with 0x0419, the id for Russian, gives English, while
    // the same id with no names gives Russian.
    std::uint16_t langId;
    Language chosen;
  } windows[] = {
      {u"ru-RU\0\0"sv, 0x0409, Russian},
      {u"uk-UA\0ru-RU\0\0"sv, 0x0422, Ukrainian},
      {u"be-BY\0ru-RU\0\0"sv, 0x0423, Russian},
      {u"be-BY\0\0"sv, 0x0419, English},
      {u"nl-NL\0de-DE\0\0"sv, 0x0413, German},
      {u"fr-CA\0\0"sv, 0x0C0C, French},
      {u"ko-KR\0\0"sv, 0x0412, Korean},
      {u"ja-JP\0\0"sv, 0x0411, Japanese},
      {u"es-ES\0\0"sv, 0x0C0A, SpanishSpain},
      {u"es-MX\0\0"sv, 0x080A, SpanishLatinAmerica},
      {u"es-419\0\0"sv, 0x580A, SpanishLatinAmerica},
      {u"es-US\0\0"sv, 0x540A, SpanishLatinAmerica},
      {u"pt-BR\0\0"sv, 0x0416, BrazilianPortuguese},
      {u"pt-PT\0\0"sv, 0x0816, BrazilianPortuguese},
      {u"zh-TW\0\0"sv, 0x0404, TraditionalChinese},
      {u"zh-HK\0\0"sv, 0x0C04, TraditionalChinese},
      {u"zh-Hant-MO\0\0"sv, 0x1404, TraditionalChinese},
      {u"zh-CN\0\0"sv, 0x0804, SimplifiedChinese},
      {u"zh-Hans-SG\0\0"sv, 0x1004, SimplifiedChinese},
      {u"en-GB\0\0"sv, 0x0809, English},
      {u"", 0x0419, Russian},
      {u"", 0x0407, German},
      {u"", 0x0C0A, SpanishSpain},
      {u"", 0x040A, SpanishSpain},
      {u"", 0x000A, SpanishSpain},
      {u"", 0x080A, SpanishLatinAmerica},
      {u"", 0x2C0A, SpanishLatinAmerica},
      {u"", 0x580A, SpanishLatinAmerica},
      {u"", 0x540A, SpanishLatinAmerica},
      {u"", 0x0416, BrazilianPortuguese},
      {u"", 0x0816, BrazilianPortuguese},
      {u"", 0x0016, BrazilianPortuguese},
      {u"", 0x0404, TraditionalChinese},
      {u"", 0x7C04, TraditionalChinese},
      {u"", 0x0804, SimplifiedChinese},
      {u"", 0x0004, SimplifiedChinese},
      {u"", 0x0422, Ukrainian},
      {u"", 0x0423, English},
      {u"", 0x0000, English},
  };
  for (const auto& c : windows) {
    // The id prints in decimal, and of the names just the first, up to its NUL. With no names,
    // find returns npos and substr gives the empty whole.
    SCOPED_TRACE(std::to_string(c.langId) + " " +
                 Utf8FromUtf16(std::u16string(c.names.substr(0, c.names.find(u'\0')))));
    EXPECT_EQ(LanguagesOfWindowsUser(c.names, c.langId), only(c.chosen));
  }

  // --lang: every tag, in any case, "-" or "_"; a region or script the way a locale takes it.
  const struct {
    std::string_view tag;
    Language chosen;
  } tags[] = {
      {"zh", SimplifiedChinese},
      {"zh-Hans", SimplifiedChinese},
      {"zh_CN", SimplifiedChinese},
      {"zh-Hant", TraditionalChinese},
      {"zh-hant", TraditionalChinese},
      {"zh-TW", TraditionalChinese},
      {"en", English},
      {"EN", English},
      {"ru", Russian},
      {"RU", Russian},
      {"de", German},
      {"es-ES", SpanishSpain},
      {"es", SpanishSpain},
      {"es_es", SpanishSpain},
      {"es-419", SpanishLatinAmerica},
      {"es-MX", SpanishLatinAmerica},
      {"ES_419", SpanishLatinAmerica},
      {"pt-BR", BrazilianPortuguese},
      {"pt", BrazilianPortuguese},
      {"PT_br", BrazilianPortuguese},
      {"fr", French},
      {"fr-CA", French},
      {"it", Italian},
      {"pl", Polish},
      {"uk", Ukrainian},
      {"UK_ua", Ukrainian},
      {"ko", Korean},
      {"ja-JP", Japanese},
      {"tr", Turkish},
  };
  for (const auto& c : tags) {
    // Starts from the C locale's mixed pair, so a tag must replace the language of the rows and of
    // the messages alike.
    EXPECT_EQ(ChooseLanguages(cLocale, c.tag), only(c.chosen)) << c.tag;
  }
  EXPECT_EQ(ChooseLanguages(cLocale, std::nullopt), cLocale);
  // A tag is stricter than a locale: no codeset, no modifier, no empty part around a hyphen, no
  // trailing space. be and nl are well formed but not among the languages, and the last entry is
  // in Cyrillic letters. The command line turns such a refusal into a usage error.
  for (const char* bad :
       {"", "nl", "be", "zh-Hans ", "ru.UTF-8", "de@euro", "es--MX", "-es", "es-", "ру"}) {
    EXPECT_EQ(ChooseLanguages(cLocale, std::string_view(bad)), std::nullopt) << bad;
  }
}

// Quillet with the given languages in place of the default ones, as if the locale had chosen them;
// --lang among the arguments still overrides them.
Result QuilletIn(CliLanguages languages, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunQuillet(args, out, err, languages);
  return {code, out.str(), err.str()};
}

// In English every human text is English; the JSON's stable fields are the Chinese run's.
TEST_F(CliTest, EnglishSpeaksEnglishAndKeepsTheStableFields) {
  const CliLanguages english{Language::English, Language::English};
  // The first column stays the same in every language; caption and status are translated.
  Result r = QuilletIn(english, {"status", "potato"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, "potato\tPotato harvest\tNormal\n");
  r = QuilletIn(english, {"toggle", "potato", "steel-flammability"});
  EXPECT_EQ(r.out, Lines({{"potato", "Potato harvest", "Gives steel"},
                          {"steel-flammability", "Steel flammability", "Nonflammable"}}));
  r = QuilletIn(english, {"reset"});
  EXPECT_EQ(r.out, Lines({{"potato", "Potato harvest", "Normal"},
                          {"steel-flammability", "Steel flammability", "Normal"}}));

  // Gives the comparison more than normal rows: potato is modified and steel missing, so null is
  // compared as well as text.
  game.Write(kPlants, PlantsXml("RawBerries", "Steel"));
  fs::remove(game.PathOf(kItems));
  // Two looks at the same folder. status changes nothing between them, so a difference can come
  // from the language alone.
  const auto english_json = nlohmann::json::parse(QuilletIn(english, {"--json", "status"}).out);
  const auto chinese_json = nlohmann::json::parse(Quillet({"--json", "status"}).out);
  ASSERT_EQ(english_json.size(), 5u);
  ASSERT_EQ(chinese_json.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    // caption and status are left out, since they follow the language.
    for (const char* key : {"row", "state", "value", "layout", "version", "writable"}) {
      EXPECT_EQ(english_json[i][key], chinese_json[i][key]) << i << " " << key;
    }
  }
  EXPECT_EQ(english_json[1]["caption"], "Potato harvest");
  EXPECT_EQ(english_json[1]["status"], "Gives steel");
  EXPECT_EQ(english_json[4]["status"], "File missing");

  r = QuilletIn(english, {"toggle", "sideways"});
  EXPECT_EQ(r.code, kExitUsage);
  EXPECT_EQ(r.err,
            "quillet: 'sideways' is not a row: strawberry, potato, generator-fuel, "
            "generator-power, steel-flammability, or 1 to 5\nRun 'quillet --help'.\n");
  r = QuilletIn(english, {"--help"});
  // The help is filled with the dialog's captions and labels, and these have to be the English
  // ones too.
  for (const char* text : {"(button Potato harvest)", "(shown as Gives steel)", "Normal for the"}) {
    EXPECT_NE(r.out.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(r.out.find("种土豆"), std::string::npos);
  // Traditional Chinese by --lang, whatever the locale.
  r = QuilletIn(english, {"--lang", "zh-Hant", "status", "2"});
  // Potato still holds Steel from above, so this is the Traditional Chinese label for that value.
  EXPECT_EQ(r.out, "potato\t馬鈴薯收成\t產出鋼鐵\n");
}

// Every text of a table, the dialog's and the command line's, one after another.
std::string AllTextsOf(Language language) {
  // Relies on both kinds of id running from 0 without gaps. The line end after each text keeps a
  // search from matching across the border of two.
  std::string all;
  for (int i = 0; i < kTextIdCount; ++i) {
    all += Utf8FromUtf16(TextOf(static_cast<TextId>(i), language)) + '\n';
  }
  for (int i = 0; i < kCliTextIdCount; ++i) {
    all += Utf8FromUtf16(CliTextOf(static_cast<CliTextId>(i), language)) + '\n';
  }
  return all;
}

// Every table of the command line fills the English placeholders and ends its lines as the English
// does: the help is put together from these parts.
TEST(CliTexts, EveryTableTakesTheEnglishPlaceholdersAndLineEnds) {
  for (const CliTextTable& table : g_cliTextTables) {
    for (int i = 0; i < kCliTextIdCount; ++i) {
      const auto id = static_cast<CliTextId>(i);
      const std::u16string_view text = CliTextOf(id, table.language);
      const std::u16string_view english = CliTextOf(id, Language::English);
      SCOPED_TRACE(std::string(NamesOf(table.language).tag) + " " + std::to_string(i));
      // A placeholder missing from a translation would lose its value, and one too many would have
      // none to take.
      EXPECT_EQ(Placeholders(text), Placeholders(english));
      // A missing line end would run two parts of the help together, and an extra one would break
      // a line in two.
      EXPECT_EQ(text.ends_with(u'\n'), english.ends_with(u'\n'));
      // A named placeholder is one the code fills.
      for (const std::u16string& name : Placeholders(english)) {
        // A placeholder named by one digit is a numbered argument; the check below is for names in
        // words.
        if (name.size() == 1 && name[0] >= u'0' && name[0] <= u'9') continue;
        EXPECT_TRUE(name == u"row" || name == u"path" || name == u"cause") << Utf8FromUtf16(name);
      }
    }
  }
}

// Each language natively: its locale and its tag choose it; each row's caption holds the game's
// own word for its thing; nothing of another table shows; the JSON's stable fields stay.
TEST_F(CliTest, EachLanguageSpeaksInTheGamesOwnWords) {
  const struct {
    Language language;
    const char* locale;
    const char* tag;
    // One entry for each row, in the order of the first five TextIds. A stem such as клубник is
    // enough, as the word's ending changes with the sentence.
    std::array<const char*, 5> captionWords;
    const char* chicken;
    const char* steel;
  } kLanguagesNatively[] = {
      {Language::Russian,
       "ru_RU.UTF-8",
       "ru",
       {"клубник", "картофел", "топлив", "Энерговыработка", "Воспламеняемость стали"},
       "курятин",
       "сталь"},
      {Language::German,
       "de_DE.UTF-8",
       "de",
       {"Erdbeer", "Kartoffel", "Holzgenerator", "Holzgenerator", "Stahl-Entflammbarkeit"},
       "Hühnerfleisch",
       "Stahl"},
      {Language::SpanishSpain,
       "es_ES.UTF-8",
       "es-ES",
       {"fresa", "patata", "Consumo", "Energía", "Inflamabilidad del acero"},
       "carne de pollo",
       "acero"},
      {Language::SpanishLatinAmerica,
       "es_MX.UTF-8",
       "es-419",
       {"fresa", "papa", "Consumo", "Energía", "Inflamabilidad del acero"},
       "carne de pollo",
       "acero"},
      {Language::BrazilianPortuguese,
       "pt_BR.UTF-8",
       "pt-BR",
       {"morango", "batata", "Consumo", "Potência", "Inflamabilidade do aço"},
       "carne de galinha",
       "aço"},
      {Language::French,
       "fr_CA.UTF-8",
       "fr",
       {"fraisiers", "pommes de terre", "Consommation", "Énergie", "Inflammabilité de l'acier"},
       "poulet",
       "acier"},
      {Language::Italian,
       "it_IT.UTF-8",
       "it",
       {"fragole", "patate", "Consumo", "Energia", "Infiammabilità dell'acciaio"},
       "pollo",
       "acciaio"},
      {Language::Polish,
       "pl_PL.UTF-8",
       "pl",
       {"truskawek", "ziemniaków", "Zużycie paliwa", "Energia", "Podatność stali na ogień"},
       "kurczak",
       "stal"},
      {Language::Ukrainian,
       "uk_UA.UTF-8",
       "uk",
       {"полуниці", "картоплі", "Споживання палива", "Потужність", "Горючість сталі"},
       "курятин",
       "сталь"},
      {Language::Korean,
       "ko_KR.UTF-8",
       "ko",
       {"딸기", "감자", "연료 소모", "출력량", "강철 가연성"},
       "닭고기",
       "강철"},
      {Language::Japanese,
       "ja_JP.UTF-8",
       "ja",
       {"苺", "ジャガイモ", "燃料消費", "発電量", "スチールの燃えやすさ"},
       "ニワトリの肉",
       "スチール"},
      {Language::Turkish,
       "tr_TR.UTF-8",
       "tr",
       {"Çilek", "Patates", "yakıt tüketimi", "güç çıkışı", "Çelik yanıcılığı"},
       "Tavuk eti",
       "Çelik"},
  };
  // Takes the C locale's JSON with both plant rows modified, as each round of the loop does for
  // its own, and then puts the folder back to normal.
  ASSERT_EQ(Quillet({"toggle", "1", "2"}).code, kExitDone);
  const auto cJson = nlohmann::json::parse(Quillet({"--json", "status"}).out);
  ASSERT_EQ(Quillet({"reset"}).code, kExitDone);
  for (const auto& c : kLanguagesNatively) {
    const std::string tag = c.tag;
    SCOPED_TRACE(tag);
    const CliLanguages native{c.language, c.language};
    EXPECT_EQ(LanguagesOfLocale("", "", c.locale), native);
    EXPECT_EQ(ChooseLanguages(kCLocaleLanguages, tag), native);

    // The order counts: status is taken while the rows are normal, the toggle then modifies the
    // plant rows, and the JSON is read after it so that it can match cJson.
    const Result status = QuilletIn(native, {"status"});
    const Result toggled = QuilletIn(native, {"--lang", tag, "toggle", "1", "2"});
    const auto json = nlohmann::json::parse(QuilletIn(native, {"--json", "status"}).out);
    const Result help = QuilletIn(kCLocaleLanguages, {"--lang", tag, "--help"});
    const Result bad = QuilletIn(native, {"toggle", "sideways"});
    EXPECT_EQ(status.code, kExitDone);
    EXPECT_EQ(toggled.code, kExitDone);
    EXPECT_EQ(bad.code, kExitUsage);
    const std::string normal = Utf8FromUtf16(TextOf(TextId::Normal, c.language));
    for (std::size_t row = 0; row < 5; ++row) {
      // The row's index serves as its TextId, so the first five ids must be the captions in
      // catalogue order.
      const std::string caption = Utf8FromUtf16(TextOf(static_cast<TextId>(row), c.language));
      EXPECT_NE(caption.find(c.captionWords[row]), std::string::npos) << caption;
      EXPECT_NE(status.out.find("\t" + caption + "\t" + normal + "\n"), std::string::npos) << row;
    }
    EXPECT_NE(toggled.out.find(c.chicken), std::string::npos) << toggled.out;
    EXPECT_NE(toggled.out.find(c.steel), std::string::npos) << toggled.out;
    EXPECT_NE(bad.err.find("'sideways'"), std::string::npos);

    // A text of another table that this one does not hold shows nowhere.
    const std::string own = AllTextsOf(c.language);
    const std::string shown = status.out + toggled.out + help.out + bad.err;
    for (const TextTable& other : g_textTables) {
      if (other.language == c.language) continue;
      // One counter runs over both tables: numbers below kTextIdCount are the dialog's ids, and
      // from there on kTextIdCount is subtracted, so the first after the border is the command
      // line's id 0.
      for (int i = 0; i < kTextIdCount + kCliTextIdCount; ++i) {
        const std::string text = Utf8FromUtf16(
            i < kTextIdCount ? TextOf(static_cast<TextId>(i), other.language)
                             : CliTextOf(static_cast<CliTextId>(i - kTextIdCount), other.language));
        // Texts under 6 bytes are passed over, as short words turn up by chance inside others; two
        // Chinese characters make 6 bytes and are searched for. A text that this language's own
        // tables contain cannot be told from a foreign one and is passed over too.
        if (text.size() < 6 || own.find(text) != std::string::npos) continue;
        EXPECT_EQ(shown.find(text), std::string::npos) << other.tag << " " << i << ": " << text;
      }
    }

    // The stable fields are the C locale's.
    ASSERT_EQ(json.size(), cJson.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      for (const char* key : {"row", "state", "value", "layout", "version", "writable"}) {
        EXPECT_EQ(json[i][key], cJson[i][key]) << i << " " << key;
      }
    }
    // Needed before the next language, whose toggle would otherwise flip the plant rows back to
    // normal.
    ASSERT_EQ(QuilletIn(native, {"reset"}).code, kExitDone);
  }
}

// Every language's help reads in a terminal of 100 columns (a wide character takes two), its
// languages' list and the captions filled in included.
TEST_F(CliTest, EveryLanguagesHelpFitsAHundredColumns) {
  for (const LanguageNames& names : kLanguages) {
    const Result help = Quillet({"--lang", std::string(names.tag), "--help"});
    ASSERT_EQ(help.code, kExitDone) << names.tag;
    const std::u16string text = Utf16FromUtf8(help.out);
    std::size_t columns = 0;
    int line = 1;
    for (const char16_t c : text) {
      if (c == u'\n') {
        ++line;
        columns = 0;
        continue;
      }
      // A character beyond 16 bits comes as two units; skipping the second makes it count once, as
      // one column.
      if (c >= 0xDC00 && c < 0xE000) continue;  // the second half of a pair
      // Ranges of East Asian characters that take two columns: 50 of them fill the 100, and one
      // more makes 102.
      const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                        (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                        (c >= 0xFF00 && c <= 0xFF60);
      columns += wide ? 2 : 1;
      EXPECT_LE(columns, 100u) << names.tag << " line " << line;
      // Leaves this language at its first line that is too long, so that the line does not fail
      // again for each further character.
      if (columns > 100) break;
    }
  }
}

// The C locale's captions and statuses are --lang zh's byte for byte; only its messages are
// English.
TEST_F(CliTest, CLocaleRowsAreLangZhsRows) {
  // A missing file puts a failed row into the comparison, whose label must agree too.
  fs::remove(game.PathOf(kItems));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"status"}, std::vector<std::string>{"--json", "status"},
        std::vector<std::string>{"set", "1", "2", "modified"},
        std::vector<std::string>{"toggle", "3", "4"}}) {
    const Result c = Quillet(args);
    std::vector<std::string> zhArgs = {"--lang", "zh"};
    zhArgs.insert(zhArgs.end(), args.begin(), args.end());
    // set and toggle have just changed the folder, so it is rebuilt before the same command runs
    // in Chinese; a toggle would otherwise flip back and show other rows. WriteNormalGame brings
    // the steel file back, hence the second removal.
    game.WriteNormalGame();
    fs::remove(game.PathOf(kItems));
    const Result zh = Quillet(zhArgs);
    EXPECT_EQ(c.out, zh.out) << args[0];
    EXPECT_EQ(c.code, zh.code);
    game.WriteNormalGame();
    fs::remove(game.PathOf(kItems));
  }
  EXPECT_NE(Quillet({"status"}).err.find(": cannot be read: no such file"), std::string::npos);
  EXPECT_NE(Quillet({"--lang", "zh", "status"}).err.find(": 无法读取: 没有这个文件"),
            std::string::npos);
}

// On every version's folder the lines are the same; --json names the layout whose values apply.
TEST(CliVersions, EveryVersionsFolderIsNormalAndTogglesToItsValues) {
  using testing_support::DefContentOf;
  using testing_support::DefPathIn;
  using testing_support::NormalValuesOf;
  // Paths and values depend on the version, so DefPathIn and DefContentOf give them here in place
  // of kPlants and its like.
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

    // One row of the plants file and one of the generator's. The value shown must be the modified
    // value of this version's layout.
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
  // A folder with no game in it. The ones made in the loop are gone by now, and this one is the
  // current folder.
  GameFolder empty;
  const auto rows = nlohmann::json::parse(Quillet({"--json", "status"}).out);
  for (const auto& row : rows) EXPECT_TRUE(row["layout"].is_null());
}

TEST(CliVersions, HelpSaysTheValuesDependOnTheVersion) {
  const Result r = Quillet({"--help"});
  EXPECT_EQ(r.code, kExitDone);
  // The modified fuel value is a tenth of the normal one in each range: 12.0 and 1.2, 16.0 and
  // 1.6, 22.0 and 2.2. Strawberry's modified value changes its name at 0.19, while potato's values
  // hold for every version.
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

// With no game folder, stderr holds its one line; the rows' lines on stdout are as ever.
TEST_F(CliTest, NoGameFolderIsOneLineOnStderrAndExitOne) {
  // Lies inside the fixture's game folder. A folder named with -C is taken as it is, so the game
  // above it must not be found.
  const fs::path empty = game.root() / "empty";
  fs::create_directory(empty);
  // reset lists all five as well, since a row without its file is not a normal one.
  const std::string everyRow = Lines({{"strawberry", "种草莓", kMissing},
                                      {"potato", "种土豆", kMissing},
                                      {"generator-fuel", "火电耗木材", kMissing},
                                      {"generator-power", "火电产电量", kMissing},
                                      {"steel-flammability", "钢铁可燃性", kMissing}});
  const struct {
    std::vector<std::string> command;
    std::string out;
  } cases[] = {
      {{"status"}, everyRow},
      {{"toggle", "1"}, Lines({{"strawberry", "种草莓", kMissing}})},
      {{"set", "2", "normal"}, Lines({{"potato", "种土豆", kMissing}})},
      {{"reset"}, everyRow},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"-C", Utf8(empty)};
    args.insert(args.end(), c.command.begin(), c.command.end());
    SCOPED_TRACE(c.command[0]);
    const Result r = Quillet(args);
    EXPECT_EQ(r.code, kExitRowFailed);
    // This line stands in place of the rows' own "no such file" lines, which would repeat one
    // cause up to five times.
    EXPECT_EQ(r.err, "quillet: '" + Utf8(empty) +
                         "' is not a game folder (no Mods/Core/Defs or Data/Core/Defs below "
                         "it): run quillet there, or name it with -C DIR\n");
    EXPECT_EQ(r.out, c.out);
  }
}

}  // namespace

namespace {

using namespace cli_testing;

// The search's outcomes as the command line says them: the folder found is used and named; none
// is one line with the next step, and the rows' lines as before.
TEST_F(CliTest, GameFolderFoundFromInsideItOrNamedWhenNone) {
  const fs::path inside = game.PathOf(kItems).parent_path();
  // Named with -C, the folder is not searched upwards: it is no game folder itself, and that is
  // the answer.
  Result r = Quillet({"-C", Utf8(inside), "status", "5"});
  EXPECT_EQ(r.code, kExitRowFailed);
  EXPECT_NE(r.err.find("quillet: '" + Utf8(inside) + "' is not a game folder"), std::string::npos)
      << r.err;
  // Without -C the search starts in the current folder and finds the root above it.
  fs::current_path(inside);
  r = Quillet({"set", "5", "modified"});
  EXPECT_EQ(r.code, kExitDone) << r.err;
  EXPECT_EQ(r.out, Lines({{"steel-flammability", "钢铁可燃性", "不可燃"}}));
  // The folder is named on stderr even though the run succeeds, as it is not the one the user
  // stands in.
  EXPECT_EQ(r.err, "quillet: using the game folder '" + Utf8(game.root()) + "'\n");
  EXPECT_EQ(fs::current_path(), inside);
  // The test moved the process itself, so it also moves it back to the root.
  fs::current_path(game.root());
  EXPECT_EQ(game.Read(kItems), ItemsXml("0.0"));
}

#ifdef _WIN32
// A game folder that may be entered but whose files lie beyond the paths Windows opens (MAX_PATH)
// is one line that says so, and no rows: never "no game folder" beside rows that fail. Where the
// system opens such paths after all (Wine may), it is a game folder like any other.
TEST(CliLongPaths, AGameFolderWhoseFilesAreTooLongToOpenIsOneLine) {
  GameFolder tmp;
  const std::wstring root = fs::absolute(tmp.root()).wstring();
  // Keeps the padding below positive: 240 less a root of under 200 characters leaves at least 41.
  ASSERT_LT(root.size(), 200u);
  // The folder comes to 241 characters: the root, a backslash and the padding. That is short
  // enough for CreateDirectoryW with a plain path, which stops at 248. The part below it, from
  // \Mods to the file's name, adds 56, and 297 is beyond MAX_PATH, which is 260.
  const std::wstring folder = root + L"\\" + std::wstring(240 - root.size(), L'g');
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  // Made by the long form, the only one that reaches them.
  std::vector<std::wstring> made;
  std::wstring path = L"\\\\?\\" + folder;
  // One level at a time, since CreateDirectoryW makes just the last one; the list is kept for the
  // removal.
  for (const wchar_t* name : {L"Mods", L"Core", L"Defs", L"ThingDefs_Items"}) {
    path += std::wstring(L"\\") + name;
    ASSERT_TRUE(CreateDirectoryW(path.c_str(), nullptr));
    made.push_back(path);
  }
  path += L"\\Items_Resource_Stuff.xml";
  // CREATE_NEW fails if the file exists, and the share mode 0 shuts out other opens, so the handle
  // must be closed before Quillet reads the file.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  const std::string bytes = ItemsXml();
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  CloseHandle(file);

  const std::string named = Utf8(fs::path(folder));
  const Result r = Quillet({"-C", named, "status", "5"});
  // Asks the program's own check whether this system opens such paths. If it does, the row is
  // shown as usual; if not, the run ends with one line and no rows.
  if (IsGameFolder(folder)) {
    EXPECT_EQ(r.code, kExitDone) << r.err;
    EXPECT_EQ(r.out, Lines({{"steel-flammability", "钢铁可燃性", "正常"}}));
  } else {
    EXPECT_TRUE(IsTooLongToOpen(fs::path(folder) /
                                "Mods/Core/Defs/ThingDefs_Items/Items_Resource_Stuff.xml"));
    EXPECT_EQ(r.code, kExitRowFailed);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quillet: '" + named +
                         "' is a game folder whose path is too long for the system to open its "
                         "files; nothing changed: move the game to a shorter path\n");
  }

  // Removed by the long form as well, since plain paths may not reach these names. The file goes
  // first and then the folders from the innermost out, because RemoveDirectoryW takes only empty
  // ones.
  EXPECT_TRUE(DeleteFileW(path.c_str()));
  for (auto it = made.rbegin(); it != made.rend(); ++it) EXPECT_TRUE(RemoveDirectoryW(it->c_str()));
}
#endif

}  // namespace
