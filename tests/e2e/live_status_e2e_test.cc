// The dialog's labels follow what other programs do to the definitions files while it is open:
// the command line, a second Quillet window, a plain write, a deletion.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "os/file_services.h"
#include "patch/toggle_action.h"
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

// What the dialog promises: another program's change is on screen within this.
constexpr std::chrono::milliseconds kShownWithin{2000};

constexpr char kPlants[] = "Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml";
constexpr char kPower[] = "Mods\\Core\\Defs\\ThingDefs_Buildings\\Buildings_Power.xml";
constexpr char kItems[] = "Mods\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff.xml";
constexpr char kItemsNeighbour[] = "Mods\\Core\\Defs\\ThingDefs_Items\\Notes.txt";
constexpr char kNormal[] = "正常";
constexpr char kMissingFile[] = "缺少文件";
constexpr char kUnopenable[] = "无法打开";
constexpr int kButton[] = {1000, 1001, 1002, 1003, 1004};
constexpr int kLabel[] = {1011, 1012, 1013, 1014, 1015};

using Labels = std::array<std::string, 5>;

fs::path Beside(const wchar_t* name) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  return fs::path(self).parent_path() / name;
}

// Another program's file operation, done as an editor would save: the dialog holds a file for a
// moment when it reads it, and an open that meets it then fails, so the program tries again.
template <typename Operation>
void Retrying(Operation operation) {
  for (int attempt = 1;; ++attempt) {
    try {
      operation();
      return;
    } catch (const std::exception&) {
      if (attempt == 100) throw;
    }
    Sleep(10);
  }
}

class LiveStatus : public testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    root_ = Beside(L"live-cases") / std::to_string(++counter);
    fs::remove_all(root_);
    fs::create_directories(root_);
    WriteGame("RawBerries", "RawPotatoes", "22.0", "-1000", "0.2");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root_.parent_path(), ignored);
  }

  fs::path PathOf(const char* file) const { return root_ / file; }
  void Write(const char* file, const std::string& bytes) const {
    Retrying([&] { WriteFileBytes(PathOf(file), bytes); });
  }
  std::string Read(const char* file) const {
    std::string bytes;
    Retrying([&] { bytes = ReadFileBytes(PathOf(file)); });
    return bytes;
  }
  void Remove(const char* file) const {
    Retrying([&] { fs::remove(PathOf(file)); });
  }
  void WriteGame(const char* strawberry, const char* potato, const char* fuel, const char* power,
                 const char* steel) const {
    Write(kPlants, PlantsXml(strawberry, potato));
    Write(kPower, PowerXml(fuel, power));
    Write(kItems, ItemsXml(steel));
  }

  std::unique_ptr<QuilletProcess> OpenDialog() {
    auto quillet = std::make_unique<QuilletProcess>(Beside(L"Quillet.exe"), root_);
    EXPECT_TRUE(quillet->started()) << "CreateProcessW failed: " << quillet->startError();
    if (quillet->started() && quillet->WaitForDialog() == nullptr) {
      ADD_FAILURE() << "no dialog";
    }
    return quillet;
  }

  // Runs quillet-cli.exe in the game folder to its end; gives its exit code.
  DWORD RunCommandLine(const std::wstring& arguments) const {
    const fs::path cli = Beside(L"quillet-cli.exe");
    std::wstring command = L"\"" + cli.wstring() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(cli.c_str(), command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, root_.c_str(), &startup, &process)) {
      ADD_FAILURE() << "cannot start quillet-cli.exe: " << GetLastError();
      return 1;
    }
    DWORD code = 1;
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) {
      GetExitCodeProcess(process.hProcess, &code);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
  }

  static Labels LabelsOf(const QuilletProcess& quillet) {
    Labels labels;
    for (int i = 0; i < 5; ++i) labels[i] = quillet.Text(kLabel[i]);
    return labels;
  }

  // The labels become `expected` within the promised time, and no message box comes up.
  static void ExpectShown(const QuilletProcess& quillet, const Labels& expected) {
    const bool shown = WaitUntil([&] { return LabelsOf(quillet) == expected; }, kShownWithin);
    const Labels seen = LabelsOf(quillet);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(seen[i], expected[i]) << "row " << i << (shown ? "" : ", after 2 s");
    }
    if (auto box = quillet.FindMessageBox()) ADD_FAILURE() << "a message: " << box->text;
  }

  // The labels stay `expected` for `ms`, looked at every few milliseconds.
  static void ExpectSteady(const QuilletProcess& quillet, const Labels& expected, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      const Labels seen = LabelsOf(quillet);
      if (seen != expected) {
        for (int i = 0; i < 5; ++i) EXPECT_EQ(seen[i], expected[i]) << "row " << i;
        return;
      }
      Sleep(5);
    }
  }

  static void ExpectClosesPromptly(QuilletProcess& quillet) {
    quillet.Click(IDCANCEL);
    EXPECT_TRUE(WaitUntil([&] { return !quillet.Running(); }, std::chrono::milliseconds(10000)))
        << "still running 10 s after 关闭程序";
    EXPECT_EQ(quillet.ExitCode(), 0u);
  }

  fs::path root_;
};

