#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "patch/def_lock.h"
#include "patch/def_text.h"
#include "patch/game_run_notice.h"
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

constexpr ToggleId kAll[] = {ToggleId::StrawberryHarvest, ToggleId::PotatoHarvest,
                             ToggleId::GeneratorFuel, ToggleId::GeneratorPower,
                             ToggleId::SteelFlammability};

class ToggleRowTest : public testing::TestWithParam<ToggleId> {
 protected:
  void SetUp() override { game.WriteNormalGame(); }
  const DefToggle& row() const { return ToggleOf(GetParam()); }
  GameFolder game;
  RecordingDialog dialog;
};

TEST_P(ToggleRowTest, RoundTripIsByteIdentical) {
  const std::string before = game.DefOf(GetParam());
  const int delta[] = {2, -6, -1, 2, 0};

  ApplyToggle(dialog, GetParam());
  const std::string modified = game.DefOf(GetParam());
  EXPECT_EQ(static_cast<long>(modified.size()) - static_cast<long>(before.size()),
            delta[static_cast<int>(GetParam())]);
  EXPECT_NE(modified.find(std::string(row().openTag) + std::string(row().modifiedValueA) +
                          std::string(row().closeTag)),
            std::string::npos);
  EXPECT_EQ(dialog.labels.at(row().statusId), g_texts[row().modifiedText]);
  EXPECT_EQ(ReadToggleStatus(GetParam()).state, ToggleState::Modified);

  ApplyToggle(dialog, GetParam());
  EXPECT_EQ(game.DefOf(GetParam()), before);
  EXPECT_EQ(dialog.labels.at(row().statusId), u"正常");
  EXPECT_TRUE(dialog.messages.empty());
  EXPECT_EQ(dialog.labelSets.size(), 2u);  // only this row's label was touched
  EXPECT_TRUE(game.NoTemporaryFiles());
}

TEST_P(ToggleRowTest, ProbeShowsNormalModifiedAndOtherValues) {
  ProbeToggle(dialog, GetParam());
  EXPECT_EQ(dialog.labels.at(row().statusId), u"正常");
  ApplyToggle(dialog, GetParam());
  ProbeToggle(dialog, GetParam());
  EXPECT_EQ(dialog.labels.at(row().statusId), g_texts[row().modifiedText]);
  EXPECT_TRUE(dialog.messages.empty());
  EXPECT_EQ(dialog.cancels, 0);
}

TEST_P(ToggleRowTest, EveryFailureLeavesTheFilesAsTheyWere) {
  struct Case {
    FaultStep step;
    std::u16string_view message;
  };
  const Case cases[] = {
      {FaultStep::LockBusy, MessageText(MessageId::OpenFailed)},
      {FaultStep::Exists, MessageText(MessageId::FileMissing)},
      {FaultStep::Open, MessageText(MessageId::OpenFailed)},
      {FaultStep::Mapping, MessageText(MessageId::ValueNotFound)},
      {FaultStep::View, MessageText(MessageId::ValueNotFound)},
      {FaultStep::CreateTemp, MessageText(MessageId::WriteFailed)},
      {FaultStep::Write, MessageText(MessageId::WriteFailed)},
      {FaultStep::ShortWrite, MessageText(MessageId::WriteFailed)},
      {FaultStep::Flush, MessageText(MessageId::WriteFailed)},
      {FaultStep::CloseTemp, MessageText(MessageId::WriteFailed)},
      {FaultStep::Move, MessageText(MessageId::WriteFailed)},
  };
  const std::string before = game.DefOf(GetParam());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing_support::FaultStepName(c.step));
    FaultyFileServices services(c.step);
    RecordingDialog d;
    ApplyToggle(d, GetParam(), services);
    EXPECT_TRUE(services.faultHit());
    ASSERT_EQ(d.messages.size(), 1u);
    EXPECT_EQ(d.messages[0], c.message);
    EXPECT_TRUE(d.labels.empty());
    EXPECT_EQ(d.cancels, 0);
    EXPECT_EQ(services.held(), 0);
    EXPECT_EQ(game.DefOf(GetParam()), before);
    EXPECT_TRUE(game.NoTemporaryFiles());
  }
}

