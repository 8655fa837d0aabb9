// End-to-end tests of the real Quillet.exe: what a player meets in the dialog and in the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "os/file_services.h"
#include "tests/e2e/dialog_driver.h"
#include "tests/support/game_folder.h"
#include "tests/support/game_versions.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using testing_support::ItemsXml;
using testing_support::PlantsXml;
using testing_support::PowerXml;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

fs::path g_quillet;     // the program under test
fs::path g_sampleGame;  // the project's sample game folder, staged beside the driver
fs::path g_casesRoot;   // one fresh game folder per test below it
fs::path g_standIn;     // a program that runs until it is ended, to copy as a game's program

constexpr char kPlants[] = "Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml";
constexpr char kPower[] = "Mods\\Core\\Defs\\ThingDefs_Buildings\\Buildings_Power.xml";
constexpr char kItems[] = "Mods\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff.xml";

constexpr char kNormal[] = "正常";
constexpr char kNotFound[] = "未找到";
constexpr char kFileMissing[] = "找不到文件,请把修改器放在游戏程序所在目录下";
constexpr char kCannotOpen[] = "文件无法打开";
constexpr char kMissingFileLabel[] = "缺少文件";
constexpr char kUnopenableLabel[] = "无法打开";
constexpr char kNoValue[] = "文件中找不到要修改的数值";
constexpr char kGameRunning[] = "游戏正在运行：游戏下次启动时才会读取这项改动。";

struct Row {
  int button;
  int label;
  const char* caption;
  const char* modifiedText;
  const char* file;
  std::string_view anchor;
  std::string_view openTag;
  std::string_view closeTag;
  const char* normalValue;
  const char* modifiedValue;
};

const std::array<Row, 5> kRows = {{
    {1000, 1011, "种草莓", "得鸡肉", kPlants, "<defName>PlantStrawberry</defName>",
     "<harvestedThingDef>", "</harvestedThingDef>", "RawBerries", "Chicken_Meat"},
    {1001, 1012, "种土豆", "得钢铁", kPlants, "<defName>PlantPotato</defName>",
     "<harvestedThingDef>", "</harvestedThingDef>", "RawPotatoes", "Steel"},
    {1002, 1013, "火电耗木材", "1/10", kPower, "<defName>FueledGenerator</defName>",
     "<fuelConsumptionRate>", "</fuelConsumptionRate>", "22.0", "2.2"},
    {1003, 1014, "火电产电量", "100倍", kPower, "<defName>FueledGenerator</defName>",
     "<basePowerConsumption>", "</basePowerConsumption>", "-1000", "-100000"},
    {1004, 1015, "钢铁可燃性", "不可燃", kItems, "<defName>Steel</defName>", "<Flammability>",
     "</Flammability>", "0.2", "0.0"},
}};

// The five values of a synthetic game, in row order.
using Values = std::array<std::string, 5>;
Values NormalValues() {
  Values v;
  for (std::size_t i = 0; i < kRows.size(); ++i) v[i] = kRows[i].normalValue;
  return v;
}
Values ModifiedValues() {
  Values v;
  for (std::size_t i = 0; i < kRows.size(); ++i) v[i] = kRows[i].modifiedValue;
  return v;
}
Values With(Values v, int row, std::string value) {
  v[static_cast<std::size_t>(row)] = std::move(value);
  return v;
}

// The sample game's file after the row's value became `value`: its bytes from the anchor's first
// opening tag to the closing tag after it are replaced, nothing else.
std::string SplicedSample(const std::string& file, const Row& row, std::string_view value) {
  const std::size_t anchor = file.find(row.anchor);
  const std::size_t open = file.find(row.openTag, anchor);
  const std::size_t valueStart = open + row.openTag.size();
  const std::size_t close = file.find(row.closeTag, valueStart);
  if (anchor == std::string::npos || open == std::string::npos || close == std::string::npos) {
    ADD_FAILURE() << "the sample game has no value for " << row.caption;
    return file;
  }
  return file.substr(0, valueStart) + std::string(value) + file.substr(close);
}

// Every file below a folder, with its bytes: shows a changed byte and a file left behind alike.
// A file that another program holds cannot be read; it counts as present.
using Snapshot = std::map<std::string, std::string>;

Snapshot SnapshotOf(const fs::path& root) {
  Snapshot files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::string& bytes = files[Utf8(fs::relative(entry.path(), root).wstring())];
    try {
      bytes = ReadFileBytes(entry.path());
    } catch (const std::exception&) {
      bytes = "<held by another program>";
    }
  }
  return files;
}

void CopyTree(const fs::path& from, const fs::path& to) {
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else {
      WriteFileBytes(target, ReadFileBytes(entry.path()));
    }
  }
}

// A fresh game folder of the test's own.
class CaseFolder {
 public:
  CaseFolder() {
    static int counter = 0;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::to_string(++counter) + "-" + test->name();
    for (char& c : name) {
      if (c == '/') c = '-';
    }
    root_ = g_casesRoot / name;
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~CaseFolder() {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root_, ignored)) {
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    fs::remove_all(root_, ignored);
  }
  CaseFolder(const CaseFolder&) = delete;
  CaseFolder& operator=(const CaseFolder&) = delete;

  const fs::path& root() const { return root_; }
  fs::path PathOf(std::string_view file) const { return root_ / std::string(file); }
  void Write(std::string_view file, std::string_view bytes) const {
    WriteFileBytes(PathOf(file), bytes);
  }
  std::string Read(std::string_view file) const { return ReadFileBytes(PathOf(file)); }
  void Remove(std::string_view file) const { fs::remove(PathOf(file)); }

  void WriteGame(const Values& v) const {
    Write(kPlants, PlantsXml(v[0], v[1]));
    Write(kPower, PowerXml(v[2], v[3]));
    Write(kItems, ItemsXml(v[4]));
  }
  void CopySampleGame() const { CopyTree(g_sampleGame, root_); }

 private:
  fs::path root_;
};

class E2e : public testing::Test {
 protected:
  std::unique_ptr<QuilletProcess> Start(const fs::path& exe = g_quillet) {
    auto quillet = std::make_unique<QuilletProcess>(exe, folder_.root());
    EXPECT_TRUE(quillet->started()) << "CreateProcessW failed: " << quillet->startError();
    return quillet;
  }

  // Starts the program and waits for its dialog; no message box may come first.
  std::unique_ptr<QuilletProcess> StartDialog() {
    auto quillet = Start();
    if (!quillet->started()) return quillet;
    HWND dialog = quillet->WaitForDialog();
    if (auto box = quillet->FindMessageBox()) {
      ADD_FAILURE() << "unexpected message at start: " << box->text;
    } else if (!dialog) {
      ADD_FAILURE() << "no visible dialog \"Quillet1.0\""
                    << (quillet->Running() ? "" : "; the program ended with exit code ")
                    << (quillet->Running() ? "" : std::to_string(quillet->ExitCode()));
    }
    return quillet;
  }