// Without Version.txt, a plants file that cannot be read tells steel no era: steel's label keeps
// its value, a press that would write by era is refused with its message and writes nothing, and
// the dialog asks again about once a second, as for a file it cannot open, not in a storm. A
// folder in the plants file's place is what cannot be read here: Wine keeps no access lists, and
// the tests run as a user whom no permission refuses.
TEST_F(LiveStatus, APlantsFileThatCannotBeReadKeepsSteelsLabelAndRefusesWhatWritesByEra) {
  Write(kItems, ItemsXml("0.0"));
  auto quillet = OpenDialog();
  ASSERT_TRUE(quillet->dialog());
  ExpectShown(*quillet, {kNormal, kNormal, kNormal, kNormal, "不可燃"});

  Remove(kPlants);
  Retrying([&] { fs::create_directory(PathOf(kPlants)); });
  // Another program rewrites steel's file as it was: steel's row is read again.
  Write(kItems, ItemsXml("0.0"));
  ExpectShown(*quillet, {kUnopenable, kUnopenable, kNormal, kNormal, "不可燃"});
  constexpr UINT kRefreshCount = WM_APP + 2;
  const LRESULT before = SendMessageW(quillet->dialog(), kRefreshCount, 0, 0);
  ExpectSteady(*quillet, {kUnopenable, kUnopenable, kNormal, kNormal, "不可燃"}, 3000);
  const LRESULT after = SendMessageW(quillet->dialog(), kRefreshCount, 0, 0);
  // About one a second: a read again every 100 ms would be some 30.
  EXPECT_LE(after - before, 10) << "refreshes in 3 s";
  EXPECT_GE(after - before, 1) << "the rows that cannot be read are asked again";

  quillet->Click(kButton[4]);
  const auto box = quillet->WaitForMessageBox();
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->text, TextUtf8(TextId::UnknownVersionMessage));
  EXPECT_TRUE(quillet->Answer(*box));
  EXPECT_EQ(quillet->Text(kLabel[4]), "不可燃");
  EXPECT_EQ(Read(kItems), ItemsXml("0.0"));
  ExpectClosesPromptly(*quillet);
}

TEST_F(LiveStatus, TheCommandLineTogglesRowsOfEachFileAndTheDialogShowsThem) {
  auto quillet = OpenDialog();
  ASSERT_TRUE(quillet->dialog());
  GUITHREADINFO before{};
  before.cbSize = sizeof(before);
  const DWORD thread = GetWindowThreadProcessId(quillet->dialog(), nullptr);
  GetGUIThreadInfo(thread, &before);

  EXPECT_EQ(RunCommandLine(L"toggle strawberry generator-fuel steel-flammability"), 0u);
  ExpectShown(*quillet, {"得鸡肉", kNormal, "1/10", kNormal, "不可燃"});
  EXPECT_EQ(RunCommandLine(L"toggle potato generator-power 1"), 0u);
  ExpectShown(*quillet, {kNormal, "得钢铁", "1/10", "100倍", "不可燃"});
  EXPECT_EQ(RunCommandLine(L"reset"), 0u);
  ExpectShown(*quillet, {kNormal, kNormal, kNormal, kNormal, kNormal});

  // Nothing took the focus from where the player left it.
  GUITHREADINFO after{};
  after.cbSize = sizeof(after);
  GetGUIThreadInfo(thread, &after);
  EXPECT_EQ(after.hwndFocus, before.hwndFocus);
  EXPECT_EQ(after.hwndActive, before.hwndActive);
  ExpectClosesPromptly(*quillet);
}