std::string Ascii(std::u16string_view path) { return std::string(path.begin(), path.end()); }

// A scanner or an indexer holding a file for a moment (Windows reports a delete pending as access
// denied) is waited for; when the move fails and even the removal does, what stays is not named
// like a definitions file, and the next press removes it.
TEST_P(ToggleRowTest, BusyFilesAreTriedAgainAndAFailedCleanUpLeavesNoSecondDefinitionsFile) {
  for (FaultStep step : {FaultStep::CreateTempBusy, FaultStep::MoveBusy}) {
    SCOPED_TRACE(testing_support::FaultStepName(step));
    const std::string before = game.DefOf(GetParam());
    FaultyFileServices services(step);
    RecordingDialog d;
    ApplyToggle(d, GetParam(), services);
    EXPECT_EQ(services.busyTries(), FaultyFileServices::kBusyTries);
    EXPECT_TRUE(d.messages.empty());
    EXPECT_EQ(d.labels.at(row().statusId), g_texts[row().modifiedText]);
    EXPECT_NE(game.DefOf(GetParam()), before);
    EXPECT_EQ(services.held(), 0);
    EXPECT_TRUE(game.NoTemporaryFiles());
    ApplyToggle(d, GetParam());
    EXPECT_EQ(game.DefOf(GetParam()), before);
  }

  const std::string before = game.DefOf(GetParam());
  FaultyFileServices services(FaultStep::MoveAndRemove);
  RecordingDialog d;
  ApplyToggle(d, GetParam(), services);
  ASSERT_EQ(d.messages.size(), 1u);
  EXPECT_EQ(d.messages[0], MessageText(MessageId::WriteFailed));
  EXPECT_TRUE(d.labels.empty());
  EXPECT_EQ(services.held(), 0);
  EXPECT_EQ(game.DefOf(GetParam()), before);
  EXPECT_TRUE(game.Exists(row().tempPathA));
  EXPECT_EQ(game.OtherXmlFilesBeside(row().defPathA), std::vector<std::string>{});
  ApplyToggle(d, GetParam());
  EXPECT_EQ(d.labels.at(row().statusId), g_texts[row().modifiedText]);
  EXPECT_TRUE(game.NoTemporaryFiles());
}

// Earlier versions wrote at names ending in ".xml", where a player or a mod may keep a file too:
// one that is not the definitions file with other values is not ours, and no lock or press
// removes it.
TEST_P(ToggleRowTest, FileUnderTheFormerTemporaryNameThatIsNotOursStays) {
  const std::string former = Ascii(row().formerTempPathW);
  const std::string content = "half a file, or a mod's";
  game.Write(former, content);
  EXPECT_EQ(ReadToggleStatus(GetParam()).state, ToggleState::Normal);
  ApplyToggle(dialog, GetParam());
  EXPECT_EQ(dialog.labels.at(row().statusId), g_texts[row().modifiedText]);
  EXPECT_EQ(game.Read(former), content);
}

// The move has already put the complete new content in place, so the press counts as done: only
// the folder entry's durability is in doubt, and saying "cannot be written" would be untrue.
TEST_P(ToggleRowTest, FolderSyncFailureAfterTheMoveIsAWrite) {
  const std::string before = game.DefOf(GetParam());
  FaultyFileServices services(FaultStep::SyncFolder);
  ApplyToggle(dialog, GetParam(), services);
  EXPECT_TRUE(services.faultHit());
  EXPECT_TRUE(dialog.messages.empty());
  EXPECT_EQ(dialog.labels.at(row().statusId), g_texts[row().modifiedText]);
  EXPECT_EQ(ReadToggleStatus(GetParam()).state, ToggleState::Modified);
  EXPECT_NE(game.DefOf(GetParam()), before);
  EXPECT_EQ(services.held(), 0);
  EXPECT_TRUE(game.NoTemporaryFiles());
}