  void ExpectGame(const Values& v) const {
    EXPECT_EQ(folder_.Read(kPlants), PlantsXml(v[0], v[1]));
    EXPECT_EQ(folder_.Read(kPower), PowerXml(v[2], v[3]));
    EXPECT_EQ(folder_.Read(kItems), ItemsXml(v[4]));
  }

  void ExpectLabels(const QuilletProcess& quillet, const std::array<std::string, 5>& labels) {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
      EXPECT_EQ(quillet.Text(kRows[i].label), labels[i]) << "label of row " << i;
    }
  }

  // A press that the program refuses: one message box, then the dialog is back, unchanged.
  void ExpectRefusedPress(QuilletProcess& quillet, int row, const std::string& message) {
    const Snapshot before = SnapshotOf(folder_.root());
    const std::string label = quillet.Text(kRows[row].label);
    quillet.Click(kRows[row].button);
    const auto box = quillet.WaitForMessageBox();
    ASSERT_TRUE(box.has_value()) << "no message after pressing row " << row;
    EXPECT_EQ(box->caption, "Quillet");
    EXPECT_EQ(box->text, message);
    std::string cut;
    EXPECT_TRUE(MessageTextWhole(box->window, &cut)) << cut;
    EXPECT_EQ(box->icon, "exclamation");
    EXPECT_FALSE(IsWindowEnabled(quillet.dialog())) << "the dialog takes input behind the message";
    EXPECT_TRUE(quillet.Answer(*box));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(quillet.dialog()) != FALSE; }));
    EXPECT_TRUE(quillet.Running());
    EXPECT_TRUE(IsWindowVisible(quillet.dialog()));
    EXPECT_FALSE(quillet.FindMessageBox().has_value());
    EXPECT_EQ(quillet.Text(kRows[row].label), label);
    EXPECT_EQ(SnapshotOf(folder_.root()), before);
  }

  // A press that flips the row: waits for the label, which is set after the file was replaced.
  void Press(QuilletProcess& quillet, int row, const std::string& expectedLabel) {
    quillet.Click(kRows[row].button);
    EXPECT_TRUE(quillet.WaitForText(kRows[row].label, expectedLabel))
        << "row " << row << " shows \"" << quillet.Text(kRows[row].label) << "\", not \""
        << expectedLabel << "\"";
    if (auto box = quillet.FindMessageBox()) ADD_FAILURE() << "unexpected message: " << box->text;
  }

  void Close(QuilletProcess& quillet) {
    quillet.Click(IDCANCEL);
    EXPECT_TRUE(quillet.WaitForExit()) << "the program did not end on 关闭程序";
  }

  CaseFolder folder_;
};

std::array<std::string, 5> AllNormal() { return {kNormal, kNormal, kNormal, kNormal, kNormal}; }

TEST_F(E2e, StartShowsCaptionsNormalStatusesAndOnlyTheRowAndCloseButtons) {
  folder_.WriteGame(NormalValues());
  const Snapshot before = SnapshotOf(folder_.root());
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  HWND dialog = quillet->dialog();

  EXPECT_EQ(WindowText(dialog), "Quillet1.0");
  ExpectLabels(*quillet, AllNormal());
  for (const Row& row : kRows) EXPECT_EQ(quillet->Text(row.button), row.caption);
  EXPECT_EQ(quillet->Text(IDCANCEL), "关闭程序");

  // The default button stays in the dialog, enabled, but nobody sees it.
  HWND ok = quillet->Control(IDOK);
  ASSERT_NE(ok, nullptr);
  EXPECT_FALSE(IsWindowVisible(ok));
  EXPECT_TRUE(IsWindowEnabled(ok));
  std::vector<int> visibleButtons;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (_wcsicmp(ClassName(child).c_str(), L"Button") == 0 && IsWindowVisible(child)) {
      visibleButtons.push_back(GetDlgCtrlID(child));
    }
  }
  EXPECT_EQ(visibleButtons, (std::vector<int>{IDCANCEL, 1000, 1001, 1002, 1003, 1004}));

  // A caption without system menu or close box, a frame the player can drag, a taskbar button.
  const LONG style = GetWindowLongW(dialog, GWL_STYLE);
  EXPECT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
  EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME), WS_CAPTION | WS_THICKFRAME);
  EXPECT_NE(GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);

  // The probes hold no file once the dialog is up.
  for (const char* file : {kPlants, kPower, kItems}) {
    EXPECT_TRUE(CanOpenExclusively(folder_.PathOf(file))) << file << " is still held";
  }

  Close(*quillet);
  EXPECT_EQ(SnapshotOf(folder_.root()), before);
}

TEST_F(E2e, StartShowsTheModifiedTexts) {
  folder_.WriteGame(ModifiedValues());
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  ExpectLabels(*quillet, {"得鸡肉", "得钢铁", "1/10", "100倍", "不可燃"});
  Close(*quillet);
  ExpectGame(ModifiedValues());
}

TEST_F(E2e, StartShowsAnyOtherValueAsReadAndAPressWritesTheNormalValue) {
  // Letter case, GBK text (the ANSI code page of a Chinese Windows), a number written another
  // way, a leading blank, and an empty value.
  const Values other = {"rawberries", "\xB8\xD6\xCC\xFA", "22", " -1000", ""};
  folder_.WriteGame(other);
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  ExpectLabels(*quillet, {"rawberries", "钢铁", "22", " -1000", ""});

  Press(*quillet, 2, kNormal);
  Press(*quillet, 4, kNormal);
  Press(*quillet, 0, kNormal);
  ExpectGame({"RawBerries", "\xB8\xD6\xCC\xFA", "22.0", " -1000", "0.2"});
  ExpectLabels(*quillet, {kNormal, "钢铁", kNormal, " -1000", kNormal});

  Press(*quillet, 0, "得鸡肉");
  Press(*quillet, 1, kNormal);
  ExpectGame({"Chicken_Meat", "RawPotatoes", "22.0", " -1000", "0.2"});
  Close(*quillet);
}

TEST_F(E2e, EveryRowRoundTripsByteForByte) {
  folder_.WriteGame(NormalValues());
  const Snapshot before = SnapshotOf(folder_.root());
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(kRows[i].caption);
    Press(*quillet, i, kRows[i].modifiedText);
    ExpectGame(With(NormalValues(), i, kRows[i].modifiedValue));
    std::array<std::string, 5> labels = AllNormal();
    labels[i] = kRows[i].modifiedText;
    ExpectLabels(*quillet, labels);

    Press(*quillet, i, kNormal);
    EXPECT_EQ(SnapshotOf(folder_.root()), before) << "not restored byte for byte, or a file left";
  }
  Close(*quillet);
}

