// The real Quillet.exe where Windows itself is judge: a press that waits for another writer keeps
// the window answering, and the start-up message cannot hide behind a dialog never shown.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "os/file_services.h"
#include "tests/e2e/dialog_driver.h"
#include "tests/support/game_folder.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using testing_support::ItemsXml;
using testing_support::PlantsXml;
using testing_support::PowerXml;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

constexpr char kPlants[] = "Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml";
constexpr char kPower[] = "Mods\\Core\\Defs\\ThingDefs_Buildings\\Buildings_Power.xml";
constexpr char kItems[] = "Mods\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff.xml";
constexpr int kPotatoButton = 1001;
constexpr int kPotatoLabel = 1012;

// Quillet.exe is staged beside the driver (scripts/wine-run).
fs::path QuilletExe() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  return fs::path(self).parent_path() / L"Quillet.exe";
}

class WindowsPaths : public testing::Test {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    root_ = QuilletExe().parent_path() / L"e2e-cases" / (std::string("win-") + test->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  void WriteNormalGame() const {
    WriteFileBytes(root_ / kPlants, PlantsXml());
    WriteFileBytes(root_ / kPower, PowerXml());
    WriteFileBytes(root_ / kItems, ItemsXml());
  }
  fs::path root_;
};

TEST_F(WindowsPaths, APressWaitingForAnotherWriterKeepsTheDialogAnsweringAndTakesNoInput) {
  WriteNormalGame();
  QuilletProcess quillet(QuilletExe(), root_);
  ASSERT_TRUE(quillet.started());
  HWND dialog = quillet.WaitForDialog();
  ASSERT_NE(dialog, nullptr);
  FileServices& services = SystemFileServices();
  OsHandle lock = kNoHandle;
  ASSERT_EQ(services.LockWriter((root_ / kPlants).u16string(), 0, &lock), LockStatus::Held);
  quillet.Click(kPotatoButton);
  // The press is waiting for us once the dialog stops taking input.
  EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(dialog) == FALSE; }))
      << "the dialog takes input while its press waits";
  for (int i = 0; i < 4; ++i) {
    // Within a second, as Windows asks of a window before it shows it as not responding.
    EXPECT_TRUE(quillet.TakesMessagesWithin(std::chrono::seconds(1)))
        << "the dialog did not answer within 1 s during the wait";
    Sleep(200);
  }
  EXPECT_EQ(ReadFileBytes(root_ / kPlants), PlantsXml());
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, kPotatoButton)) != FALSE);
  services.UnlockWriter(lock);
  EXPECT_TRUE(quillet.WaitForText(kPotatoLabel, "得钢铁"));
  EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(dialog) != FALSE; }));
  EXPECT_EQ(ReadFileBytes(root_ / kPlants), PlantsXml("RawBerries", "Steel"));
  EXPECT_FALSE(quillet.FindMessageBox().has_value());
  quillet.Click(IDCANCEL);
  EXPECT_TRUE(quillet.WaitForExit());
}

// Row 0's message comes before the dialog is ever shown: owned by that hidden dialog, it would
// have no taskbar button and could open behind other windows, leaving a process nobody sees.
TEST_F(WindowsPaths, TheStartUpMessageHasNoHiddenOwnerAndComesToTheFront) {
  QuilletProcess quillet(QuilletExe(), root_);  // an empty folder: not the game's
  ASSERT_TRUE(quillet.started());
  const auto box = quillet.WaitForMessageBox();
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(GetWindow(box->window, GW_OWNER), nullptr);
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == box->window; }))
      << "the message is not in front";
  EXPECT_EQ(quillet.dialog(), nullptr);
  EXPECT_TRUE(quillet.Answer(*box));
  EXPECT_TRUE(quillet.WaitForExit());
}

}  // namespace
}  // namespace e2e