// A holder that died left the file old or new (the move is one step) and perhaps its temporary
// file: the change goes on, and nothing of the dead one's stays.
TEST_P(ToggleRowTest, AbandonedLockGoesOnAndLeavesNoLeftover) {
  game.Write(row().tempPathA, "half a file from a killed change");
  FaultyFileServices services(FaultStep::LockAbandoned);
  ApplyToggle(dialog, GetParam(), services);
  EXPECT_TRUE(services.faultHit());
  EXPECT_TRUE(dialog.messages.empty());
  EXPECT_EQ(dialog.labels.at(row().statusId), g_texts[row().modifiedText]);
  EXPECT_EQ(ReadToggleStatus(GetParam()).state, ToggleState::Modified);
  EXPECT_EQ(services.held(), 0);
  EXPECT_TRUE(game.NoTemporaryFiles());
}

INSTANTIATE_TEST_SUITE_P(Rows, ToggleRowTest, testing::ValuesIn(kAll), [](const auto& info) {
  return std::to_string(static_cast<int>(info.param));
});

TEST(Toggle, OtherValuesAreShownAsReadAndResetToNormal) {
  GameFolder game;
  game.Write(ToggleOf(ToggleId::StrawberryHarvest).defPathA, PlantsXml(" RawBerries", ""));
  game.Write(ToggleOf(ToggleId::GeneratorFuel).defPathA, PowerXml("22", "-1000.0"));
  game.Write(ToggleOf(ToggleId::SteelFlammability).defPathA, ItemsXml("0.2"));
  RecordingDialog dialog;
  for (ToggleId id : kAll) ProbeToggle(dialog, id);
  EXPECT_EQ(dialog.labels[1011], u" RawBerries");
  EXPECT_EQ(dialog.labels[1012], u"");
  EXPECT_EQ(dialog.labels[1013], u"22");
  EXPECT_EQ(dialog.labels[1014], u"-1000.0");
  EXPECT_EQ(dialog.labels[1015], u"正常");

  ApplyToggle(dialog, ToggleId::PotatoHarvest);  // the empty value is written over
  ApplyToggle(dialog, ToggleId::GeneratorFuel);
  EXPECT_EQ(dialog.labels[1012], u"正常");
  EXPECT_EQ(dialog.labels[1013], u"正常");
  EXPECT_EQ(game.DefOf(ToggleId::PotatoHarvest), PlantsXml(" RawBerries", "RawPotatoes"));
  EXPECT_EQ(game.DefOf(ToggleId::GeneratorFuel), PowerXml("22.0", "-1000.0"));
  ApplyToggle(dialog, ToggleId::GeneratorFuel);
  EXPECT_EQ(game.DefOf(ToggleId::GeneratorFuel), PowerXml("2.2", "-1000.0"));
}

TEST(Toggle, RowsSharingAFileFlipIndependently) {
  GameFolder game;
  game.WriteNormalGame();
  RecordingDialog dialog;
  ApplyToggle(dialog, ToggleId::GeneratorFuel);
  EXPECT_EQ(game.DefOf(ToggleId::GeneratorPower), PowerXml("2.2", "-1000"));
  ApplyToggle(dialog, ToggleId::GeneratorPower);
  EXPECT_EQ(game.DefOf(ToggleId::GeneratorPower), PowerXml("2.2", "-100000"));
  ApplyToggle(dialog, ToggleId::PotatoHarvest);
  EXPECT_EQ(game.DefOf(ToggleId::StrawberryHarvest), PlantsXml("RawBerries", "Steel"));
  ApplyToggle(dialog, ToggleId::StrawberryHarvest);
  EXPECT_EQ(game.DefOf(ToggleId::StrawberryHarvest), PlantsXml("Chicken_Meat", "Steel"));
  EXPECT_EQ(dialog.labels[1011], u"得鸡肉");
  EXPECT_EQ(dialog.labels[1012], u"得钢铁");
  EXPECT_EQ(dialog.labels[1013], u"1/10");
  EXPECT_EQ(dialog.labels[1014], u"100倍");
  EXPECT_EQ(dialog.labels.count(1015), 0u);
  EXPECT_TRUE(game.NoTemporaryFiles());
}