TEST_F(E2e, EveryRowRoundTripsOnTheSampleGame) {
  ASSERT_TRUE(fs::is_directory(g_sampleGame)) << "sample game not staged: " << g_sampleGame;
  folder_.CopySampleGame();
  const Snapshot before = SnapshotOf(folder_.root());
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  ExpectLabels(*quillet, AllNormal());
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(kRows[i].caption);
    const Row& row = kRows[i];
    const std::string original = folder_.Read(row.file);
    Press(*quillet, i, row.modifiedText);
    EXPECT_EQ(folder_.Read(row.file), SplicedSample(original, row, row.modifiedValue));
    Press(*quillet, i, kNormal);
    EXPECT_EQ(SnapshotOf(folder_.root()), before);
  }
  Close(*quillet);
}

// A game folder laid out as each version lays it out, with its Version.txt: the dialog starts
// there, every row normal, and each press writes that version's values. Today's games keep their
// definitions below Data, with Mods empty beside it. The dialog follows changes there too.
class E2eVersions : public E2e, public testing::WithParamInterface<GameVersion> {};

TEST_P(E2eVersions, EveryRowShowsNormalAndRoundTrips) {
  using testing_support::DefContentOf;
  using testing_support::DefPathIn;
  using testing_support::NormalValuesOf;
  const GameVersion version = GetParam();
  testing_support::WriteVersionedGame(folder_.root(), version, NormalValuesOf(version), true);
  const Snapshot before = SnapshotOf(folder_.root());
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  ExpectLabels(*quillet, AllNormal());
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(kRows[i].caption);
    const auto id = static_cast<ToggleId>(i);
    const std::string modified(LayoutOf(id, version).modifiedValueA);
    Press(*quillet, i, kRows[i].modifiedText);
    EXPECT_EQ(
        folder_.Read(DefPathIn(version, id)),
        DefContentOf(version, id, testing_support::With(NormalValuesOf(version), id, modified)));
    Press(*quillet, i, kNormal);
    EXPECT_EQ(SnapshotOf(folder_.root()), before);
  }
  if (version == GameVersion::V1_1) {
    EXPECT_TRUE(fs::is_empty(folder_.PathOf("Mods")));
  }
  // Another program's change to the file in that version's folder shows without a press.
  const auto steel = ToggleId::SteelFlammability;
  testing_support::WriteFileBytes(
      testing_support::UnderRoot(folder_.root(), DefPathIn(version, steel)),
      DefContentOf(version, steel, testing_support::With(NormalValuesOf(version), steel, "0.0")));
  EXPECT_TRUE(quillet->WaitForText(1015, "不可燃"));
  Close(*quillet);
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, E2eVersions,
                         testing::Values(GameVersion::V0_14, GameVersion::V0_15, GameVersion::V0_16,
                                         GameVersion::V0_18, GameVersion::V1_0, GameVersion::V1_1),
                         [](const testing::TestParamInfo<GameVersion>& info) {
                           std::string name(LayoutOf(ToggleId::StrawberryHarvest, info.param).name);
                           std::replace(name.begin(), name.end(), '.', '_');
                           return "version_" + name;
                         });

TEST_F(E2e, RowsSharingAFileFlipIndependently) {
  folder_.WriteGame(NormalValues());
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  Values v = NormalValues();

  Press(*quillet, 0, "得鸡肉");
  EXPECT_EQ(quillet->Text(1012), kNormal);
  ExpectGame(v = With(v, 0, "Chicken_Meat"));
  Press(*quillet, 1, "得钢铁");
  EXPECT_EQ(quillet->Text(1011), "得鸡肉");
  ExpectGame(v = With(v, 1, "Steel"));
  Press(*quillet, 0, kNormal);
  EXPECT_EQ(quillet->Text(1012), "得钢铁");
  ExpectGame(v = With(v, 0, "RawBerries"));

  Press(*quillet, 3, "100倍");
  EXPECT_EQ(quillet->Text(1013), kNormal);
  ExpectGame(v = With(v, 3, "-100000"));
  Press(*quillet, 2, "1/10");
  EXPECT_EQ(quillet->Text(1014), "100倍");
  ExpectGame(v = With(v, 2, "2.2"));
  Press(*quillet, 3, kNormal);
  EXPECT_EQ(quillet->Text(1013), "1/10");
  ExpectGame(v = With(v, 3, "-1000"));

  ExpectLabels(*quillet, {kNormal, "得钢铁", "1/10", kNormal, kNormal});
  Close(*quillet);
  ExpectGame(v);
  EXPECT_EQ(SnapshotOf(folder_.root()).size(), 3u) << "a temporary file was left";
}

TEST_F(E2e, OtherRowsMissingOrHeldFilesAreLabelledAtStartAndReportedOnPress) {
  folder_.WriteGame(NormalValues());
  folder_.Remove(kPower);
  HeldFile items(folder_.PathOf(kItems));
  ASSERT_TRUE(items.held());
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  const std::array<std::string, 5> labels = {kNormal, kNormal, kMissingFileLabel, kMissingFileLabel,
                                             kUnopenableLabel};
  ExpectLabels(*quillet, labels);

  // A press gives the message and keeps the label.
  ExpectRefusedPress(*quillet, 2, kFileMissing);
  ExpectRefusedPress(*quillet, 3, kFileMissing);
  ExpectRefusedPress(*quillet, 4, kCannotOpen);
  ExpectLabels(*quillet, labels);

  // Once the other program lets go, which no folder watch sees, the value is shown within about a
  // second, and the same press goes through.
  items.Release();
  const auto released = std::chrono::steady_clock::now();
  EXPECT_TRUE(quillet->WaitForText(kRows[4].label, kNormal));
  EXPECT_LT(std::chrono::steady_clock::now() - released, std::chrono::milliseconds(1800));
  Press(*quillet, 4, "不可燃");
  EXPECT_EQ(folder_.Read(kItems), ItemsXml("0.0"));
  Press(*quillet, 0, "得鸡肉");
  Close(*quillet);
}

TEST_F(E2e, AFileHeldOpenByAnotherProgramRefusesThePressAndChangesNothing) {
  folder_.WriteGame(NormalValues());
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  {
    HeldFile plants(folder_.PathOf(kPlants));
    ASSERT_TRUE(plants.held());
    ExpectRefusedPress(*quillet, 1, kCannotOpen);
    ExpectRefusedPress(*quillet, 0, kCannotOpen);
  }
  Press(*quillet, 1, "得钢铁");
  ExpectGame(With(NormalValues(), 1, "Steel"));
  Close(*quillet);
}

