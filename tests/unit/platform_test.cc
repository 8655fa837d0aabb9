/*
 * Runs the system's file services on real files: how a value's bytes are decoded, how a file is
 * replaced in place, and how the writer lock behaves between threads and processes. Relative paths
 * resolve inside the GameFolder that the test has just made, so it has to exist before the first
 * call. The lock tests probe through TryFromAnotherThread, which gives back whatever it gets, so a
 * probe never leaves the lock taken for the next one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "os/file_services.h"
#include "os/utf.h"
#include "patch/def_replace.h"
#include "patch/def_text.h"
#include "tests/support/game_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using testing_support::GameFolder;

#ifdef _WIN32
TEST(Decode, UsesTheThreadsAnsiCodePage) {
  // The bytes of "中文" in GBK, the ANSI code page of a Chinese Windows.
  const std::string gbk = "\xD6\xD0\xCE\xC4";
  // The expected text holds only where these bytes are read as code page 936, so other machines
  // skip the test instead of failing it.
  if (GetACP() != 936) GTEST_SKIP() << "ANSI code page is " << GetACP() << ", not 936";
  EXPECT_EQ(SystemFileServices().DecodeValue(gbk), u"中文");
}
#else
TEST(Decode, Utf8WithReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u16string text;
  };
  // The number of U+FFFD is part of what is checked. C0 can never begin a sequence and AF is then
  // a stray continuation byte, which gives two; after ED only 80 to 9F may follow, so ED A0 80
  // fails byte by byte and gives three. The literal "a\xFF" is split before the b because b is a
  // hex digit and would be read into the escape.
  const Case cases[] = {
      {"RawBerries", u"RawBerries"},
      {"\xE4\xB8\xAD\xE6\x96\x87", u"中文"},
      {"\xF0\x9F\x8D\x93", u"\U0001F353"},
      {"a\xFF"
       "b",
       u"a\uFFFDb"},
      {"\xE4\xB8", u"\uFFFD"},                  // truncated sequence: one replacement
      {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(SystemFileServices().DecodeValue(c.bytes), c.text);
}
#endif

TEST(Paths, GameUnderANonAsciiFolderIsEditedInPlace) {
  GameFolder game;
  // Made from a UTF-16 literal, so the folder's name does not pass through a narrow encoding that
  // may lack its characters.
  const std::filesystem::path folder = game.root() / std::filesystem::path(u"游戏 Ø");
  testing_support::WriteFileBytes(folder / "a.xml", "<v>old</v>");
  const std::u16string def = (folder / "a.xml").u16string();
  const std::u16string temp = (folder / "a2.xml").u16string();
  DefText text;
  ASSERT_EQ(OpenDefText(def, &text), DefOpenResult::Opened);
  EXPECT_EQ(text.fileSize, 10u);
  // An open DefText holds the file for itself, so it is let go before the replacement.
  ReleaseDefText(&text);
  EXPECT_EQ(ReplaceDefFile(def, temp, "<v>new</v>", 10), ReplaceResult::Replaced);
  EXPECT_EQ(testing_support::ReadFileBytes(folder / "a.xml"), "<v>new</v>");
  // The temporary file became a.xml by the move, so its own name must be gone.
  EXPECT_FALSE(std::filesystem::exists(folder / "a2.xml"));
}

// What another thread gets while this one holds the lock: a second holder in the same process
// contends exactly as another process does.
LockStatus TryFromAnotherThread(std::u16string_view path, std::uint32_t waitMs) {
  // The thread writes this local by reference; the join before the return keeps it alive long
  // enough and makes the result visible here.
  LockStatus status = LockStatus::Failed;
  std::thread([&] {
    OsHandle lock = kNoHandle;
    status = SystemFileServices().LockWriter(path, waitMs, &lock);
    // Abandoned also means that the lock was obtained. Without the unlock this thread would end
    // holding it, and the next caller would be told Abandoned instead of Held.
    if (status == LockStatus::Held || status == LockStatus::Abandoned) {
      SystemFileServices().UnlockWriter(lock);
    }
  }).join();
  return status;
}

TEST(WriterLock, OneHolderAtATimeWhateverPathNamesTheFile) {
  GameFolder game;
  game.Write("Defs\\a.xml", "<v>1</v>");
  FileServices& services = SystemFileServices();
  OsHandle held = kNoHandle;
  ASSERT_EQ(services.LockWriter(u"Defs\\a.xml", 0, &held), LockStatus::Held);
  std::vector<std::u16string> names = {u"Defs\\a.xml", u".\\Defs\\a.xml",
                                       game.PathOf("Defs\\a.xml").u16string()};
#ifdef _WIN32
  names.push_back(u"DEFS\\A.xml");  // the same file to Windows
#endif
  // The wait of 50 ms runs out while this thread still holds the lock, so each spelling must end
  // in Busy; Held would mean that the lock is keyed by the path's text and not by the file.
  for (const std::u16string& name : names) {
    EXPECT_EQ(TryFromAnotherThread(name, 50), LockStatus::Busy) << Utf8FromUtf16(name);
  }
  // A waiter gets the lock as soon as the holder lets it go, within its wait.
  LockStatus waited = LockStatus::Failed;
  // The call blocks until its inner thread is done, so it needs a thread of its own; otherwise
  // this one could not go on to unlock.
  std::thread waiter([&] { waited = TryFromAnotherThread(u"Defs\\a.xml", 10000); });
  // Gives the waiter time to start waiting. Should it start later, it finds the lock free and the
  // result is still Held.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  services.UnlockWriter(held);
  waiter.join();
  EXPECT_EQ(waited, LockStatus::Held);
  EXPECT_EQ(TryFromAnotherThread(u"Defs\\a.xml", 0), LockStatus::Held);
  EXPECT_EQ(TryFromAnotherThread(u"NoSuchFolder\\a.xml", 0), LockStatus::Missing);
  // Nothing of the lock's is left in the game's folders.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.PathOf("Defs")),
                          std::filesystem::directory_iterator()),
            1);
}

#ifdef _WIN32
TEST(WriterLock, AHolderThatEndedHoldingItLeavesItAbandoned) {
  GameFolder game;
  game.Write("a.xml", "<v>1</v>");
  std::thread([] {
    OsHandle lock = kNoHandle;
    ASSERT_EQ(SystemFileServices().LockWriter(u"a.xml", 0, &lock), LockStatus::Held);
  }).join();
  OsHandle lock = kNoHandle;
  // The caller that is told Abandoned owns the lock and must unlock it; after that the next one
  // gets a plain Held.
  EXPECT_EQ(SystemFileServices().LockWriter(u"a.xml", 0, &lock), LockStatus::Abandoned);
  SystemFileServices().UnlockWriter(lock);
  EXPECT_EQ(TryFromAnotherThread(u"a.xml", 0), LockStatus::Held);
}
#else
TEST(WriterLock, AProcessThatDiedHoldingItHoldsItNoMore) {
  GameFolder game;
  game.Write("a.xml", "<v>1</v>");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    OsHandle lock = kNoHandle;
    const bool held = SystemFileServices().LockWriter(u"a.xml", 0, &lock) == LockStatus::Held;
    ::_exit(held ? 0 : 1);  // dies holding it
  }
  int status = 0;
  // Waiting for the child makes sure that it has ended before the lock is tried. Its exit code 0
  // says that it really held the lock; without that, the last check would prove nothing.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(TryFromAnotherThread(u"a.xml", 0), LockStatus::Held);
}
#endif

#ifndef _WIN32
TEST(Paths, ReplacementKeepsThePermissionBitsAndDoesNotFollowALink) {
  GameFolder game;
  game.Write("a.xml", "<v>old</v>");
  game.Write("target.txt", "untouched");
  // Under the common umask 022 a new file would get 0644, so finding 0640 afterwards shows that
  // the bits were carried over from the old file.
  std::filesystem::permissions(game.PathOf("a.xml"), std::filesystem::perms(0640));
  // The link stands where the temporary file goes: a write that followed it would land in
  // target.txt.
  std::filesystem::create_symlink(game.PathOf("target.txt"), game.PathOf("a2.xml"));
  EXPECT_EQ(ReplaceDefFile(u"a.xml", u"a2.xml", "<v>new</v>", 10), ReplaceResult::Replaced);
  EXPECT_EQ(game.Read("a.xml"), "<v>new</v>");
  EXPECT_EQ(game.Read("target.txt"), "untouched");
  EXPECT_EQ(std::filesystem::status(game.PathOf("a.xml")).permissions(),
            std::filesystem::perms(0640));
}
#endif

}  // namespace