TEST(Probe, OnlyRowZeroReportsAMissingOrUnopenableFolderAndEndsTheDialog) {
  for (FaultStep step : {FaultStep::Exists, FaultStep::Open, FaultStep::LockBusy}) {
    SCOPED_TRACE(testing_support::FaultStepName(step));
    GameFolder game;
    game.WriteNormalGame();
    FaultyFileServices services(step);
    RecordingDialog dialog;
    for (ToggleId id : kAll) ProbeToggle(dialog, id, services);
    ASSERT_EQ(dialog.messages.size(), 1u);
    EXPECT_EQ(dialog.messages[0], MessageText(step == FaultStep::Exists ? MessageId::FileMissing
                                                                        : MessageId::OpenFailed));
    EXPECT_EQ(dialog.cancels, 1);
    // The other rows say what their file is: missing, or not to be opened (also when busy).
    EXPECT_EQ(dialog.labels.count(ToggleOf(ToggleId::StrawberryHarvest).statusId), 0u);
    for (ToggleId id :
         {ToggleId::PotatoHarvest, ToggleId::GeneratorFuel, ToggleId::SteelFlammability}) {
      EXPECT_EQ(
          dialog.labels[ToggleOf(id).statusId],
          Text(step == FaultStep::Exists ? TextId::MissingFileStatus : TextId::UnopenableStatus));
    }
    EXPECT_EQ(services.held(), 0);
  }
}

TEST(Probe, MissingFilesOfOtherRowsAreLabelledAndReportedOnPress) {
  GameFolder game;
  game.Write(ToggleOf(ToggleId::StrawberryHarvest).defPathA, PlantsXml());
  RecordingDialog dialog;
  for (ToggleId id : kAll) ProbeToggle(dialog, id);
  EXPECT_TRUE(dialog.messages.empty());
  EXPECT_EQ(dialog.cancels, 0);
  EXPECT_EQ(dialog.labels.size(), 5u);
  for (ToggleId id :
       {ToggleId::GeneratorFuel, ToggleId::GeneratorPower, ToggleId::SteelFlammability}) {
    EXPECT_EQ(dialog.labels[ToggleOf(id).statusId], u"缺少文件");
  }

  ApplyToggle(dialog, ToggleId::SteelFlammability);
  ASSERT_EQ(dialog.messages.size(), 1u);
  EXPECT_EQ(dialog.messages[0], MessageText(MessageId::FileMissing));
  EXPECT_EQ(dialog.cancels, 0);
  EXPECT_EQ(dialog.labels[ToggleOf(ToggleId::SteelFlammability).statusId], u"缺少文件");
}

TEST(Probe, ValueNotThereShowsNotFoundAndNeverEndsTheDialog) {
  GameFolder game;
  game.Write(ToggleOf(ToggleId::StrawberryHarvest).defPathA, "<Defs></Defs>");
  game.Write(ToggleOf(ToggleId::GeneratorFuel).defPathA, "");
  RecordingDialog dialog;
  for (ToggleId id : kAll) ProbeToggle(dialog, id);
  EXPECT_EQ(dialog.labels[1011], u"未找到");
  EXPECT_EQ(dialog.labels[1012], u"未找到");
  EXPECT_EQ(dialog.labels[1013], u"未找到");  // an empty file cannot be mapped
  EXPECT_EQ(dialog.labels[1014], u"未找到");
  EXPECT_TRUE(dialog.messages.empty());
  EXPECT_EQ(dialog.cancels, 0);

  ApplyToggle(dialog, ToggleId::StrawberryHarvest);
  ApplyToggle(dialog, ToggleId::GeneratorPower);
  ASSERT_EQ(dialog.messages.size(), 2u);
  EXPECT_EQ(dialog.messages[0], u"文件中找不到要修改的数值");
  EXPECT_EQ(dialog.messages[1], u"文件中找不到要修改的数值");
  EXPECT_EQ(game.DefOf(ToggleId::StrawberryHarvest), "<Defs></Defs>");
  EXPECT_EQ(game.DefOf(ToggleId::GeneratorFuel), "");
  EXPECT_TRUE(game.NoTemporaryFiles());
}

