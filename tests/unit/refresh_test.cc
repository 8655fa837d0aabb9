// Bringing a row's label up to date while the dialog is open: the probe's texts, but a file that
// cannot be read leaves the label alone, and another writer makes it ask again, not wait.
#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "patch/def_text.h"
#include "patch/toggle_probe.h"
#include "tests/support/faulty_file_services.h"
#include "tests/support/game_folder.h"

namespace {

using testing_support::FaultStep;
using testing_support::FaultyFileServices;
using testing_support::GameFolder;
using testing_support::ItemsXml;
using testing_support::PlantsXml;
using testing_support::PowerXml;

constexpr std::uint32_t kShortWaitMs = 30;

struct ShownCase {
  const char* name;
  ToggleId row;
  std::string file;
  std::u16string shown;
};

TEST(Refresh, ShowsWhatTheProbeWouldShow) {
  const std::string longValue(5000, 'x');
  std::u16string longValueShown(32, u'x');
  longValueShown += u'\u2026';
  const ShownCase cases[] = {
      {"normal", ToggleId::PotatoHarvest, PlantsXml(), u"正常"},
      {"modified", ToggleId::StrawberryHarvest, PlantsXml("Chicken_Meat"), u"得鸡肉"},
      {"modified_shared_file", ToggleId::GeneratorPower, PowerXml("22.0", "-100000"), u"100倍"},
      {"other", ToggleId::GeneratorFuel, PowerXml(" 22.0"), u" 22.0"},
      {"empty_value", ToggleId::SteelFlammability, ItemsXml(""), u""},
      {"cut_value", ToggleId::SteelFlammability, ItemsXml(longValue), longValueShown},
      {"value_not_there", ToggleId::PotatoHarvest, "<Defs></Defs>", u"未找到"},
  };
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder game;
    game.Write(ToggleOf(c.row).defPathA, c.file);
    FaultyFileServices services;
    const RowRefresh refresh = RefreshToggle(c.row, kShortWaitMs, services);
    EXPECT_EQ(refresh.outcome, RefreshOutcome::Show);
    EXPECT_EQ(refresh.text, c.shown);
    EXPECT_EQ(services.held(), 0);
    // Read with plain reads: no mapping keeps another program from truncating or deleting it.
    EXPECT_EQ(services.mappingsMade(), 0);
    EXPECT_EQ(game.DefOf(c.row), c.file);
  }
}

// A writer between its truncation and its write, or one that keeps changing the file: the label
// keeps its text and the dialog asks again. A file that changed size while it was read is read
// again.
TEST(Refresh, AHalfWrittenFileIsAskedAgain) {
  {
    GameFolder game;
    game.Write(ToggleOf(ToggleId::GeneratorFuel).defPathA, "");
    EXPECT_EQ(RefreshToggle(ToggleId::GeneratorFuel, kShortWaitMs).outcome,
              RefreshOutcome::Transient);
  }
  const std::pair<FaultStep, RefreshOutcome> cases[] = {
      {FaultStep::KeepsChanging, RefreshOutcome::Transient},
      {FaultStep::SizeChanged, RefreshOutcome::Show},
  };
  for (const auto& [step, outcome] : cases) {
    SCOPED_TRACE(testing_support::FaultStepName(step));
    GameFolder game;
    game.WriteNormalGame();
    FaultyFileServices services(step);
    const RowRefresh refresh = RefreshToggle(ToggleId::GeneratorPower, kShortWaitMs, services);
    EXPECT_TRUE(services.faultHit());
    EXPECT_EQ(refresh.outcome, outcome);
    if (outcome == RefreshOutcome::Show) {
      EXPECT_EQ(refresh.text, u"正常");
    }
    EXPECT_EQ(services.held(), 0);
  }
  // Whether a "not found" is one too is the dialog's call: it knows what the last read found.
  GameFolder game;
  game.Write(ToggleOf(ToggleId::SteelFlammability).defPathA, ItemsXml("0.0"));
  EXPECT_TRUE(RefreshToggle(ToggleId::SteelFlammability, kShortWaitMs).found);
  game.Write(ToggleOf(ToggleId::SteelFlammability).defPathA, "<Defs><ThingDef>");
  const RowRefresh half = RefreshToggle(ToggleId::SteelFlammability, kShortWaitMs);
  EXPECT_EQ(half.outcome, RefreshOutcome::Show);
  EXPECT_FALSE(half.found);
}