// Another Quillet (a second window, a script) changing the same file holds its writer lock: a
// press waits for it, then acts; past the bounded wait it is refused, and the dialog is back.
TEST_F(E2e, APressWaitsForAnotherWriterOfTheFileAndIsRefusedOnlyPastTheWait) {
  folder_.WriteGame(NormalValues());
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  FileServices& services = SystemFileServices();
  const std::u16string plants = folder_.PathOf(kPlants).u16string();
  OsHandle lock = kNoHandle;
  // Not without waiting: the dialog takes the lock for a moment to read a file that changed.
  constexpr std::uint32_t kLockWaitMs = 2000;
  ASSERT_EQ(services.LockWriter(plants, kLockWaitMs, &lock), LockStatus::Held);
  quillet->Click(kRows[1].button);
  Sleep(1000);  // the press is waiting for us now
  EXPECT_EQ(folder_.Read(kPlants), PlantsXml("RawBerries", "RawPotatoes"));
  services.UnlockWriter(lock);
  EXPECT_TRUE(quillet->WaitForText(kRows[1].label, "得钢铁"));
  ExpectGame(With(NormalValues(), 1, "Steel"));
  EXPECT_FALSE(quillet->FindMessageBox().has_value());

  ASSERT_EQ(services.LockWriter(plants, kLockWaitMs, &lock), LockStatus::Held);
  ExpectRefusedPress(*quillet, 0, kCannotOpen);
  services.UnlockWriter(lock);
  Press(*quillet, 0, "得鸡肉");
  Close(*quillet);
  EXPECT_EQ(SnapshotOf(folder_.root()).size(), 3u) << "a temporary file was left";
}

TEST_F(E2e, AValueThatIsNotThereShowsNotFound) {
  std::string plants = PlantsXml();
  plants.replace(plants.find("PlantPotato"), 11, "PlantPotatoWild");
  std::string items = ItemsXml();
  items.replace(items.find("<defName>Steel<"), 15, "<defName>SteelBar<");
  folder_.Write(kPlants, plants);
  folder_.Write(kPower, "");
  folder_.Write(kItems, items);
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  ExpectLabels(*quillet, {kNormal, kNotFound, kNotFound, kNotFound, kNotFound});

  ExpectRefusedPress(*quillet, 1, kNoValue);
  ExpectRefusedPress(*quillet, 2, kNoValue);
  ExpectRefusedPress(*quillet, 4, kNoValue);
  Press(*quillet, 0, "得鸡肉");
  Close(*quillet);
}

// The display scale: the system DPI, which this driver (DPI-aware, as the program is) and the
// dialog both see. The layout is given at 96 DPI; each figure is scaled on its own.
int g_dpi = USER_DEFAULT_SCREEN_DPI;
int Scaled(int pixels) { return MulDiv(pixels, g_dpi, USER_DEFAULT_SCREEN_DPI); }
Box ScaledBox(int x, int y, int width, int height) {
  return {Scaled(x), Scaled(y), Scaled(width), Scaled(height)};
}
// The widths are measured from the language's texts: in Simplified Chinese a button of 100, a
// label of 60 at 120, the close button of 150 at 200 (at 96 DPI); the gaps between them are fixed.
DialogWidths Widths() {
  const auto dialogTemplate = ReadDialogTemplate(g_quillet, 102);
  return dialogTemplate ? MeasuredWidths(*dialogTemplate, g_dpi) : DialogWidths{};
}
int LabelX() { return Scaled(10) + Widths().buttonWidth + Scaled(10); }
int CloseX() { return LabelX() + Widths().labelWidth + Scaled(20); }
Box ButtonBox(int row) {
  return {Scaled(10), Scaled(10 + 30 * row), Widths().buttonWidth, Scaled(20)};
}
Box LabelBox(int row) { return {LabelX(), Scaled(10 + 30 * row), Widths().labelWidth, Scaled(20)}; }
Box CloseBox() { return {CloseX(), Scaled(10), Widths().closeWidth, Scaled(120)}; }
constexpr int kLayoutMargin = 10;

// Every status the language has, shown in any label, and the widest value shown as itself.
std::vector<std::string> AllStatuses() {
  std::vector<std::string> texts = {"-100000"};
  for (TextId id :
       {TextId::Normal, TextId::StrawberryModified, TextId::PotatoModified,
        TextId::GeneratorFuelModified, TextId::GeneratorPowerModified, TextId::SteelModified,
        TextId::NotFoundStatus, TextId::MissingFileStatus, TextId::UnopenableStatus}) {
    texts.push_back(TextUtf8(id));
  }
  return texts;
}

class Layout : public E2e {
 protected:
  // Where the control lies, within the rounding of one pixel of each scaled figure.
  void ExpectAt(const QuilletProcess& quillet, int id, const Box& expected) {
    const auto box = quillet.ControlBox(id);
    ASSERT_TRUE(box.has_value()) << "no control " << id;
    const auto withinOne = [](int a, int b) { return a - b <= 1 && b - a <= 1; };
    EXPECT_TRUE(withinOne(box->x, expected.x) && withinOne(box->y, expected.y) &&
                withinOne(box->width, expected.width) && withinOne(box->height, expected.height))
        << "control " << id << " at " << g_dpi << " DPI: " << *box << ", not " << expected;
  }

  void ExpectLayout(const QuilletProcess& quillet) {
    for (int i = 0; i < 5; ++i) {
      ExpectAt(quillet, kRows[i].button, ButtonBox(i));
      ExpectAt(quillet, kRows[i].label, LabelBox(i));
    }
    ExpectAt(quillet, IDCANCEL, CloseBox());
  }

  // The text in `font` lies within `area` of the control `id`.
  void ExpectFits(HFONT font, const std::string& text, int id, SIZE area) {
    const SIZE extent = TextExtent(font, Wide(text));
    EXPECT_TRUE(extent.cx <= area.cx && extent.cy <= area.cy)
        << "\"" << text << "\" needs " << extent.cx << " x " << extent.cy << " pixels; control "
        << id << " has " << area.cx << " x " << area.cy << " at " << g_dpi << " DPI";
  }
};