TEST(Toggle, HeldFileIsReportedAndUnchanged) {
  GameFolder game;
  game.WriteNormalGame();
  const DefToggle& row = ToggleOf(ToggleId::SteelFlammability);
  DefText holder;  // another holder of the file, as the game would be
  ASSERT_EQ(OpenDefText(row.defPathW, &holder), DefOpenResult::Opened);
  RecordingDialog dialog;
  ApplyToggle(dialog, row.id);
  ASSERT_EQ(dialog.messages.size(), 1u);
  EXPECT_EQ(dialog.messages[0], u"文件无法打开");
  ReleaseDefText(&holder);
  EXPECT_EQ(game.DefOf(row.id), ItemsXml());
}

// Only a holder of the lock writes at a temporary path, so whatever is there when the lock is
// taken is a leftover: removed by every read and every change, also one that changes nothing.
TEST(Leftovers, RemovedUnderTheLockByReadsChangesAndTheSweep) {
  const DefToggle& plantsRow = ToggleOf(ToggleId::PotatoHarvest);
  const DefToggle& itemsRow = ToggleOf(ToggleId::SteelFlammability);
  {
    GameFolder game;
    game.WriteNormalGame();
    game.Write(plantsRow.tempPathA, "left");
    EXPECT_EQ(ReadToggleStatus(plantsRow.id).state, ToggleState::Normal);
    EXPECT_FALSE(game.Exists(plantsRow.tempPathA));
  }
  {
    GameFolder game;
    game.Write(itemsRow.defPathA, "<Defs></Defs>");
    game.Write(itemsRow.tempPathA, "left");
    EXPECT_EQ(ChangeToggle(itemsRow.id, ChangeMode::Flip).outcome, ActionOutcome::NotFound);
    EXPECT_FALSE(game.Exists(itemsRow.tempPathA));
  }
  {
    GameFolder game;
    game.WriteNormalGame();
    for (const DefToggle& toggle : g_toggles) {
      game.Write(toggle.tempPathA, "left");
      game.Write(Ascii(toggle.formerTempPathW), "left");
    }
    // A folder at a temporary path is no leftover of ours: it stays, with what it holds.
    std::filesystem::remove(game.PathOf(itemsRow.tempPathA));
    game.Write(std::string(itemsRow.tempPathA) + "\\kept.txt", "kept");
    RemoveLeftoverTemps();
    for (const DefToggle& toggle : g_toggles) {
      if (&toggle != &itemsRow) {
        EXPECT_FALSE(game.Exists(toggle.tempPathA)) << toggle.tempPathA;
      }
    }
    EXPECT_EQ(game.Read(std::string(itemsRow.tempPathA) + "\\kept.txt"), "kept");
    // The former names are no proof of anything: looked at by a press only.
    for (const DefToggle& toggle : g_toggles)
      EXPECT_TRUE(game.Exists(Ascii(toggle.formerTempPathW)));
    for (ToggleId id : kAll) EXPECT_EQ(ReadToggleStatus(id).state, ToggleState::Normal);
  }
}

// A lock name that another program's object holds is no lock of ours: going round it would write
// where other Quillets do not look. Writes refuse; reads, which change nothing, go on.
TEST(Toggle, ALockThatCannotBeHadRefusesWritesOnly) {
  for (const ToggleId id : kAll) {
    SCOPED_TRACE(static_cast<int>(id));
    GameFolder game;
    game.WriteNormalGame();
    const std::string before = game.DefOf(id);
    FaultyFileServices services(FaultStep::LockTaken);
    const ToggleResult result = ChangeToggle(id, ChangeMode::Flip, services);
    EXPECT_EQ(result.outcome, ActionOutcome::LockFailed);
    EXPECT_EQ(result.lock, LockStatus::Taken);
    RecordingDialog dialog;
    ApplyToggle(dialog, id, services);
    EXPECT_EQ(dialog.messages,
              std::vector<std::u16string>{std::u16string(MessageText(MessageId::OpenFailed))});
    EXPECT_TRUE(dialog.labels.empty());
    EXPECT_EQ(game.DefOf(id), before);
    EXPECT_EQ(ReadToggleStatus(id, services).state, ToggleState::Normal);
    EXPECT_EQ(RefreshToggle(id, 30, services).text, u"正常");
    EXPECT_EQ(services.held(), 0);
  }
}

