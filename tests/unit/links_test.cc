// A definitions file that is a link: changed where it points, the link kept; a link that leads
// nowhere fails its row and creates nothing; a file with other hard links is read, never changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "patch/def_lock.h"
#include "patch/def_path.h"
#include "patch/toggle_action.h"
#include "patch/toggle_probe.h"
#include "tests/support/faulty_file_services.h"
#include "tests/support/game_folder.h"
#include "tests/support/recording_dialog.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FaultStep;
using testing_support::FaultyFileServices;
using testing_support::GameFolder;
using testing_support::ItemsXml;
using testing_support::ReadFileBytes;
using testing_support::RecordingDialog;
using testing_support::WriteFileBytes;

constexpr ToggleId kSteel = ToggleId::SteelFlammability;
const std::string kItems(ToggleOf(kSteel).defPathA);

// Every file name below `root`, links included, as paths relative to it.
// Links are not followed, so a loop among them is just more names.
void AddNamesBelow(const fs::path& folder, const std::string& prefix,
                   std::vector<std::string>* names) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = prefix + entry.path().filename().string();
    names->push_back(name);
    if (fs::is_directory(fs::symlink_status(entry.path()))) {
      AddNamesBelow(entry.path(), name + "/", names);
    }
  }
}

std::vector<std::string> NamesBelow(const fs::path& root) {
  std::vector<std::string> names;
  AddNamesBelow(root, "", &names);
  std::sort(names.begin(), names.end());
  return names;
}

#ifndef _WIN32
// Wine shows the host's symbolic links as plain files: these cases run natively only.

struct LinkCase {
  const char* name;
  // The link's target, as written into the link, relative to the items file's folder; the files
  // of `chain` are links too, each to the next, the last to the store's file.
  std::vector<std::string> chain;
};

TEST(Links, ALinkedFileIsChangedWhereItPointsAndStaysALink) {
  const LinkCase cases[] = {
      {"absolute", {}},
      {"relative", {"../../../../store/items.xml"}},
      {"chain_of_two", {"hop.xml", "../../../../store/items.xml"}},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder game;
    game.WriteNormalGame();
    const fs::path link = game.PathOf(kItems);
    const fs::path store = game.root() / "store" / "items.xml";
    WriteFileBytes(store, ItemsXml("0.2"));
    fs::remove(link);
    if (c.chain.empty()) {
      fs::create_symlink(store, link);
    } else {
      fs::create_symlink(c.chain.front(), link);
      for (std::size_t i = 0; i + 1 < c.chain.size(); ++i) {
        fs::create_symlink(c.chain[i + 1], link.parent_path() / c.chain[i]);
      }
    }
    const auto namesBefore = NamesBelow(game.root());

    const ToggleResult result = ChangeToggle(kSteel, ChangeMode::Flip);
    EXPECT_EQ(result.outcome, ActionOutcome::Written);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(store), ItemsXml("0.0"));
    // No temporary file beside the link or the target, nothing new anywhere.
    EXPECT_EQ(NamesBelow(game.root()), namesBefore);
    const ToggleStatus status = ReadToggleStatus(kSteel);
    EXPECT_EQ(status.outcome, ProbeOutcome::Found);
    EXPECT_EQ(status.state, ToggleState::Modified);
  }
}

TEST(Links, ALinkThatLeadsNowhereFailsItsRowAndCreatesNothing) {
  const LinkCase cases[] = {
      {"dangling", {"../../../../store/gone.xml"}},
      {"dangling_folder", {"../../../../no_folder/items.xml"}},
      {"loop", {"loop_a.xml", "loop_b.xml", "loop_a.xml"}},
      {"self", {"Items_Resource_Stuff.xml"}},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder game;
    game.WriteNormalGame();
    const fs::path link = game.PathOf(kItems);
    fs::remove(link);
    fs::create_symlink(c.chain.front(), link);
    for (std::size_t i = 0; i + 1 < c.chain.size(); ++i) {
      std::error_code ignored;  // the loop's last link names one made already
      fs::create_symlink(c.chain[i + 1], link.parent_path() / c.chain[i], ignored);
    }
    const auto namesBefore = NamesBelow(game.root());

    EXPECT_EQ(ReadToggleStatus(kSteel).outcome, ProbeOutcome::BrokenLink);
    EXPECT_EQ(ChangeToggle(kSteel, ChangeMode::Flip).outcome, ActionOutcome::BrokenLink);
    RecordingDialog dialog;
    ApplyToggle(dialog, kSteel);
    ASSERT_EQ(dialog.messages.size(), 1u);
    EXPECT_EQ(dialog.messages[0], MessageText(MessageId::BrokenLink));
    ProbeToggle(dialog, kSteel);
    EXPECT_EQ(dialog.labels[ToggleOf(kSteel).statusId], MessageText(MessageId::BrokenLinkLabel));
    EXPECT_EQ(dialog.cancels, 0);
    const RowRefresh refresh = RefreshToggle(kSteel, 0);
    EXPECT_EQ(refresh.outcome, RefreshOutcome::BrokenLink);
    RemoveLeftoverTemps();

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(NamesBelow(game.root()), namesBefore);
  }
}