TEST_F(LiveStatus, ASecondWindowsPressesShowInTheFirstAndTheFirstsInTheSecond) {
  auto first = OpenDialog();
  auto second = OpenDialog();
  ASSERT_TRUE(first->dialog() && second->dialog());
  const Labels steps[] = {
      {"得鸡肉", kNormal, kNormal, kNormal, kNormal},
      {"得鸡肉", kNormal, "1/10", kNormal, kNormal},
      {"得鸡肉", kNormal, "1/10", kNormal, "不可燃"},
      {"得鸡肉", "得钢铁", "1/10", kNormal, "不可燃"},
      {"得鸡肉", "得钢铁", "1/10", "100倍", "不可燃"},
  };
  const int rows[] = {0, 2, 4, 1, 3};
  for (int step = 0; step < 5; ++step) {
    SCOPED_TRACE("press on row " + std::to_string(rows[step]));
    // Rows 0 to 2 are pressed in the second window, the others in the first.
    QuilletProcess& presser = step < 3 ? *second : *first;
    QuilletProcess& watcher = step < 3 ? *first : *second;
    presser.Click(kButton[rows[step]]);
    EXPECT_TRUE(presser.WaitForText(kLabel[rows[step]], steps[step][rows[step]]));
    ExpectShown(watcher, steps[step]);
    ExpectShown(presser, steps[step]);
  }
  ExpectClosesPromptly(*second);
  ExpectClosesPromptly(*first);
}

TEST_F(LiveStatus, APlainWriteShowsItsValueAndAFileThatGoesAwayShowsItIsMissing) {
  auto quillet = OpenDialog();
  ASSERT_TRUE(quillet->dialog());

  // Written in place by an editor or a game update, with values of its own.
  Write(kPower, PowerXml("2.2", "-5000"));
  ExpectShown(*quillet, {kNormal, kNormal, "1/10", "-5000", kNormal});
  std::string plants = PlantsXml("Chicken_Meat");
  plants.replace(plants.find("PlantPotato"), 11, "PlantPotatoWild");
  Write(kPlants, plants);
  ExpectShown(*quillet, {"得鸡肉", "未找到", "1/10", "-5000", kNormal});

  // Gone, even row 0's file, whose absence at start ends the program: the labels say so, silently.
  Remove(kItems);
  Remove(kPlants);
  ExpectShown(*quillet, {kMissingFile, kMissingFile, "1/10", "-5000", kMissingFile});
  ExpectSteady(*quillet, {kMissingFile, kMissingFile, "1/10", "-5000", kMissingFile}, 500);
  EXPECT_FALSE(quillet->FindMessageBox().has_value());
  EXPECT_TRUE(quillet->Running());

  // And back: a created file is read like a changed one.
  Write(kItems, ItemsXml("0.0"));
  Write(kPlants, PlantsXml());
  ExpectShown(*quillet, {kNormal, kNormal, "1/10", "-5000", "不可燃"});
  ExpectClosesPromptly(*quillet);
}

// A file that another program holds when its folder changes says so, and is asked again about
// once a second: its holder letting go is no change that the watch sees.
TEST_F(LiveStatus, AFileHeldWhenItsFolderChangesShowsUnopenableUntilLetGo) {
  auto quillet = OpenDialog();
  ASSERT_TRUE(quillet->dialog());
  HeldFile items(PathOf(kItems));
  ASSERT_TRUE(items.held());
  Write(kItemsNeighbour, "a file beside it");
  ExpectShown(*quillet, {kNormal, kNormal, kNormal, kNormal, kUnopenable});
  ExpectSteady(*quillet, {kNormal, kNormal, kNormal, kNormal, kUnopenable}, 1500);
  items.Release();
  const auto released = std::chrono::steady_clock::now();
  EXPECT_TRUE(quillet->WaitForText(kLabel[4], kNormal));
  EXPECT_LT(std::chrono::steady_clock::now() - released, std::chrono::milliseconds(1800));
  ExpectClosesPromptly(*quillet);
}