// The sweep waits for no one: a busy lock is a change in progress, whose file is its own.
TEST(Leftovers, SweepSkipsARowWhoseLockIsBusy) {
  GameFolder game;
  game.WriteNormalGame();
  const DefToggle& row = ToggleOf(ToggleId::SteelFlammability);
  game.Write(row.tempPathA, "being written");
  FaultyFileServices services(FaultStep::LockBusy);
  RemoveLeftoverTemps(services);
  EXPECT_EQ(services.held(), 0);
  EXPECT_TRUE(game.Exists(row.tempPathA));
}

TEST(Toggle, ResetLeavesNormalValuesAlone) {
  GameFolder game;
  game.WriteNormalGame();
  game.Write(ToggleOf(ToggleId::GeneratorFuel).defPathA, PowerXml("2.2", "5"));
  EXPECT_EQ(ChangeToggle(ToggleId::StrawberryHarvest, ChangeMode::ResetToNormal).outcome,
            ActionOutcome::LeftNormal);
  const ToggleResult fuel = ChangeToggle(ToggleId::GeneratorFuel, ChangeMode::ResetToNormal);
  EXPECT_EQ(fuel.outcome, ActionOutcome::Written);
  EXPECT_EQ(fuel.before, ToggleState::Modified);
  EXPECT_EQ(fuel.valueWritten, "22.0");
  const ToggleResult power = ChangeToggle(ToggleId::GeneratorPower, ChangeMode::ResetToNormal);
  EXPECT_EQ(power.before, ToggleState::Other);
  EXPECT_EQ(power.valueBefore, u"5");
  EXPECT_EQ(game.DefOf(ToggleId::GeneratorFuel), PowerXml());
  EXPECT_EQ(game.DefOf(ToggleId::StrawberryHarvest), PlantsXml());
}

// One message in each run of the game, after a press that changed a file; a run ends at a press
// that finds no game running, whatever that press did.
TEST(GameRun, ToldOnceARunAfterAPressThatChangedAFile) {
  GameFolder game;
  game.WriteNormalGame();
  struct Press {
    bool running;
    bool fileThere;
    bool told;
  };
  const Press presses[] = {
      {false, true, false},   // no game: nothing changes
      {true, false, false},   // the game runs, but nothing was written
      {true, true, true},     //
      {true, true, false},    // told already in this run
      {true, false, false},   //
      {false, false, false},  // the run ended
      {true, true, true},     // a new run
      {false, true, false},   //
      {true, true, true},     //
  };
  RecordingDialog dialog;
  GameRunNotice notice;
  const std::string items(ToggleOf(ToggleId::SteelFlammability).defPathA);
  std::size_t told = 0;
  for (std::size_t i = 0; i < std::size(presses); ++i) {
    SCOPED_TRACE("press " + std::to_string(i));
    const Press& press = presses[i];
    if (press.fileThere && !game.Exists(items)) game.Write(items, ItemsXml());
    if (!press.fileThere) std::filesystem::remove(game.PathOf(items));
    dialog.gameRunning = press.running;
    const bool changed = ApplyToggle(dialog, ToggleId::SteelFlammability);
    EXPECT_EQ(changed, press.fileThere);
    NoteGameRun(dialog, changed, notice);
    EXPECT_EQ(dialog.gameRunningAsked, static_cast<int>(i + 1));
    if (press.told) ++told;
    ASSERT_EQ(dialog.informations.size(), told);
  }
  EXPECT_EQ(dialog.informations.back(), u"游戏正在运行：游戏下次启动时才会读取这项改动。");
  // The messages of the presses that wrote nothing are the usual ones.
  EXPECT_EQ(dialog.messages.size(), 3u);
}

}  // namespace