TEST_F(Layout, RowsAndCloseButtonAreScaledAndTheCentredDialogHoldsThem) {
  folder_.WriteGame(NormalValues());
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  HWND dialog = quillet->dialog();
  ExpectLayout(*quillet);
  // The Simplified dialog at 100 % keeps its first layout to the pixel, whatever its texts measure.
  if (UiLanguage() == Language::SimplifiedChinese && g_dpi == USER_DEFAULT_SCREEN_DPI) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(quillet->ControlBox(kRows[i].button), (Box{10, 10 + 30 * i, 100, 20}));
      EXPECT_EQ(quillet->ControlBox(kRows[i].label), (Box{120, 10 + 30 * i, 60, 20}));
    }
    EXPECT_EQ(quillet->ControlBox(IDCANCEL), (Box{200, 10, 150, 120}));
  }

  // The dialog grows from its template's size just enough to hold the layout and its margin,
  // and never shrinks below the template's size.
  const auto dialogTemplate = ReadDialogTemplate(g_quillet, 102);
  ASSERT_TRUE(dialogTemplate.has_value()) << "no dialog template 102 in Quillet.exe";
  HFONT font = CreateTemplateFont(*dialogTemplate);
  ASSERT_NE(font, nullptr);
  const SIZE alphabet = TextExtent(font, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  DeleteObject(font);
  const int baseX = (alphabet.cx / 26 + 1) / 2, baseY = alphabet.cy;
  const int templateWidth = MulDiv(dialogTemplate->width, baseX, 4);
  const int templateHeight = MulDiv(dialogTemplate->height, baseY, 8);
  const Box close = *quillet->ControlBox(IDCANCEL);
  const Box lastLabel = *quillet->ControlBox(kRows[4].label);
  const int needWidth = close.x + close.width + Scaled(kLayoutMargin);
  const int needHeight = lastLabel.y + lastLabel.height + Scaled(kLayoutMargin);
  RECT client;
  ASSERT_TRUE(GetClientRect(dialog, &client));
  EXPECT_EQ(client.right, std::max(templateWidth, needWidth))
      << "template " << templateWidth << ", layout and margin " << needWidth;
  EXPECT_EQ(client.bottom, std::max(templateHeight, needHeight))
      << "template " << templateHeight << ", layout and margin " << needHeight;

  // Centred on the work area on first show.
  RECT frame, work;
  ASSERT_TRUE(GetWindowRect(dialog, &frame));
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_NEAR((frame.left + frame.right) / 2, (work.left + work.right) / 2, 1);
  EXPECT_NEAR((frame.top + frame.bottom) / 2, (work.top + work.bottom) / 2, 1);

  // Dragging the frame wider and taller moves and resizes no control; as far as the screen lets
  // it, which the widest languages' dialog at 200 % nearly fills.
  const int wider = std::min<int>(frame.right - frame.left + Scaled(80), work.right - work.left);
  const int taller = std::min<int>(frame.bottom - frame.top + Scaled(60), work.bottom - work.top);
  SetWindowPos(dialog, nullptr, 0, 0, wider, taller, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(WaitUntil([&] {
    RECT now;
    return GetWindowRect(dialog, &now) && now.right - now.left == wider &&
           now.bottom - now.top == taller;
  }));
  ExpectLayout(*quillet);
  Close(*quillet);
}

TEST_F(Layout, EveryCaptionAndStatusFitsItsControl) {
  // The controls draw in the dialog's font, which the dialog manager makes from the template (the
  // program sets no other): made here the same way, it gives the dialog's size exactly (the test
  // above). Wine passes no font handle to another process, so WM_GETFONT cannot tell.
  const auto dialogTemplate = ReadDialogTemplate(g_quillet, 102);
  ASSERT_TRUE(dialogTemplate.has_value()) << "no dialog template 102 in Quillet.exe";
  HFONT font = CreateTemplateFont(*dialogTemplate);
  ASSERT_NE(font, nullptr);
  // The language's widest status shown in a label: the potato's value is that text.
  const std::string widest = TextUtf8(WidestStatus(font));
  const auto widestValue = InAnsiCodePage(widest);
  ASSERT_TRUE(widestValue.has_value())
      << "\"" << widest << "\" is not in the code page " << GetACP();

  folder_.WriteGame({"Chicken_Meat", *widestValue, "-100000", "-100000", "0.0"});
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  ExpectLabels(*quillet,
               {TextUtf8(TextId::StrawberryModified), widest, "-100000",
                TextUtf8(TextId::GeneratorPowerModified), TextUtf8(TextId::SteelModified)});
  // The captions measured below are the language's.
  EXPECT_EQ(quillet->Text(IDCANCEL), TextUtf8(TextId::CloseCaption));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(quillet->Text(kRows[i].button), TextUtf8(static_cast<TextId>(i)));
  }

  const auto clientOf = [&](int id) {
    RECT rect{};
    GetClientRect(quillet->Control(id), &rect);
    return SIZE{rect.right, rect.bottom};
  };
  // A push button draws its caption inside its raised edge.
  const SIZE edge = {GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE)};
  std::vector<int> buttons = {IDCANCEL};
  for (const Row& row : kRows) buttons.push_back(row.button);
  for (int id : buttons) {
    const SIZE client = clientOf(id);
    ExpectFits(font, quillet->Text(id), id, {client.cx - 2 * edge.cx, client.cy - 2 * edge.cy});
  }
  for (const Row& row : kRows) {
    ExpectFits(font, quillet->Text(row.label), row.label, clientOf(row.label));
    for (const std::string& text : AllStatuses()) {
      ExpectFits(font, text, row.label, clientOf(row.label));
    }
  }
  DeleteObject(font);

  // A message at this scale: a press on a row whose file has gone.
  folder_.Remove(kPower);
  ASSERT_TRUE(quillet->WaitForText(kRows[2].label, TextUtf8(TextId::MissingFileStatus)));
  quillet->Click(kRows[2].button);
  const auto box = quillet->WaitForMessageBox();
  ASSERT_TRUE(box.has_value()) << "no message after a press on a missing file";
  EXPECT_EQ(box->text, TextUtf8(TextId::FileMissingMessage));
  std::string cut;
  EXPECT_TRUE(MessageTextWhole(box->window, &cut)) << cut << " at " << g_dpi << " DPI";
  EXPECT_TRUE(quillet->Answer(*box));
  Close(*quillet);
}

// A value wider than its label: the label shows its start and an ellipsis on its button's line
// (the control centres it), and a tooltip the whole value; a label with room shows no tooltip.
// commctrl.h's, which the driver needs no more of.
constexpr wchar_t kTooltipClass[] = L"tooltips_class32";
constexpr UINT kTooltipGetToolCount = WM_USER + 13;

// A window procedure's calling convention, which a lambda's does not have on 32-bit Windows.
BOOL CALLBACK FindTooltip(HWND window, LPARAM found) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (std::wstring(name) != kTooltipClass) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

