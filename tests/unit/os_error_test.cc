// The cause of a failure as the file services carry it: the kind a message is chosen by, and the
// system's own code and text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>

#include "os/file_services.h"
#include "tests/support/game_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <locale.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

namespace fs = std::filesystem;
using testing_support::GameFolder;

TEST(OsError, EachSystemCodeHasItsKindAndText) {
  struct Case {
    int code;
    OsErrorKind kind;
  };
#ifdef _WIN32
  const Case cases[] = {
      {ERROR_FILE_NOT_FOUND, OsErrorKind::NoFile},
      {ERROR_PATH_NOT_FOUND, OsErrorKind::NoFolder},
      {ERROR_DIRECTORY, OsErrorKind::NotAFolder},
      {ERROR_ACCESS_DENIED, OsErrorKind::AccessDenied},
      {ERROR_SHARING_VIOLATION, OsErrorKind::HeldByOther},
      {ERROR_LOCK_VIOLATION, OsErrorKind::HeldByOther},
      {ERROR_CANT_RESOLVE_FILENAME, OsErrorKind::BrokenLink},
      {ERROR_DISK_FULL, OsErrorKind::Other},
  };
#else
  const Case cases[] = {
      {ENOENT, OsErrorKind::NoFile},
      {ENOTDIR, OsErrorKind::NotAFolder},
      {EISDIR, OsErrorKind::IsAFolder},
      {EACCES, OsErrorKind::AccessDenied},
      {EPERM, OsErrorKind::AccessDenied},
      {EROFS, OsErrorKind::AccessDenied},
      {EWOULDBLOCK, OsErrorKind::HeldByOther},
      {ELOOP, OsErrorKind::BrokenLink},
      {ENOSPC, OsErrorKind::Other},
  };
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const OsError error = OsErrorFromCode(c.code);
    EXPECT_EQ(error.kind, c.kind);
    EXPECT_EQ(error.code, c.code);
    EXPECT_FALSE(error.text.empty());
    // The line it goes into carries on after it.
    EXPECT_NE(error.text.back(), u'.');
    EXPECT_NE(error.text.back(), u'\n');
  }
  EXPECT_EQ(OsErrorFromCode(0).kind, OsErrorKind::None);
}

// The text is asked in a language when it is shown; where the system lacks that language's
// messages, the text as it was made stays.
TEST(OsError, ItsTextIsAskedInALanguage) {
#ifdef _WIN32
  const OsError error = OsErrorFromCode(ERROR_ACCESS_DENIED);
  EXPECT_EQ(OsErrorText(error, {}), error.text);
  // Wine has every language's messages: a Windows without the language's cannot be made here.
  EXPECT_EQ(OsErrorText(error, {0x0409, "en_US"}), u"Access denied");
#else
  const OsError error = OsErrorFromCode(EACCES);
  EXPECT_EQ(OsErrorText(error, {}), u"Permission denied");
  EXPECT_EQ(OsErrorText(error, {0x0407, "de_DE"}), u"Keine Berechtigung");
  EXPECT_EQ(OsErrorText(error, {0x0804, "zh_CN"}), u"权限不够");
  EXPECT_EQ(OsErrorText(error, {0, "xx_XX"}), error.text);
  // The process's own locale stays the C locale.
  EXPECT_EQ(std::string(::setlocale(LC_ALL, nullptr)), "C");
#endif
  // Nothing to ask for without a code.
  EXPECT_EQ(OsErrorText({OsErrorKind::Other, 0, u"made"}, {0x0407, "de_DE"}), u"made");
}

