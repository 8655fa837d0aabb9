// The folder watch under the system's real change notifications: every way a definitions file
// changes is seen, in its own folder only, a burst comes as few posts, and an unwatchable folder
// costs nothing.
#include "framework/folder_watch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "patch/toggle_action.h"
#include "tests/support/game_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameFolder;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

constexpr UINT kChanged = WM_APP + 7;

// A message-only window of this thread, which the watch posts to.
class Receiver {
 public:
  Receiver()
      : m_hWnd(::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                                 nullptr)) {}
  ~Receiver() { ::DestroyWindow(m_hWnd); }
  HWND hwnd() const { return m_hWnd; }

  // The posts that arrive within `ms`, or until one carries a bit of `until`.
  std::vector<DWORD> Collect(DWORD ms, DWORD until = 0) {
    std::vector<DWORD> posts;
    const ULONGLONG end = ::GetTickCount64() + ms;
    while (::GetTickCount64() < end) {
      MSG msg;
      while (::PeekMessageW(&msg, m_hWnd, kChanged, kChanged, PM_REMOVE)) {
        posts.push_back(static_cast<DWORD>(msg.wParam));
        if ((msg.wParam & until) != 0) return posts;
      }
      ::Sleep(5);
    }
    return posts;
  }

 private:
  HWND m_hWnd;
};

DWORD Union(const std::vector<DWORD>& posts) {
  DWORD bits = 0;
  for (DWORD p : posts) bits |= p;
  return bits;
}