TEST_F(LiveStatus, APressWhileAnotherProgramKeepsChangingTheFileShowsWhatItWrote) {
  auto quillet = OpenDialog();
  ASSERT_TRUE(quillet->dialog());
  // Another writer toggles row 3 over and over; rows 2 and 3 share the file, and so its lock.
  wchar_t previous[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, previous);
  ASSERT_TRUE(SetCurrentDirectoryW(root_.c_str()));
  std::atomic<bool> stop{false};
  std::atomic<int> written{0};
  std::thread writer([&] {
    while (!stop) {
      written += ChangeToggle(ToggleId::GeneratorPower, ChangeMode::Flip).outcome ==
                 ActionOutcome::Written;
      Sleep(20);
    }
  });
  const auto powerLabel = [&] { return quillet->Text(kLabel[3]); };
  WaitUntil([&] { return written >= 5; });

  quillet->Click(kButton[2]);
  EXPECT_TRUE(quillet->WaitForText(kLabel[2], "1/10"));
  quillet->Click(kButton[2]);
  EXPECT_TRUE(quillet->WaitForText(kLabel[2], kNormal));
  quillet->Click(kButton[2]);
  EXPECT_TRUE(quillet->WaitForText(kLabel[2], "1/10"));
  // What the press wrote stays on screen through the refreshes that follow.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
  while (std::chrono::steady_clock::now() < end && quillet->Text(kLabel[2]) == "1/10") Sleep(5);
  EXPECT_EQ(quillet->Text(kLabel[2]), "1/10");

  stop = true;
  writer.join();
  EXPECT_GE(written, 5);
  // The other writer's last word is the modified value, which no press of this dialog wrote.
  if (Read(kPower) != PowerXml("2.2", "-100000")) {
    EXPECT_EQ(ChangeToggle(ToggleId::GeneratorPower, ChangeMode::Flip).outcome,
              ActionOutcome::Written);
  }
  SetCurrentDirectoryW(previous);
  EXPECT_EQ(Read(kPower), PowerXml("2.2", "-100000"));
  EXPECT_TRUE(WaitUntil([&] { return powerLabel() == "100倍"; }, kShownWithin))
      << "row 3 shows " << powerLabel();
  EXPECT_FALSE(quillet->FindMessageBox().has_value());
  ExpectClosesPromptly(*quillet);
}

// The folder itself deleted and made again, or renamed away (as a move to the Recycle Bin does)
// with a new one at its path: the labels follow the files in the folder now there.
TEST_F(LiveStatus, LabelsFollowAFolderMadeAnewAtItsPath) {
  auto quillet = OpenDialog();
  ASSERT_TRUE(quillet->dialog());
  const fs::path folder = PathOf(kItems).parent_path();
  Retrying([&] { fs::remove_all(folder); });
  ExpectShown(*quillet, {kNormal, kNormal, kNormal, kNormal, kMissingFile});
  Write(kItems, ItemsXml("0.0"));
  ExpectShown(*quillet, {kNormal, kNormal, kNormal, kNormal, "不可燃"});

  Retrying([&] { fs::rename(folder, folder.wstring() + L".old"); });
  Write(kItems, ItemsXml("0.2"));
  ExpectShown(*quillet, {kNormal, kNormal, kNormal, kNormal, kNormal});
  Write(kItems, ItemsXml("0.0"));
  ExpectShown(*quillet, {kNormal, kNormal, kNormal, kNormal, "不可燃"});
  ExpectClosesPromptly(*quillet);
}

// A writer that truncates first and writes after: for a moment the file is empty, or holds no
// value yet. The label keeps its text through that, then shows what was written.
TEST_F(LiveStatus, AHalfWrittenFileKeepsTheLabelUntilItIsWhole) {
  auto quillet = OpenDialog();
  ASSERT_TRUE(quillet->dialog());
  const std::string whole = PowerXml("2.2");
  const std::string halves[] = {"", whole.substr(0, whole.find("<fuelConsumptionRate>"))};
  for (const std::string& half : halves) {
    SCOPED_TRACE(std::to_string(half.size()) + " bytes first");
    Write(kPower, half);
    // Longer than a refresh takes to come, shorter than its three tries.
    ExpectSteady(*quillet, {kNormal, kNormal, kNormal, kNormal, kNormal}, 150);
    Write(kPower, whole);
    ExpectShown(*quillet, {kNormal, kNormal, "1/10", kNormal, kNormal});
    Write(kPower, PowerXml());
    ExpectShown(*quillet, {kNormal, kNormal, kNormal, kNormal, kNormal});
  }
  ExpectClosesPromptly(*quillet);
}