// Also for row 0, whose start-up probe would end the dialog here. A read that fails (a failing
// disk) is no writer at work: it is said as a file that cannot be opened is.
TEST(Refresh, AFileThatIsMissingOrCannotBeOpenedSaysSo) {
  const std::pair<FaultStep, RefreshOutcome> cases[] = {
      {FaultStep::Open, RefreshOutcome::Unopenable},
      {FaultStep::Read, RefreshOutcome::Unopenable},
  };
  for (const auto& [step, outcome] : cases) {
    SCOPED_TRACE(testing_support::FaultStepName(step));
    GameFolder game;
    game.WriteNormalGame();
    FaultyFileServices services(step);
    const RowRefresh refresh = RefreshToggle(ToggleId::StrawberryHarvest, kShortWaitMs, services);
    EXPECT_EQ(refresh.outcome, outcome);
    EXPECT_EQ(refresh.text, u"无法打开");
    EXPECT_TRUE(services.faultHit());
    EXPECT_EQ(services.held(), 0);
  }
  GameFolder noGame;
  const RowRefresh missing = RefreshToggle(ToggleId::SteelFlammability, kShortWaitMs);
  EXPECT_EQ(missing.outcome, RefreshOutcome::Missing);
  EXPECT_EQ(missing.text, u"缺少文件");

  // Another program that holds the file for itself, as a change of ours does.
  GameFolder held;
  held.WriteNormalGame();
  DefText holder;
  ASSERT_EQ(OpenDefText(ToggleOf(ToggleId::GeneratorPower).defPathW, &holder),
            DefOpenResult::Opened);
  EXPECT_EQ(RefreshToggle(ToggleId::GeneratorPower, kShortWaitMs).outcome,
            RefreshOutcome::Unopenable);
  ReleaseDefText(&holder);
}

// Steel's era from a plants file whose read fails: told at once, with one read, and asked again
// as an unopenable row is, never as one that another writer holds; one that keeps changing is.
TEST(Refresh, APlantsFileThatFailsToBeReadIsNoBusyEra) {
  const std::pair<FaultStep, RefreshOutcome> cases[] = {
      {FaultStep::Read, RefreshOutcome::Unopenable},
      {FaultStep::KeepsChanging, RefreshOutcome::Busy},
  };
  for (const auto& [step, outcome] : cases) {
    SCOPED_TRACE(testing_support::FaultStepName(step));
    GameFolder game;
    game.WriteNormalGame();
    FaultyFileServices services(step);
    services.OnlyFor(u"Plants_Cultivated_Farm");
    const RowRefresh refresh = RefreshToggle(ToggleId::SteelFlammability, kShortWaitMs, services);
    EXPECT_TRUE(services.faultHit());
    EXPECT_EQ(refresh.outcome, outcome);
    if (step == FaultStep::Read) {
      EXPECT_EQ(refresh.text, u"无法打开");
      EXPECT_EQ(services.opensOf(u"Plants_Cultivated_Farm"), 1);
    } else {
      EXPECT_GT(services.opensOf(u"Plants_Cultivated_Farm"), 1) << "read again while it waits";
    }
    EXPECT_EQ(services.held(), 0);
  }
}

// The game, an editor or a scanner reading the file at the moment of the refresh: both go on.
TEST(Refresh, AReaderOfTheFileDoesNotKeepItOutNorIsKeptOut) {
  GameFolder game;
  game.WriteNormalGame();
  const DefToggle& row = ToggleOf(ToggleId::GeneratorPower);
  std::ifstream reader(game.PathOf(row.defPathA), std::ios::binary);
  ASSERT_TRUE(reader.is_open());
  const RowRefresh refresh = RefreshToggle(row.id, kShortWaitMs);
  EXPECT_EQ(refresh.outcome, RefreshOutcome::Show);
  EXPECT_EQ(refresh.text, u"正常");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), PowerXml());
}

TEST(Refresh, AnotherWriterMakesItAskAgainAndAfterItTheNewValueShows) {
  GameFolder game;
  game.WriteNormalGame();
  const DefToggle& row = ToggleOf(ToggleId::GeneratorFuel);

  // The other writer is another thread: a lock is its holder's, whatever thread asks again.
  std::mutex m;
  std::condition_variable cv;
  bool ready = false, held = false, release = false;
  std::thread writer([&] {
    OsHandle lock = kNoHandle;
    const LockStatus status = SystemFileServices().LockWriter(row.defPathW, 0, &lock);
    {
      std::unique_lock<std::mutex> guard(m);
      ready = true;
      held = status == LockStatus::Held;
      cv.notify_all();
      cv.wait(guard, [&] { return release; });
    }
    if (status == LockStatus::Held) {
      game.Write(row.defPathA, PowerXml("2.2"));
      SystemFileServices().UnlockWriter(lock);
    }
  });
  {
    std::unique_lock<std::mutex> guard(m);
    cv.wait(guard, [&] { return ready; });
  }
  EXPECT_TRUE(held);
  FaultyFileServices services;
  EXPECT_EQ(RefreshToggle(row.id, kShortWaitMs, services).outcome, RefreshOutcome::Busy);
  EXPECT_EQ(services.held(), 0);
  {
    std::lock_guard<std::mutex> guard(m);
    release = true;
  }
  cv.notify_all();
  writer.join();

  const RowRefresh after = RefreshToggle(row.id, kShortWaitMs, services);
  EXPECT_EQ(after.outcome, RefreshOutcome::Show);
  EXPECT_EQ(after.text, u"1/10");
  EXPECT_EQ(services.held(), 0);
}

}  // namespace