TEST_F(Layout, AValueWiderThanItsLabelShowsItsStartAndAllOfItInATooltip) {
  const std::string wide = "Chicken_Meat_Chicken_Meat_Chicken_Meat&Steel";
  folder_.WriteGame({"RawBerries", wide, "22.0", "-1000", "0.2"});
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  ASSERT_TRUE(quillet->WaitForText(kRows[1].label, wide));
  for (const Row& row : kRows) {
    const LONG_PTR style = GetWindowLongPtrW(quillet->Control(row.label), GWL_STYLE);
    EXPECT_EQ(style & (SS_CENTERIMAGE | SS_NOPREFIX), SS_CENTERIMAGE | SS_NOPREFIX) << row.label;
    EXPECT_EQ(style & SS_ELLIPSISMASK, SS_ENDELLIPSIS) << row.label;
  }
  // The dialog's tooltip, a tool for each label.
  HWND tooltip = nullptr;
  EnumThreadWindows(GetWindowThreadProcessId(quillet->dialog(), nullptr), FindTooltip,
                    reinterpret_cast<LPARAM>(&tooltip));
  ASSERT_NE(tooltip, nullptr) << "no tooltip";
  EXPECT_EQ(SendMessageW(tooltip, kTooltipGetToolCount, 0, 0), 5);
  // Hovering the cut label shows the whole value; hovering a label with room shows none.
  const auto hover = [&](int id) {
    RECT rect{};
    GetWindowRect(quillet->Control(id), &rect);
    // Moves as a player's mouse makes them: the tooltip follows the label's mouse messages.
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    for (int dx = 4; dx <= 8; dx += 2) {
      INPUT input{};
      input.type = INPUT_MOUSE;
      input.mi.dx = MulDiv(rect.left + dx, 65535, width - 1);
      input.mi.dy = MulDiv((rect.top + rect.bottom) / 2, 65535, height - 1);
      input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
      SendInput(1, &input, sizeof(input));
      Sleep(50);
    }
  };
  // The tip's text, by the message (GetWindowText reads another process's window title only).
  const auto tipText = [&] {
    wchar_t text[256] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(tooltip, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        1000, &copied);
    return Utf8(text);
  };
  hover(kRows[1].label);
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(tooltip) && tipText() == wide; }))
      << "tooltip \"" << tipText() << "\", visible " << IsWindowVisible(tooltip);
  hover(kRows[0].label);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(tooltip); }))
      << "tooltip \"" << tipText() << "\" over a label with room";
  Close(*quillet);
}

// The dialog in the language of the user interface (the runs under other locales choose it):
// every caption and status, a message, and presses.
using InLanguage = E2e;

TEST_F(InLanguage, CaptionsStatusesAMessageAndPresses) {
  folder_.WriteGame({"Chicken_Meat", "RawPotatoes", "22.0", "-1000", "0.0"});
  folder_.Write(kPower, "");
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  EXPECT_EQ(WindowText(quillet->dialog()), "Quillet1.0");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(quillet->Text(kRows[i].button), TextUtf8(static_cast<TextId>(i))) << "row " << i;
  }
  EXPECT_EQ(quillet->Text(IDCANCEL), TextUtf8(TextId::CloseCaption));
  const std::string notFound = TextUtf8(TextId::NotFoundStatus);
  ExpectLabels(*quillet, {TextUtf8(TextId::StrawberryModified), TextUtf8(TextId::Normal), notFound,
                          notFound, TextUtf8(TextId::SteelModified)});

  Press(*quillet, 1, TextUtf8(TextId::PotatoModified));
  Press(*quillet, 0, TextUtf8(TextId::Normal));
  ExpectRefusedPress(*quillet, 2, TextUtf8(TextId::ValueNotFoundMessage));
  Close(*quillet);
  EXPECT_EQ(folder_.Read(kPlants), PlantsXml("RawBerries", "Steel"));
}

// Every text is drawn with its own glyphs, none as a font's missing-glyph box: in the dialog's
// font, through the fonts the system links to it where it lacks the script (Hangul, Kana and
// Kanji on a Windows of another language), and the messages in the message boxes' font.
TEST_F(InLanguage, EveryTextIsDrawnWithItsGlyphs) {
  const auto dialogTemplate = ReadDialogTemplate(g_quillet, 102);
  ASSERT_TRUE(dialogTemplate.has_value()) << "no dialog template 102 in Quillet.exe";
  HFONT font = CreateTemplateFont(*dialogTemplate);
  HFONT messageFont = CreateMessageFont();
  ASSERT_NE(font, nullptr);
  ASSERT_NE(messageFont, nullptr);
  const auto inDialog = [](TextId id) {
    return static_cast<int>(id) < kToggleCaptionCount || id == TextId::CloseCaption ||
           std::find(kStatusTexts.begin(), kStatusTexts.end(), id) != kStatusTexts.end();
  };
  for (int i = 0; i < kTextIdCount; ++i) {
    const auto id = static_cast<TextId>(i);
    // What each row changes is the command line's alone.
    if (id >= TextId::StrawberryWhat && id <= TextId::SteelWhat) continue;
    const std::wstring missing =
        MissingGlyphs(inDialog(id) ? font : messageFont, Wide(TextUtf8(id)));
    EXPECT_TRUE(missing.empty()) << "text " << i << " \"" << TextUtf8(id) << "\" draws "
                                 << Utf8(missing) << " as boxes";
  }
  DeleteObject(font);
  DeleteObject(messageFont);
}

TEST_F(InLanguage, StartOutsideTheGameFolderSaysWhereToPutTheProgram) {
  auto quillet = Start();
  ASSERT_TRUE(quillet->started());
  const Ending ending = quillet->AnswerUntilExit();
  EXPECT_TRUE(ending.exited);
  EXPECT_FALSE(ending.dialogShown);
  ASSERT_EQ(ending.messages.size(), 1u);
  EXPECT_EQ(ending.messages[0].caption, "Quillet");
  EXPECT_EQ(ending.messages[0].text, TextUtf8(TextId::FileMissingMessage));
}

