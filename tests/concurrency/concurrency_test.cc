// Changes made at the same time by several processes: rows that share a file, and the same row
// twice, toggled over and over at once. A change reported as written must be in the final file,
// every read in between must see a whole file, and a refusal must be the "cannot open" one.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "os/file_services.h"
#include "patch/toggle_action.h"
#include "patch/toggle_probe.h"
#include "tests/support/game_folder.h"
#include "tests/support/game_versions.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

namespace {

namespace fs = std::filesystem;
using testing_support::GameFolder;
using testing_support::PlantsXml;

// A lane is one process after another (natively: the real command) or one process looping (on
// Windows, where each process start costs): each toggle gives one result letter.
constexpr char kWritten = 'W';
constexpr char kRefused = 'R';  // "正被占用": the lock could not be had in time

// A plants file of about `size` bytes: the two values near the start, then filler the writers
// must copy, so that a change takes long enough for others to run into it.
std::string BigPlants(std::string_view strawberry, std::string_view potato, std::size_t size) {
  std::string x = PlantsXml(strawberry, potato);
  x += "<!--";
  while (x.size() < size) x += " filler that keeps a writer busy for a while, line after line\n";
  return x + "-->\n";
}

struct Lane {
  ToggleId row;
  std::string results;
};

int CountOf(const std::vector<Lane>& lanes, ToggleId row, char result) {
  int n = 0;
  for (const Lane& lane : lanes) {
    if (lane.row != row) continue;
    for (const char c : lane.results) n += c == result;
  }
  return n;
}

std::string ReadWhileOthersWrite(const fs::path& path) {
#ifdef _WIN32
  // Any open handle on Windows makes a writer's exclusive open, or its move, fail at once: that
  // is the guard against the game. So this reader does what another Quillet reading its status
  // does, and reads under the writers' lock; natively the reader takes no lock at all.
  OsHandle lock = kNoHandle;
  const LockStatus status =
      SystemFileServices().LockWriter(ToggleOf(ToggleId::StrawberryHarvest).defPathW, 10000, &lock);
  if (status != LockStatus::Held) return {};
  std::string bytes;
  const HANDLE h = CreateFileW(path.c_str(), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    char buffer[1 << 16];
    DWORD got = 0;
    while (ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    CloseHandle(h);
  }
  SystemFileServices().UnlockWriter(lock);
  return bytes;
#else
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
#endif
}

#ifdef _WIN32
// Starts this program in lane mode; it writes its result letters to `out`.
HANDLE StartLane(const fs::path& game, ToggleId row, int toggles, const fs::path& out) {
  std::wstring self(MAX_PATH, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
  std::wstring command = L"\"" + self + L"\" --lane \"" + game.wstring() + L"\" " +
                         std::to_wstring(static_cast<int>(row)) + L" " + std::to_wstring(toggles) +
                         L" \"" + out.wstring() + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                      &pi)) {
    return nullptr;
  }
  CloseHandle(pi.hThread);
  return pi.hProcess;
}

void RunLanes(const fs::path& game, std::vector<Lane>& lanes, int toggles) {
  std::vector<HANDLE> processes;
  for (std::size_t i = 0; i < lanes.size(); ++i) {
    const HANDLE p =
        StartLane(game, lanes[i].row, toggles,
                  game.parent_path() / (game.filename().string() + ".lane" + std::to_string(i)));
    ASSERT_NE(p, nullptr) << "cannot start a lane: " << GetLastError();
    processes.push_back(p);
  }
  for (std::size_t i = 0; i < lanes.size(); ++i) {
    ASSERT_EQ(WaitForSingleObject(processes[i], 300000), WAIT_OBJECT_0);
    DWORD code = 1;
    GetExitCodeProcess(processes[i], &code);
    CloseHandle(processes[i]);
    EXPECT_EQ(code, 0u);
    const fs::path out =
        game.parent_path() / (game.filename().string() + ".lane" + std::to_string(i));
    lanes[i].results = testing_support::ReadFileBytes(out);
    fs::remove(out);
  }
}
#else
// One run of the real command: its result letter, and its output when it is neither.
char RunCommand(const fs::path& game, ToggleId row, std::string* odd) {
  const std::string command = std::string("'") + QUILLET_BINARY + "' -C '" + game.string() +
                              "' toggle " + std::to_string(static_cast<int>(row) + 1) + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return '?';
  std::string output;
  char buffer[512];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  const int status = ::pclose(pipe);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code == 0 && output.find("\t正常\n") != std::string::npos) return kWritten;
  if (code == 0 && output.find("\t得") != std::string::npos) return kWritten;
  if (code == 0 && output.find("\t不可燃\n") != std::string::npos) return kWritten;
  if (code == 1 && output.find("\t正被占用\n") != std::string::npos) return kRefused;
  *odd = "exit " + std::to_string(code) + ": " + output;
  return '?';
}