TEST(Links, TheStrawberryRowsBrokenLinkEndsTheDialogWithItsMessage) {
  GameFolder game;
  game.WriteNormalGame();
  const fs::path link = game.PathOf(ToggleOf(ToggleId::StrawberryHarvest).defPathA);
  fs::remove(link);
  fs::create_symlink("gone.xml", link);
  RecordingDialog dialog;
  ProbeToggle(dialog, ToggleId::StrawberryHarvest);
  ASSERT_EQ(dialog.messages.size(), 1u);
  EXPECT_EQ(dialog.messages[0], MessageText(MessageId::BrokenLink));
  EXPECT_EQ(dialog.cancels, 1);
}

// The lock and the sweep are the target's: a writer through the link and one through the target
// are never two, and a leftover beside the target is the link's too.
TEST(Links, TheLockAndTheSweepAreTheTargets) {
  GameFolder game;
  game.WriteNormalGame();
  const fs::path link = game.PathOf(kItems);
  const fs::path store = game.root() / "store" / "items.xml";
  WriteFileBytes(store, ItemsXml("0.2"));
  fs::remove(link);
  fs::create_symlink(store, link);

  FileServices& services = SystemFileServices();
  const DefPaths paths = ResolveDefFiles(FilesOf(kSteel, DefFolder::Mods));
  ASSERT_EQ(paths.status, DefPathStatus::Linked);
  EXPECT_EQ(fs::path(paths.defPathW), fs::canonical(store));
  EXPECT_EQ(fs::path(paths.tempPathW), fs::canonical(store).string() + ".quillet-new");
  EXPECT_EQ(paths.names, 1u);

  OsHandle held = kNoHandle;
  ASSERT_EQ(services.LockWriter(store.u16string(), 0, &held), LockStatus::Held);
  {
    const DefWriterLock throughLink(paths.defPathW, paths.tempPathW, services, 0);
    EXPECT_EQ(throughLink.status(), LockStatus::Busy);
  }
  services.UnlockWriter(held);

  const fs::path leftover = store.string() + ".quillet-new";
  WriteFileBytes(leftover, "left by a kill");
  RemoveLeftoverTemps();
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_EQ(ReadFileBytes(store), ItemsXml("0.2"));
}

#endif  // _WIN32

// Windows shows no symbolic link under Wine, so the broken link's path through the core is shown
// with the services reporting one.
TEST(Links, AReportedBrokenLinkIsReadAndWrittenByNoStep) {
  GameFolder game;
  game.WriteNormalGame();
  const auto namesBefore = NamesBelow(game.root());
  const std::string before = game.Read(kItems);
  FaultyFileServices services(FaultStep::DanglingLink);
  EXPECT_EQ(ChangeToggle(kSteel, ChangeMode::Flip, services).outcome, ActionOutcome::BrokenLink);
  EXPECT_EQ(ReadToggleStatus(kSteel, services).outcome, ProbeOutcome::BrokenLink);
  EXPECT_EQ(services.LastError().kind, OsErrorKind::BrokenLink);
  EXPECT_EQ(services.held(), 0);
  EXPECT_EQ(game.Read(kItems), before);
  EXPECT_EQ(NamesBelow(game.root()), namesBefore);
}

// Its other names would keep the old content: a change is refused, the value still read.
TEST(Links, AFileWithAnotherHardLinkIsReadButNotChanged) {
  GameFolder game;
  game.WriteNormalGame();
  const fs::path second = game.root() / "backup_items.xml";
  std::error_code error;
  fs::create_hard_link(game.PathOf(kItems), second, error);
  if (error) GTEST_SKIP() << "no hard links here: " << error.message();
  const auto namesBefore = NamesBelow(game.root());

  const ToggleStatus status = ReadToggleStatus(kSteel);
  EXPECT_EQ(status.outcome, ProbeOutcome::Found);
  EXPECT_EQ(status.value, u"0.2");
  const ToggleResult result = ChangeToggle(kSteel, ChangeMode::Flip);
  EXPECT_EQ(result.outcome, ActionOutcome::OtherNames);
  EXPECT_EQ(result.valueBefore, u"0.2");
  RecordingDialog dialog;
  ApplyToggle(dialog, kSteel);
  ASSERT_EQ(dialog.messages.size(), 1u);
  EXPECT_EQ(dialog.messages[0], MessageText(MessageId::OtherNames));
  // A reset of a normal value writes nothing, so it has nothing to refuse.
  EXPECT_EQ(ChangeToggle(kSteel, ChangeMode::ResetToNormal).outcome, ActionOutcome::LeftNormal);

  EXPECT_EQ(game.Read(kItems), ItemsXml("0.2"));
  EXPECT_EQ(ReadFileBytes(second), ItemsXml("0.2"));
  EXPECT_EQ(NamesBelow(game.root()), namesBefore);
  // The other rows' files have one name each and change as always.
  EXPECT_EQ(ChangeToggle(ToggleId::GeneratorFuel, ChangeMode::Flip).outcome,
            ActionOutcome::Written);
}

}  // namespace