// What the calls a row makes leave as their cause, one fault of the game folder at a time.
TEST(OsError, AFailedCallLeavesItsCause) {
  GameFolder game;
  game.WriteNormalGame();
  game.Write("plain_file", "x");
  fs::create_directories(game.root() / "a_folder");
  game.Write("read_only.xml", "x");
  fs::permissions(game.PathOf("read_only.xml"), fs::perms::owner_read | fs::perms::group_read);
  FileServices& services = SystemFileServices();

  struct Case {
    const char* path;
    OsErrorKind kind;
  };
  const Case cases[] = {
      {"missing.xml", OsErrorKind::NoFile},
      {"no_folder\\missing.xml", OsErrorKind::NoFolder},
      {"plain_file\\missing.xml", OsErrorKind::NotAFolder},
      {"a_folder", OsErrorKind::IsAFolder},
      {"read_only.xml", OsErrorKind::AccessDenied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string path = c.path;
    services.ClearLastError();
    OsHandle file = kNoHandle;
    std::uint64_t size = 0;
    EXPECT_NE(services.OpenExclusive(std::u16string(path.begin(), path.end()), &file, &size),
              OpenStatus::Opened);
    const OsError error = services.LastError();
    EXPECT_EQ(error.kind, c.kind);
    EXPECT_NE(error.code, 0);
  }

  // A success leaves the cause before it; clearing empties it.
  OsHandle file = kNoHandle;
  std::uint64_t size = 0;
  const std::u16string items(ToggleOf(ToggleId::SteelFlammability).defPathW);
  ASSERT_EQ(services.OpenExclusive(items, &file, &size), OpenStatus::Opened);
  EXPECT_EQ(services.LastError().kind, OsErrorKind::AccessDenied);
  // Held by another: a second exclusive open of the same file.
  OsHandle second = kNoHandle;
  EXPECT_EQ(services.OpenExclusive(items, &second, &size), OpenStatus::Unopenable);
  EXPECT_EQ(services.LastError().kind, OsErrorKind::HeldByOther);
  services.CloseFile(file);
  services.ClearLastError();
  EXPECT_EQ(services.LastError().kind, OsErrorKind::None);

  // A writer lock that another holds for the whole wait; the cause is the waiting thread's.
  OsHandle lock = kNoHandle;
  ASSERT_EQ(services.LockWriter(items, 0, &lock), LockStatus::Held);
  std::thread([&] {
    OsHandle other = kNoHandle;
    EXPECT_EQ(services.LockWriter(items, 0, &other), LockStatus::Busy);
    EXPECT_EQ(services.LastError().kind, OsErrorKind::HeldByOther);
  }).join();
  EXPECT_EQ(services.LastError().kind, OsErrorKind::None);
  services.UnlockWriter(lock);
  OsHandle other = kNoHandle;
  EXPECT_EQ(services.LockWriter(u"no_folder\\x.xml", 0, &other), LockStatus::Missing);
  EXPECT_EQ(services.LastError().kind, OsErrorKind::NoFolder);

  // A move into a folder that is not there.
  game.Write("temp.quillet-new", "x");
  EXPECT_EQ(services.MoveReplacing(u"temp.quillet-new", u"no_folder\\x.xml"), StepStatus::Failed);
  EXPECT_EQ(services.LastError().kind, OsErrorKind::NoFolder);
  fs::permissions(game.PathOf("read_only.xml"), fs::perms::owner_write, fs::perm_options::add);
}

// The file services' own look along a path names what stops it, the rights of a replacement
// are granted where a file may be changed, and the writer lock is one per thing locked.
TEST(OsError, TheLookAlongAPathTheRightsOfAReplacementAndTheLocksKey) {
  GameFolder game;
  game.WriteNormalGame();
  game.Write("plain_file", "x");
  game.Write("read_only.xml", "x");
  fs::permissions(game.PathOf("read_only.xml"), fs::perms::owner_read | fs::perms::group_read);
  FileServices& services = SystemFileServices();
  struct Case {
    const char* path;
    OsErrorKind kind;
    const char* where;
  };
  const Case cases[] = {
      {"no_folder\\deeper\\x.xml", OsErrorKind::NoFolder, "no_folder"},
      {"plain_file\\x.xml", OsErrorKind::NotAFolder, "plain_file"},
      {"Mods\\Core\\missing.xml", OsErrorKind::NoFile, "Mods\\Core"},
      {"read_only.xml", OsErrorKind::None, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string path = c.path, where = c.where;
    const PathLook look = services.LookAlong(std::u16string(path.begin(), path.end()));
    EXPECT_EQ(look.kind, c.kind);
    // In this system's spelling of a path.
    std::u16string seen = look.where, meant(where.begin(), where.end());
    std::replace(seen.begin(), seen.end(), u'\\', u'/');
    std::replace(meant.begin(), meant.end(), u'\\', u'/');
    EXPECT_EQ(seen, meant);
  }
  EXPECT_TRUE(services.LookAlong(u"read_only.xml").readOnly);
  EXPECT_FALSE(services.LookAlong(ToggleOf(ToggleId::GeneratorFuel).defPathW).readOnly);

  EXPECT_EQ(services.MayReplace(ToggleOf(ToggleId::GeneratorFuel).defPathW), ReplaceRight::Granted);
  // Strawberry and potato share a file; the plants and the power file lie in two folders.
  const auto key = [&](ToggleId id) { return services.WriterLockKey(ToggleOf(id).defPathW); };
  EXPECT_EQ(key(ToggleId::StrawberryHarvest), key(ToggleId::PotatoHarvest));
  EXPECT_NE(key(ToggleId::StrawberryHarvest), key(ToggleId::GeneratorFuel));
  fs::permissions(game.PathOf("read_only.xml"), fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