void RunLanes(const fs::path& game, std::vector<Lane>& lanes, int toggles) {
  std::vector<std::thread> threads;
  std::vector<std::string> odd(lanes.size());
  for (std::size_t i = 0; i < lanes.size(); ++i) {
    threads.emplace_back([&, i] {
      for (int t = 0; t < toggles; ++t) lanes[i].results += RunCommand(game, lanes[i].row, &odd[i]);
    });
  }
  for (std::thread& t : threads) t.join();
  for (const std::string& o : odd) EXPECT_TRUE(o.empty()) << o;
}
#endif

// Which of the four whole files `bytes` is (strawberry state * 2 + potato state), or -1.
int VariantOf(const std::string (&variants)[2][2], const std::string& bytes) {
  for (int i = 0; i < 4; ++i) {
    if (bytes == variants[i / 2][i % 2]) return i;
  }
  return -1;
}

struct Figures {
  int written = 0;
  int refused = 0;
  int reads = 0;
};

// Rounds of lanes on one plants file; after each, the file holds what the reported writes add up
// to. Returns what happened, for the report.
Figures RunRounds(const std::vector<ToggleId>& laneRows, int rounds, int toggles,
                  std::size_t size) {
  GameFolder game;
  const std::string variants[2][2] = {
      {BigPlants("RawBerries", "RawPotatoes", size), BigPlants("RawBerries", "Steel", size)},
      {BigPlants("Chicken_Meat", "RawPotatoes", size), BigPlants("Chicken_Meat", "Steel", size)}};
  const std::string_view defPath = ToggleOf(ToggleId::StrawberryHarvest).defPathA;
  game.Write(defPath, variants[0][0]);
  Figures figures;
  int strawberry = 0;
  int potato = 0;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<Lane> lanes;
    for (const ToggleId row : laneRows) lanes.push_back({row, {}});

    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
      while (!done) {
        const std::string bytes = ReadWhileOthersWrite(game.PathOf(defPath));
        if (bytes.empty()) continue;
        ++figures.reads;
        torn += VariantOf(variants, bytes) < 0;
#ifdef _WIN32
        Sleep(20);  // let the writers have the lock most of the time
#endif
      }
    });
    RunLanes(game.root(), lanes, toggles);
    done = true;
    reader.join();

    EXPECT_EQ(torn, 0) << "reads that saw neither an old nor a new file";
    strawberry += CountOf(lanes, ToggleId::StrawberryHarvest, kWritten);
    potato += CountOf(lanes, ToggleId::PotatoHarvest, kWritten);
    for (const Lane& lane : lanes) {
      for (const char c : lane.results) {
        EXPECT_TRUE(c == kWritten || c == kRefused) << "lane results " << lane.results;
        figures.written += c == kWritten;
        figures.refused += c == kRefused;
      }
    }
    // A change lost to another writer flips the parity of its row. (Compared as variant numbers:
    // a failure must not print, or diff, megabytes.)
    EXPECT_EQ(VariantOf(variants, game.DefOf(ToggleId::StrawberryHarvest)),
              (strawberry % 2) * 2 + potato % 2)
        << strawberry << " strawberry and " << potato << " potato changes reported written";
    EXPECT_TRUE(game.NoTemporaryFiles());
  }
  return figures;
}