// Right after a change, another program truncates the file and deletes it: the refresh that the
// change brings holds no mapping, and a handle only for its read that shares writing and deleting,
// so neither step is refused. One that fails all the same may be tried again for as long as a read
// of the file takes; one that still fails then is held off by something that outlives the read.
// Wine deletes a file whose delete met an open handle only when that handle closes, and takes a
// file made at its name meanwhile with it (tests/wine_repro/share_race --pending): the delete is
// done once the name is gone, as the read's end brings, and only then is the file written again.
TEST_F(LiveStatus, AnotherProgramTruncatesAndDeletesTheFileRightAfterAChange) {
  auto quillet = OpenDialog();
  ASSERT_TRUE(quillet->dialog());
  const fs::path power = PathOf(kPower);
  using Clock = std::chrono::steady_clock;
  const auto msSince = [](Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
  };
  const auto ms = [](double value) { return std::to_string(static_cast<long long>(value)); };
  // The call that refused a step, and its error.
  struct Refusal {
    const char* call = "";
    DWORD error = 0;
  };
  const auto truncate = [&](Refusal* refusal) {
    const HANDLE h = CreateFileW(power.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      *refusal = {"CreateFileW", GetLastError()};
      return false;
    }
    const bool cut = SetEndOfFile(h) != FALSE;
    if (!cut) *refusal = {"SetEndOfFile", GetLastError()};
    CloseHandle(h);
    return cut;
  };
  // Deleted once, and done when the name is gone: until then a file made at that name may be
  // taken with the old one (Wine).
  bool deleted = false;
  const auto remove = [&](Refusal* refusal) {
    if (!deleted) {
      if (!DeleteFileW(power.c_str())) {
        *refusal = {"DeleteFileW", GetLastError()};
        return false;
      }
      deleted = true;
    }
    if (GetFileAttributesW(power.c_str()) != INVALID_FILE_ATTRIBUTES) {
      *refusal = {"the name after DeleteFileW", 0};
      return false;
    }
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return true;
    *refusal = {"the name after DeleteFileW", GetLastError()};
    return false;
  };
  // How long a read of the file takes, the refresh's way: shared, whole, let go. The longest
  // one, and a retry's own sleep, is all a step may wait.
  double longestRead = 0;
  const auto timeRead = [&] {
    const Clock::time_point start = Clock::now();
    const HANDLE h = CreateFileW(power.c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    char bytes[4096];
    DWORD got = 0;
    while (ReadFile(h, bytes, sizeof(bytes), &got, nullptr) && got != 0) {
    }
    CloseHandle(h);
    longestRead = std::max(longestRead, msSince(start));
  };
  constexpr double kRetrySleepMs = 2;
  // A step tried until it is done or that time has passed. What held it off goes into the
  // failure's message: the first and the last refusal, how often it was tried, and the longest
  // gap between two tries (a test that was not run for that long was not held off by the file).
  int held = 0;
  int retried = 0;
  std::string report;
  Clock::time_point written;
  const auto doneWithin = [&](int round, auto step) {
    const Clock::time_point start = Clock::now();
    Refusal first;
    Refusal last;
    int tries = 0;
    double widestGap = 0;
    Clock::time_point previous = start;
    for (;;) {
      ++tries;
      widestGap = std::max(widestGap, msSince(previous));
      previous = Clock::now();
      // Held off once a try that began after that time fails, not when a try itself is slow.
      const bool late = msSince(start) >= longestRead + kRetrySleepMs;
      if (step(&last)) {
        retried += tries > 1;
        return;
      }
      if (tries == 1) first = last;
      if (late) break;
      Sleep(1);
    }
    const DWORD attributes = GetFileAttributesW(power.c_str());
    const DWORD attributesError = attributes == INVALID_FILE_ATTRIBUTES ? GetLastError() : 0;
    ++held;
    report += "\n  round " + std::to_string(round) + ", " + ms(msSince(written)) +
              " ms after the write: " + first.call + " error " + std::to_string(first.error) +
              " first, " + last.call + " error " + std::to_string(last.error) + " last, " +
              std::to_string(tries) + " tries in " + ms(msSince(start)) + " ms, widest gap " +
              ms(widestGap) + " ms, " +
              (attributesError == ERROR_FILE_NOT_FOUND ? "the file written in this round is gone"
               : attributesError ? "attributes error " + std::to_string(attributesError)
                                 : "the file is there");
  };
  for (int i = 0; i < 30; ++i) {
    WriteFileBytes(power, PowerXml(i % 2 ? "2.2" : "22.0"));
    written = Clock::now();
    timeRead();
    // The refresh comes about 50 ms after the change: meet it.
    const auto end = written + std::chrono::milliseconds(120);
    while (Clock::now() < end) {
      doneWithin(i, truncate);
      Sleep(1);
    }
    deleted = false;
    doneWithin(i, remove);
    // A delete still pending (Wine) would take the next round's file with it: that round waits
    // for the name to go, so one late delete is counted once.
    for (int wait = 0; wait < 2000 && GetFileAttributesW(power.c_str()) != INVALID_FILE_ATTRIBUTES;
         ++wait) {
      Sleep(1);
    }
  }
  std::printf("truncations and deletes tried again: %d, held off: %d; longest read %.2f ms\n",
              retried, held, longestRead);
  EXPECT_EQ(held, 0) << "held off for longer than a read (" << longestRead << " ms):" << report;
  Write(kPower, PowerXml());
  ExpectShown(*quillet, {kNormal, kNormal, kNormal, kNormal, kNormal});
  ExpectClosesPromptly(*quillet);
}

// While a press waits for another writer, the dialog still handles its messages: a Space that
// reaches the pressed button and a close of the window must neither flip the row again nor end
// the dialog inside the press. The press completes, then the dialog closes.
TEST_F(LiveStatus, APressThatWaitsIsTheOnlyOneAndACloseWaitsForIt) {
  auto quillet = OpenDialog();
  ASSERT_TRUE(quillet->dialog());
  const std::u16string power = PathOf(kPower).u16string();
  HANDLE locked = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  LockStatus status = LockStatus::Failed;
  std::thread holder([&] {
    OsHandle lock = kNoHandle;
    status = SystemFileServices().LockWriter(power, 0, &lock);
    SetEvent(locked);
    WaitForSingleObject(release, 10000);
    if (status == LockStatus::Held) SystemFileServices().UnlockWriter(lock);
  });
  WaitForSingleObject(locked, INFINITE);
  if (status != LockStatus::Held) {
    SetEvent(release);
    holder.join();
    FAIL() << "the lock could not be taken";
  }

  quillet->Click(kButton[2]);
  Sleep(500);  // the press is waiting for the lock by now
  const HWND button = quillet->Control(kButton[2]);
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(VK_SPACE, MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(button, WM_KEYDOWN, VK_SPACE, scan | 1);
  PostMessageW(button, WM_KEYUP, VK_SPACE, scan | 1 | (LPARAM{3} << 30));
  PostMessageW(quillet->dialog(), WM_CLOSE, 0, 0);
  Sleep(500);
  EXPECT_TRUE(quillet->Running());
  EXPECT_TRUE(IsWindowVisible(quillet->dialog())) << "the dialog went during the press";
  EXPECT_EQ(Read(kPower), PowerXml());
  SetEvent(release);
  holder.join();
  CloseHandle(locked);
  CloseHandle(release);

  EXPECT_TRUE(WaitUntil([&] { return !quillet->Running(); }, std::chrono::milliseconds(10000)))
      << "still open after the press";
  EXPECT_EQ(Read(kPower), PowerXml("2.2")) << "not exactly one flip";
}

// Closing while changes keep arriving: the watch ends with the dialog, nothing is posted to it.
TEST_F(LiveStatus, ClosingWhileChangesArriveEndsTheProgramPromptly) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    auto quillet = OpenDialog();
    ASSERT_TRUE(quillet->dialog());
    std::atomic<bool> stop{false};
    std::thread writer([&] {
      try {
        for (int i = 0; !stop; ++i) {
          Write(kItems, ItemsXml(i % 2 ? "0.0" : "0.2"));
          Write(kPower, PowerXml(i % 2 ? "2.2" : "22.0"));
          Sleep(5);
        }
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    });
    Sleep(300 * round);
    ExpectClosesPromptly(*quillet);
    stop = true;
    writer.join();
  }
}

}  // namespace
}  // namespace e2e