void WriteInPlace(const fs::path& file, const std::string& bytes) {
  const HANDLE h = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  EXPECT_TRUE(::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  ::CloseHandle(h);
}

class FolderWatchTest : public testing::Test {
 protected:
  void SetUp() override {
    game.WriteNormalGame();
    plants = game.PathOf(ToggleOf(ToggleId::StrawberryHarvest).defPathA);
    items = game.PathOf(ToggleOf(ToggleId::SteelFlammability).defPathA);
    folders = {plants.parent_path().wstring(), items.parent_path().wstring()};
  }

  GameFolder game;
  fs::path plants, items;
  std::vector<std::wstring> folders;
  Receiver receiver;
  CFolderWatch watch;
};

struct Change {
  const char* name;
  std::function<void(const fs::path& file)> make;
};

TEST_F(FolderWatchTest, EveryWayAFileChangesIsSeenInItsOwnFolderOnly) {
  const Change changes[] = {
      {"in_place_same_size",
       [](const fs::path& f) {
         std::string bytes = ReadFileBytes(f);
         bytes[0] = '<';
         WriteInPlace(f, bytes);
       }},
      {"truncated_and_rewritten",
       [](const fs::path& f) { WriteFileBytes(f, ReadFileBytes(f) + "\n"); }},
      {"replaced_by_rename",
       [](const fs::path& f) {
         const fs::path temp = f.parent_path() / L"replacement.tmp";
         WriteFileBytes(temp, ReadFileBytes(f) + "<!-- new -->");
         EXPECT_TRUE(::MoveFileExW(temp.c_str(), f.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
       }},
      {"toggled_by_the_core",
       [](const fs::path&) {
         EXPECT_EQ(ChangeToggle(ToggleId::PotatoHarvest, ChangeMode::Flip).outcome,
                   ActionOutcome::Written);
       }},
      {"deleted", [](const fs::path& f) { EXPECT_TRUE(::DeleteFileW(f.c_str())); }},
      {"created",
       [](const fs::path& f) { WriteFileBytes(f.parent_path() / L"Plants_New.xml", "<Defs/>"); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    game.WriteNormalGame();
    ASSERT_EQ(watch.Start(folders, receiver.hwnd(), kChanged), 3u);
    change.make(plants);
    const std::vector<DWORD> posts = receiver.Collect(2000, 1);
    EXPECT_EQ(Union(posts), 1u) << "posts: " << posts.size();
    watch.Stop();
    receiver.Collect(0);
  }
}

TEST_F(FolderWatchTest, ABurstOfChangesComesAsFewPosts) {
  ASSERT_EQ(watch.Start(folders, receiver.hwnd(), kChanged), 3u);
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  constexpr int kWrites = 40;
  // A pause in the burst may rightly end it with a post: on a slow machine (an emulated one) the
  // writes themselves leave such pauses, and each one counts as a burst of its own.
  int pauses = 0;
  auto last = start;
  const auto pause = std::chrono::milliseconds(CFolderWatch::kQuietMs / 2);
  for (int i = 0; i < kWrites; ++i) {
    WriteInPlace(items, ReadFileBytes(items));
    WriteInPlace(plants, ReadFileBytes(plants));
    const auto now = Clock::now();
    if (now - last >= pause) ++pauses;
    last = now;
  }
  const auto burstMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  const std::vector<DWORD> posts = receiver.Collect(static_cast<DWORD>(burstMs) + 1000);
  EXPECT_EQ(Union(posts), 3u);
  // While changes keep coming, a post goes out at most every kMostDelayMs; the last one after.
  EXPECT_LE(posts.size(),
            static_cast<std::size_t>(burstMs / CFolderWatch::kMostDelayMs + 2 + pauses))
      << kWrites << " writes to each file in " << burstMs << " ms, " << pauses << " pauses";
}

TEST_F(FolderWatchTest, AFolderThatCannotBeWatchedCostsNothingAndStopEndsThePosts) {
  const std::vector<std::wstring> withMissing = {(game.root() / L"NoSuchFolder").wstring(),
                                                 folders[1]};
  EXPECT_EQ(watch.Start({withMissing[0]}, receiver.hwnd(), kChanged), 0u);
  ASSERT_EQ(watch.Start(withMissing, receiver.hwnd(), kChanged), 2u);
  WriteFileBytes(items, "<Defs/>");
  EXPECT_EQ(Union(receiver.Collect(2000, 2)), 2u);

  watch.Stop();
  receiver.Collect(0);
  WriteFileBytes(items, "<Defs></Defs>");
  EXPECT_TRUE(receiver.Collect(500).empty()) << "a post after Stop";
}

TEST_F(FolderWatchTest, AWatchedFolderThatGoesAwayLeavesTheOthersWatched) {
  ASSERT_EQ(watch.Start(folders, receiver.hwnd(), kChanged), 3u);
  fs::remove_all(plants.parent_path());
  receiver.Collect(500);
  WriteFileBytes(items, "<Defs/>");
  EXPECT_NE(Union(receiver.Collect(2000, 2)) & 2u, 0u);
  watch.Stop();
}

// A folder deleted and made again, renamed away with a new one at its path, or missing at the
// start: the watch is on the folder at the path within about a second and sees the next change
// there. A folder renamed away leaves the old watch on it, so the new one's watch is announced
// with a post of its own.
TEST_F(FolderWatchTest, TheWatchFollowsTheFolderAtItsPath) {
  const fs::path folder = plants.parent_path();
  struct End {
    const char* name;
    std::function<void()> make;
    bool announced;
  };
  const End ends[] = {
      // Wine deletes a folder only once its last handle is closed, and it stays openable meanwhile:
      // the old watch then goes on seeing it, so no new watch is announced.
      {"deleted_and_made_again", [&] { fs::remove_all(folder); }, false},
      {"renamed_away",
       [&] {
         fs::remove_all(folder.wstring() + L".old");
         fs::rename(folder, folder.wstring() + L".old");
       },
       true},
  };
  for (const End& end : ends) {
    SCOPED_TRACE(end.name);
    game.WriteNormalGame();
    ASSERT_EQ(watch.Start(folders, receiver.hwnd(), kChanged), 3u);
    end.make();
    receiver.Collect(300);
    fs::create_directories(folder);
    if (end.announced) {
      EXPECT_NE(Union(receiver.Collect(3000, 1)) & 1u, 0u) << "no post for the folder made anew";
    } else {
      receiver.Collect(CFolderWatch::kRecheckMs + 500);
    }
    receiver.Collect(100);
    WriteFileBytes(plants, "<Defs/>");
    EXPECT_NE(Union(receiver.Collect(2000, 1)) & 1u, 0u) << "the folder at the path is not watched";
    watch.Stop();
    receiver.Collect(0);
  }

  // Missing at the start (a folder of another game version), made later.
  fs::remove_all(folder);
  ASSERT_EQ(watch.Start(folders, receiver.hwnd(), kChanged), 2u);
  receiver.Collect(300);
  fs::create_directories(folder);
  WriteFileBytes(plants, "<Defs/>");
  EXPECT_NE(Union(receiver.Collect(3000, 1)) & 1u, 0u) << "a folder missing at start never watched";
  watch.Stop();
}

// Changes without a pause: the first post still comes within the bound after the first change.
TEST_F(FolderWatchTest, ChangesWithoutAPauseArePostedWithinTheBound) {
  ASSERT_EQ(watch.Start(folders, receiver.hwnd(), kChanged), 3u);
  std::atomic<bool> stop{false};
  std::atomic<ULONGLONG> firstWrite{0};
  std::thread writer([&] {
    const std::string bytes = ReadFileBytes(items);
    const ULONGLONG end = ::GetTickCount64() + 1000;
    firstWrite = ::GetTickCount64();
    while (!stop && ::GetTickCount64() < end) WriteInPlace(items, bytes);
  });
  const std::vector<DWORD> posts = receiver.Collect(1500, 2);
  const ULONGLONG firstPost = ::GetTickCount64();
  stop = true;
  writer.join();
  ASSERT_FALSE(posts.empty()) << "no post while the writes went on";
  // The bound and a margin for the scheduler of a loaded machine.
  EXPECT_LE(firstPost - firstWrite, CFolderWatch::kMostDelayMs + 250);
  watch.Stop();
}

}  // namespace