void Report(const char* what, int processes, const Figures& f) {
  std::printf("%s: %d lanes, %d toggles, %d written, %d refused, %d reads checked\n", what,
              processes, f.written + f.refused, f.written, f.refused, f.reads);
}

TEST(Concurrency, RowsSharingAFileAndTheSameRowTwiceLoseNoChange) {
  const std::vector<ToggleId> lanes = {ToggleId::StrawberryHarvest, ToggleId::StrawberryHarvest,
                                       ToggleId::PotatoHarvest, ToggleId::PotatoHarvest};
#ifdef _WIN32
  const int rounds = 2, toggles = 15;
#else
  const int rounds = 3, toggles = 20;
#endif
  const Figures f = RunRounds(lanes, rounds, toggles, 4u << 20);
  Report("concurrent toggles", static_cast<int>(lanes.size()), f);
  // Writers wait for one another rather than fail: nearly all go ahead.
  EXPECT_GE(f.written * 10, (f.written + f.refused) * 9);
}

// Without Version.txt, steel's values are told by the plants file, which the strawberry lane
// keeps changing: read under that file's lock, never while a change holds it, so every steel
// write is 1.0's (0.4 and 0.0), none the 0.2 of the earlier versions, and no strawberry press is
// kept out by the read.
TEST(Concurrency, SteelBesideStrawberryTogglesAlwaysWritesTheVersionsValues) {
  using testing_support::DefContentOf;
  using testing_support::DefPathIn;
  using testing_support::NormalValuesOf;
  using testing_support::With;
  constexpr GameVersion kVersion = GameVersion::V1_0;
  GameFolder game;
  testing_support::WriteVersionedGame(game.root(), kVersion, NormalValuesOf(kVersion), false);
  std::vector<Lane> lanes = {{ToggleId::SteelFlammability, {}}, {ToggleId::StrawberryHarvest, {}}};
#ifdef _WIN32
  const int toggles = 40;
#else
  const int toggles = 60;
#endif
  RunLanes(game.root(), lanes, toggles);
  for (const Lane& lane : lanes) {
    EXPECT_EQ(lane.results, std::string(toggles, kWritten));
  }
  const int steel = CountOf(lanes, ToggleId::SteelFlammability, kWritten);
  const int strawberry = CountOf(lanes, ToggleId::StrawberryHarvest, kWritten);
  const testing_support::RowValues modified = NormalValuesOf(kVersion);
  EXPECT_EQ(game.Read(DefPathIn(kVersion, ToggleId::SteelFlammability)),
            DefContentOf(kVersion, ToggleId::SteelFlammability,
                         With(modified, ToggleId::SteelFlammability, steel % 2 ? "0.0" : "0.4")));
  EXPECT_EQ(game.Read(DefPathIn(kVersion, ToggleId::StrawberryHarvest)),
            DefContentOf(kVersion, ToggleId::StrawberryHarvest,
                         With(modified, ToggleId::StrawberryHarvest,
                              strawberry % 2 ? "Meat_Chicken" : "RawBerries")));
  EXPECT_TRUE(game.NoTemporaryFiles());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::strcmp(argv[1], "--lane") == 0) {
    // Lane mode: toggle one row so many times in the game folder, one letter per toggle.
    fs::current_path(argv[2]);
    const auto row = static_cast<ToggleId>(std::atoi(argv[3]));
    std::string results;
    for (int i = std::atoi(argv[4]); i > 0; --i) {
      const ActionOutcome outcome = ChangeToggle(row, ChangeMode::Flip).outcome;
      // Every outcome a letter, kWritten and kRefused among them, for the failure message.
      // A lock kept by another writer for the whole wait (Busy) is the refusal, as on the line.
      results += "WLMRNFXR"[static_cast<int>(outcome)];
    }
    std::ofstream(argv[5], std::ios::binary) << results;
    return 0;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