// Ways the start-up check refuses to open the dialog: one message, then the program ends.
struct Refusal {
  const char* name;
  const char* message;
  void (*prepare)(const CaseFolder&);
  bool holdRow0File = false;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class StartRefused : public E2e, public testing::WithParamInterface<Refusal> {};

TEST_P(StartRefused, OneMessageAndTheProgramEndsWithoutShowingTheDialog) {
  GetParam().prepare(folder_);
  if (HasFatalFailure()) return;
  const Snapshot before = SnapshotOf(folder_.root());
  std::unique_ptr<HeldFile> held;
  if (GetParam().holdRow0File) {
    held = std::make_unique<HeldFile>(folder_.PathOf(kPlants));
    ASSERT_TRUE(held->held());
  }
  auto quillet = Start();
  ASSERT_TRUE(quillet->started());
  const Ending ending = quillet->AnswerUntilExit();
  EXPECT_TRUE(ending.exited) << "the program did not end";
  EXPECT_FALSE(ending.dialogShown) << "the dialog was shown";
  ASSERT_EQ(ending.messages.size(), 1u);
  EXPECT_EQ(ending.messages[0].caption, "Quillet");
  EXPECT_EQ(ending.messages[0].text, GetParam().message);
  EXPECT_EQ(ending.messages[0].icon, "exclamation");
  held.reset();
  EXPECT_EQ(SnapshotOf(folder_.root()), before);
}

INSTANTIATE_TEST_SUITE_P(
    E2e, StartRefused,
    testing::Values(Refusal{"Row0FileMissing", kFileMissing,
                            [](const CaseFolder& f) {
                              f.WriteGame(NormalValues());
                              f.Remove(kPlants);
                            }},
                    Refusal{"OutsideTheGameFolder", kFileMissing, [](const CaseFolder&) {}},
                    Refusal{"Row0FileReadOnly", kCannotOpen,
                            [](const CaseFolder& f) {
                              f.WriteGame(NormalValues());
                              ASSERT_TRUE(SetFileAttributesW(f.PathOf(kPlants).c_str(),
                                                             FILE_ATTRIBUTE_READONLY));
                              ASSERT_FALSE(CanOpenExclusively(f.PathOf(kPlants)))
                                  << "a read-only file opens for writing: is Wine running as root?";
                            }},
                    Refusal{"Row0FileHeldByAnotherProgram", kCannotOpen,
                            [](const CaseFolder& f) { f.WriteGame(NormalValues()); }, true},
                    Refusal{"Row0PathIsAFolder", kCannotOpen,
                            [](const CaseFolder& f) {
                              f.WriteGame(NormalValues());
                              f.Remove(kPlants);
                              fs::create_directory(f.PathOf(kPlants));
                            }}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Every way a player closes the dialog ends the program and writes nothing.
struct WayToClose {
  const char* name;
  void (*close)(QuilletProcess&);
};

void PrintTo(const WayToClose& way, std::ostream* out) { *out << way.name; }

class Closing : public E2e, public testing::WithParamInterface<WayToClose> {};

TEST_P(Closing, EndsTheProgramAndChangesNothing) {
  folder_.WriteGame(With(NormalValues(), 3, "-100000"));
  const Snapshot before = SnapshotOf(folder_.root());
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  GetParam().close(*quillet);
  EXPECT_TRUE(quillet->WaitForExit()) << "still running after " << GetParam().name;
  EXPECT_EQ(SnapshotOf(folder_.root()), before);
}

INSTANTIATE_TEST_SUITE_P(
    E2e, Closing,
    testing::Values(WayToClose{"CloseButton", [](QuilletProcess& q) { q.Click(IDCANCEL); }},
                    WayToClose{"EscKey", [](QuilletProcess& q) { q.PressKey(VK_ESCAPE); }},
                    WayToClose{"EnterKey", [](QuilletProcess& q) { q.PressKey(VK_RETURN); }},
                    // The hidden default button's command, as Enter gives it where no push
                    // button has the focus.
                    WayToClose{"HiddenOkCommand", [](QuilletProcess& q) { q.PostCommand(IDOK); }}),
    [](const testing::TestParamInfo<WayToClose>& info) { return std::string(info.param.name); });

// A player may rename the program; its messages then carry the new name.
struct Rename {
  const char* name;
  const char* file;
  const char* caption;
};

void PrintTo(const Rename& rename, std::ostream* out) { *out << rename.file; }

class Renamed : public E2e, public testing::WithParamInterface<Rename> {};

TEST_P(Renamed, MessageBoxCaptionIsTheFileNameWithoutExtension) {
  const fs::path copy = folder_.root() / Wide(GetParam().file);
  ASSERT_TRUE(CopyFileW(g_quillet.c_str(), copy.c_str(), TRUE));
  auto quillet = Start(copy);
  ASSERT_TRUE(quillet->started());
  const Ending ending = quillet->AnswerUntilExit();
  EXPECT_TRUE(ending.exited);
  ASSERT_EQ(ending.messages.size(), 1u);
  EXPECT_EQ(ending.messages[0].caption, GetParam().caption);
  EXPECT_EQ(ending.messages[0].text, kFileMissing);
}

INSTANTIATE_TEST_SUITE_P(E2e, Renamed,
                         testing::Values(Rename{"Ascii", "Trainer.exe", "Trainer"},
                                         Rename{"Chinese", "修改器.exe", "修改器"},
                                         Rename{"DotsInName", "Quillet.v2.exe", "Quillet.v2"}),
                         [](const testing::TestParamInfo<Rename>& info) {
                           return std::string(info.param.name);
                         });

// In a game folder that holds DLLs of system names (a mod loader's, say), under Wine's default
// load order, the program starts and does its work.
TEST_F(E2e, WorksBesidePlantedDlls) {
  const fs::path planted = g_quillet.parent_path() / L"planted";
  ASSERT_TRUE(fs::is_directory(planted)) << "planted DLLs not staged: " << Utf8(planted.wstring());
  folder_.CopySampleGame();
  const fs::path copy = folder_.root() / L"Quillet.exe";
  ASSERT_TRUE(CopyFileW(g_quillet.c_str(), copy.c_str(), TRUE));
  for (const auto& dll : fs::directory_iterator(planted)) {
    ASSERT_TRUE(
        CopyFileW(dll.path().c_str(), (folder_.root() / dll.path().filename()).c_str(), TRUE));
  }
  auto quillet = Start(copy);
  ASSERT_TRUE(quillet->started());
  ASSERT_NE(quillet->WaitForDialog(), nullptr) << "no dialog beside the planted DLLs";
  ExpectLabels(*quillet, AllNormal());
  Press(*quillet, 1, kRows[1].modifiedText);
  Press(*quillet, 1, kNormal);
  Close(*quillet);
}

// A game's program running from a folder: the stand-in copied there under the game's name.
class RunningGame {
 public:
  RunningGame(const fs::path& program, const fs::path& folder) {
    if (!fs::exists(program)) CopyFileW(g_standIn.c_str(), program.c_str(), TRUE);
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &process)) {
      ADD_FAILURE() << "cannot start " << Utf8(program.wstring()) << ": " << GetLastError();
      return;
    }
    CloseHandle(process.hThread);
    process_ = process.hProcess;
    // Running once its image is known, by the query Quillet makes.
    EXPECT_TRUE(WaitUntil([&] {
      wchar_t image[MAX_PATH];
      DWORD length = MAX_PATH;
      return QueryFullProcessImageNameW(process_, 0, image, &length) != FALSE;
    }));
  }
  ~RunningGame() { Stop(); }
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;

  void Stop() {
    if (process_ == nullptr) return;
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 10000);
    CloseHandle(process_);
    process_ = nullptr;
  }

 private:
  HANDLE process_ = nullptr;
};

class GameRunning : public E2e {
 protected:
  // A press that shows no message. Its row's label changes before any message would come, so a
  // second press follows, on `then`: the dialog takes it only once the first is over, its
  // messages included, and while a message is up that label would not change. The second press
  // also asks whether the game runs after its label is set: only once it has ended may the game
  // start, or its message would be the second press's.
  void PressWithoutMessage(QuilletProcess& quillet, int row, int then = 4) {
    const std::string label = Flipped(quillet, row);
    const std::string settle = Flipped(quillet, then);
    quillet.Click(kRows[row].button);
    quillet.Click(kRows[then].button);
    EXPECT_TRUE(quillet.WaitForText(kRows[row].label, label)) << "row " << row;
    EXPECT_TRUE(quillet.WaitForText(kRows[then].label, settle))
        << "the second press was not taken: a message came after the first";
    EXPECT_TRUE(quillet.TakesMessagesWithin()) << "the second press did not end";
    if (auto box = quillet.FindMessageBox()) {
      ADD_FAILURE() << "unexpected message: " << box->text;
      quillet.Answer(*box);
    }
  }

  // A press after which the message says that the game reads the change at its next start.
  void PressWithMessage(QuilletProcess& quillet, int row) {
    const std::string label = Flipped(quillet, row);
    quillet.Click(kRows[row].button);
    const auto box = quillet.WaitForMessageBox();
    ASSERT_TRUE(box.has_value()) << "no message after pressing row " << row;
    EXPECT_EQ(box->caption, "Quillet");
    EXPECT_EQ(box->text, kGameRunning);
    EXPECT_EQ(box->icon, "asterisk");
    // The label tells the file's value as it is now.
    EXPECT_EQ(quillet.Text(kRows[row].label), label);
    EXPECT_TRUE(quillet.Answer(*box));
    EXPECT_FALSE(quillet.FindMessageBox().has_value());
  }

  static std::string Flipped(const QuilletProcess& quillet, int row) {
    return quillet.Text(kRows[row].label) == kNormal ? kRows[row].modifiedText : kNormal;
  }
};

TEST_F(GameRunning, OneMessageInEachRunOfTheGame) {
  folder_.CopySampleGame();
  const fs::path program = folder_.root() / L"TheGame.exe";
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  PressWithoutMessage(*quillet, 1);

  auto game = std::make_unique<RunningGame>(program, folder_.root());
  PressWithMessage(*quillet, 1);
  PressWithoutMessage(*quillet, 1);
  PressWithoutMessage(*quillet, 2);

  // The run ends at a press that finds no game; the next run is told again.
  game.reset();
  PressWithoutMessage(*quillet, 0);
  game = std::make_unique<RunningGame>(program, folder_.root());
  PressWithMessage(*quillet, 0);
  PressWithoutMessage(*quillet, 3);
  Close(*quillet);
}

// The message in the program's language (the English and Traditional runs take InLanguage.*).
TEST_F(InLanguage, TheGameRunningMessage) {
  folder_.WriteGame(NormalValues());
  const RunningGame game(folder_.root() / L"TheGame.exe", folder_.root());
  auto quillet = StartDialog();
  ASSERT_NE(quillet->dialog(), nullptr);
  quillet->Click(kRows[1].button);
  const auto box = quillet->WaitForMessageBox();
  ASSERT_TRUE(box.has_value()) << "no message after a press while the game runs";
  EXPECT_EQ(box->text, TextUtf8(TextId::GameRunningMessage));
  EXPECT_EQ(box->icon, "asterisk");
  EXPECT_EQ(quillet->Text(kRows[1].label), TextUtf8(TextId::PotatoModified));
  EXPECT_TRUE(quillet->Answer(*box));
  Close(*quillet);
}

// Quillet's own programs beside it are no game: another of its builds, and a renamed copy, known
// by its version block.
TEST_F(GameRunning, QuilletProgramsAtTheRootAreNoGame) {
  folder_.CopySampleGame();
  for (const wchar_t* name : {L"Quillet.exe", L"Quillet-x64.exe", L"Helper.exe"}) {
    ASSERT_TRUE(CopyFileW(g_quillet.c_str(), (folder_.root() / name).c_str(), TRUE));
  }
  auto other = Start(folder_.root() / L"Quillet-x64.exe");
  ASSERT_NE(other->WaitForDialog(), nullptr);
  auto renamed = Start(folder_.root() / L"Helper.exe");
  ASSERT_NE(renamed->WaitForDialog(), nullptr);
  auto quillet = Start(folder_.root() / L"Quillet.exe");
  ASSERT_NE(quillet->WaitForDialog(), nullptr);
  PressWithoutMessage(*quillet, 1);
  // Other rows: each dialog reads again what the other writes.
  PressWithoutMessage(*other, 2, 3);
  // The game among them is found all the same.
  const RunningGame game(folder_.root() / L"TheGame.exe", folder_.root());
  PressWithMessage(*quillet, 0);
  Close(*quillet);
  Close(*other);
  Close(*renamed);
}

}  // namespace
}  // namespace e2e

// Quillet.exe and the sample game are staged beside the driver (scripts/wine-run).
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Without this, Windows would show this driver the dialog's pixels rescaled to 96 DPI.
  SetProcessDPIAware();
  HDC screen = GetDC(nullptr);
  e2e::g_dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  std::printf("e2e: the display is at %d DPI\n", e2e::g_dpi);
  // The DPI runs (scripts/wine-run with QUILLET_WINE_DPI) would test nothing new at another DPI.
  wchar_t asked[16];
  if (GetEnvironmentVariableW(L"QUILLET_WINE_DPI", asked, 16) != 0 && _wtoi(asked) != e2e::g_dpi) {
    std::fprintf(stderr, "e2e: the display is at %d DPI, not at the %ls DPI asked for\n",
                 e2e::g_dpi, asked);
    return 1;
  }
  wchar_t display[256];
  if (GetEnvironmentVariableW(L"DISPLAY", display, 256) == 0) {
    std::fprintf(stderr,
                 "e2e: no X display (DISPLAY is not set); the dialog tests cannot run. "
                 "scripts/test starts a private Xvfb for them.\n");
    return 1;
  }
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const auto here = std::filesystem::path(self).parent_path();
  e2e::g_quillet = here / L"Quillet.exe";
  e2e::g_sampleGame = here / L"game";
  e2e::g_casesRoot = here / L"e2e-cases";
  e2e::g_standIn = here / L"game_stand_in.exe";
  if (!std::filesystem::exists(e2e::g_quillet)) {
    std::fprintf(stderr, "e2e: %s not found beside the driver\n",
                 e2e::Utf8(e2e::g_quillet.wstring()).c_str());
    return 1;
  }
  std::filesystem::create_directories(e2e::g_casesRoot);
  if (!e2e::ChooseDriverLanguage()) return 1;
  const int status = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(e2e::g_casesRoot, ignored);
  return status;
}
