// Strange definitions files, one row each: what the probe finds, what a press says, and that the
// file is either untouched or changed in exactly the value's bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "patch/def_text.h"
#include "patch/toggle_action.h"
#include "patch/toggle_probe.h"
#include "tests/support/faulty_file_services.h"
#include "tests/support/game_folder.h"
#include "tests/support/recording_dialog.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#if defined(__has_feature)
#define QUILLET_HAS_ASAN __has_feature(address_sanitizer)
#else
#define QUILLET_HAS_ASAN 0
#endif

namespace {

namespace fs = std::filesystem;
using testing_support::FaultyFileServices;
using testing_support::GameFolder;
using testing_support::ItemsXml;
using testing_support::RecordingDialog;

// Every row works on the steel row's file: `<defName>Steel</defName>` ... `<Flammability>0.2`.
const DefToggle& Steel() { return ToggleOf(ToggleId::SteelFlammability); }
constexpr std::string_view kAnchor = "<defName>Steel</defName>";
constexpr std::string_view kOpen = "<Flammability>";
constexpr std::string_view kClose = "</Flammability>";

// Prepares what the definitions file alone cannot show; what it returns is held during the press.
using Prepare = std::function<std::shared_ptr<void>(GameFolder&)>;

struct BadInput {
  std::string name;
  std::string bytes;  // the definitions file as written
  ProbeOutcome probe;
  std::u16string_view message;  // empty: the press writes
  std::string after;            // the file after a press that writes
  Prepare prepare = nullptr;
  ToggleState state = ToggleState::Normal;     // what the probe finds, when the press writes
  std::u16string label{g_texts[kNormalText]};  // what the probe shows then
  std::string back = {};                       // the file after a second press; empty: `bytes`
  bool needsSymbolicLink = false;              // skipped where none can be made
  bool boundedMemory = false;  // natively, run under an address-space limit near the file's size
};

// Failures name the row, not its bytes.
void PrintTo(const BadInput& c, std::ostream* out) { *out << c.name; }

// A file the press changes: `head` + "0.2" + `tail` becomes `head` + "0.0" + `tail`.
BadInput Writes(std::string name, const std::string& head, const std::string& tail,
                Prepare prepare = nullptr) {
  return {std::move(name),     head + "0.2" + tail, ProbeOutcome::Found, {},
          head + "0.0" + tail, std::move(prepare)};
}

BadInput Refused(std::string name, std::string bytes, ProbeOutcome probe, MessageId message,
                 Prepare prepare = nullptr) {
  return {std::move(name), std::move(bytes), probe, MessageText(message), {}, std::move(prepare)};
}

std::string Utf16(std::string_view ascii, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : ascii) {
    out += bigEndian ? '\0' : c;
    out += bigEndian ? c : '\0';
  }
  return out;
}

std::string Crlf(std::string_view lf) {
  std::string out;
  for (char c : lf) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string Head(std::string_view before = "") {
  return "<Defs>\n" + std::string(before) + "<ThingDef>" + std::string(kAnchor) + "<statBases>" +
         std::string(kOpen);
}
std::string Tail(std::string_view after = "") {
  return std::string(kClose) + "</statBases></ThingDef>\n</Defs>\n" + std::string(after);
}
const std::string kNormal = Head() + "0.2" + Tail();

fs::path DefPath(const GameFolder& game) { return game.PathOf(Steel().defPathA); }
fs::path TempPath(const GameFolder& game) { return game.PathOf(Steel().tempPathA); }

// Grows the file to `size` without writing a byte: a sparse file costs no disk.
Prepare GrowTo(std::uintmax_t size) {
  return [size](GameFolder& game) -> std::shared_ptr<void> {
#ifdef _WIN32
    // The i686 runtime's resize_file stops at 2 GiB ("File too large"): grow it by handle.
    HANDLE file = CreateFileW(DefPath(game).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open the file to grow it");
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    const bool grown = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    CloseHandle(file);
    if (!grown) throw std::runtime_error("cannot grow the file");
#else
    fs::resize_file(DefPath(game), size);
#endif
    return nullptr;
  };
}

// "0.2" and then `size` bytes of "x" as the value, written piece by piece: a damaged file whose
// value is far too long to be read whole.
Prepare HugeValue(std::size_t size) {
  return [size](GameFolder& game) -> std::shared_ptr<void> {
    std::ofstream out(DefPath(game), std::ios::binary | std::ios::trunc);
    out << Head() << "0.2";
    const std::string piece(1 << 20, 'x');
    for (std::size_t left = size; left > 0; left -= std::min(left, piece.size())) {
      out.write(piece.data(), static_cast<std::streamsize>(std::min(left, piece.size())));
    }
    out << Tail();
    EXPECT_TRUE(out.good());
    return nullptr;
  };
}

BadInput HugeValueRow(std::size_t size) {
  BadInput c{"value_of_" + std::to_string(size >> 20) + "_mib",
             kNormal,
             ProbeOutcome::Found,
             {},
             kNormal,
             HugeValue(size)};
  c.state = ToggleState::Other;
  c.label = u"0.2" + std::u16string(kCutValueLength - 3, u'x') + u"\u2026";
  c.back = Head() + "0.0" + Tail();
  c.boundedMemory = true;
  return c;
}

#ifndef _WIN32
// A link at the temporary path to the definitions file: written through, it would empty the
// very file the new content is made from.
Prepare LinkAtTemp() {
  return [](GameFolder& game) -> std::shared_ptr<void> {
    fs::create_symlink(DefPath(game).filename(), TempPath(game));
    return nullptr;
  };
}
#endif

// A file of another program beside the definitions file; any link at the temporary path points
// to it, and it must keep its bytes.
fs::path BystanderPath(const GameFolder& game) { return DefPath(game).parent_path() / "Other.xml"; }

// A hard link at the temporary path: any user may make one (no privilege on NTFS), and writing
// through it would overwrite the other file.
Prepare HardLinkAtTemp() {
  return [](GameFolder& game) -> std::shared_ptr<void> {
    testing_support::WriteFileBytes(BystanderPath(game), "<Other>kept</Other>\n");
#ifdef _WIN32
    EXPECT_TRUE(CreateHardLinkW(TempPath(game).wstring().c_str(),
                                BystanderPath(game).wstring().c_str(), nullptr))
        << GetLastError();
#else
    fs::create_hard_link(BystanderPath(game), TempPath(game));
#endif
    return nullptr;
  };
}

// A symbolic link at the temporary path to the other file. Wine accepts the call but makes no
// link: the row is skipped when none was made.
Prepare SymbolicLinkAtTemp() {
  return [](GameFolder& game) -> std::shared_ptr<void> {
    testing_support::WriteFileBytes(BystanderPath(game), "<Other>kept</Other>\n");
#ifdef _WIN32
    CreateSymbolicLinkW(TempPath(game).wstring().c_str(), L"Other.xml",
                        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
#else
    fs::create_symlink("Other.xml", TempPath(game));
#endif
    return nullptr;
  };
}

Prepare FolderAtTemp() {
  return [](GameFolder& game) -> std::shared_ptr<void> {
    testing_support::WriteFileBytes(TempPath(game) / "keep.txt", "kept");
    return nullptr;
  };
}

#ifdef _WIN32
// Another program reading the file while sharing everything, as a game or an editor might.
Prepare HeldByAnotherProgram() {
  return [](GameFolder& game) -> std::shared_ptr<void> {
    const HANDLE h = CreateFileW(DefPath(game).wstring().c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    return std::shared_ptr<void>(h, [](HANDLE held) { CloseHandle(held); });
  };
}
#else
// A child process holds a shared lock on the file until the guard is dropped.
Prepare HeldByAnotherProgram() {
  return [](GameFolder& game) -> std::shared_ptr<void> {
    int ready[2], release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) {
      ADD_FAILURE() << "pipe";
      return nullptr;
    }
    const std::string path = DefPath(game).string();
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      ::close(release[1]);
      const int fd = ::open(path.c_str(), O_RDONLY);
      const char ok = fd >= 0 && ::flock(fd, LOCK_SH) == 0 ? 'y' : 'n';
      [[maybe_unused]] ssize_t n = ::write(ready[1], &ok, 1);
      char byte;
      n = ::read(release[0], &byte, 1);  // returns at EOF, when the parent lets go
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char ok = 'n';
    EXPECT_EQ(::read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y');
    ::close(ready[0]);
    auto* state = new std::pair<int, pid_t>(release[1], child);
    return std::shared_ptr<void>(state, [](void* p) {
      auto* s = static_cast<std::pair<int, pid_t>*>(p);
      ::close(s->first);
      int status = 0;
      ::waitpid(s->second, &status, 0);
      delete s;
    });
  };
}

// A named pipe in the file's place: an open that waited for a writer would never return.
Prepare FifoInPlace() {
  return [](GameFolder& game) -> std::shared_ptr<void> {
    fs::remove(DefPath(game));
    EXPECT_EQ(::mkfifo(DefPath(game).c_str(), 0644), 0);
    return nullptr;
  };
}
#endif

std::vector<BadInput> Cases() {
  std::vector<BadInput> cases = {
      Refused("utf16le_bom", Utf16(kNormal, false), ProbeOutcome::NotFound,
              MessageId::ValueNotFound),
      Refused("utf16be_bom", Utf16(kNormal, true), ProbeOutcome::NotFound,
              MessageId::ValueNotFound),
      Refused("zero_before_anchor", std::string("<Defs>\0", 7) + kNormal, ProbeOutcome::NotFound,
              MessageId::ValueNotFound),
      Refused("zero_between_anchor_and_tag",
              "<Defs><ThingDef>" + std::string(kAnchor) + std::string(1, '\0') +
                  std::string(kOpen) + "0.2" + Tail(),
              ProbeOutcome::NotFound, MessageId::ValueNotFound),
      Refused("zero_between_value_and_closing_tag", Head() + "0.2" + std::string(1, '\0') + Tail(),
              ProbeOutcome::NotFound, MessageId::ValueNotFound),
      // The suffix runs to the file's end, not to its first zero byte.
      Writes("zero_after_closing_tag", Head(), Tail(std::string("\0tail\0\xFF", 7))),
      Refused("truncated_anchor_at_end", "<Defs><ThingDef><defName>Ste", ProbeOutcome::NotFound,
              MessageId::ValueNotFound),
      Refused("truncated_opening_tag_at_end", "<Defs>" + std::string(kAnchor) + "<Flammabil",
              ProbeOutcome::NotFound, MessageId::ValueNotFound),
      Refused("truncated_closing_tag_at_end", Head() + "0.2</Flammabilit", ProbeOutcome::NotFound,
              MessageId::ValueNotFound),
      Refused(
          "tag_with_attribute",
          "<Defs>" + std::string(kAnchor) + "<Flammability Unit=\"f\">0.2" + std::string(kClose),
          ProbeOutcome::NotFound, MessageId::ValueNotFound),
      // An anchor inside a comment is none: the live definition's element changes, Silver's stays.
      Writes("anchor_inside_comment",
             "<Defs>\n<!-- " + std::string(kAnchor) + " -->\n<ThingDef><defName>Silver</defName>" +
                 std::string(kOpen) + "0.2" + std::string(kClose) + "</ThingDef>\n<ThingDef>" +
                 std::string(kAnchor) + std::string(kOpen),
             Tail()),
      Writes("crlf_and_utf8_bom", Crlf("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n" + Head("\n")),
             Crlf(Tail("\n"))),
      Writes("single_line_of_several_mb", Head(std::string(6 << 20, 'x')),
             Tail(std::string(1 << 20, 'y'))),
      Writes("exactly_4096_bytes_tag_at_end",
             std::string(4096 - Head().size() - 3 - kClose.size(), ' ') + Head(),
             std::string(kClose)),
      Refused("sparse_2_gib", kNormal, ProbeOutcome::OpenFailed, MessageId::OpenFailed,
              GrowTo(std::uintmax_t{1} << 31)),
      // Read by its low 32 bits it would look like a small, valid file and be cut to that.
      Refused("sparse_4_gib_and_a_few_bytes", kNormal, ProbeOutcome::OpenFailed,
              MessageId::OpenFailed, GrowTo((std::uintmax_t{1} << 32) + kNormal.size())),
      Refused("folder_at_the_temporary_path", kNormal, ProbeOutcome::Found, MessageId::WriteFailed,
              FolderAtTemp()),
      Refused("held_by_another_program", kNormal, ProbeOutcome::OpenFailed, MessageId::OpenFailed,
              HeldByAnotherProgram()),
  };
  cases.push_back(HugeValueRow(std::size_t{256} << 20));
  cases.push_back(Writes("hard_link_at_the_temporary_path", Head(), Tail(), HardLinkAtTemp()));
  cases.push_back(
      Writes("symbolic_link_at_the_temporary_path", Head(), Tail(), SymbolicLinkAtTemp()));
  cases.back().needsSymbolicLink = true;
#ifndef _WIN32
  cases.push_back(Writes("link_at_the_temporary_path", Head(), Tail(), LinkAtTemp()));
  cases.push_back(Refused("fifo_in_the_files_place", kNormal, ProbeOutcome::OpenFailed,
                          MessageId::OpenFailed, FifoInPlace()));
#endif
  return cases;
}

// What a file is, cheaply: its type, and for a regular file its size and bytes (only its head
// and tail when it is too large to read whole).
std::string Fingerprint(const fs::path& path) {
  const fs::file_status status = fs::symlink_status(path);
  std::string print = std::to_string(static_cast<int>(status.type())) + ":";
  if (status.type() == fs::file_type::directory) {
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(path)) {
      entries.push_back(entry.path().filename().string() + "=" + Fingerprint(entry.path()));
    }
    std::sort(entries.begin(), entries.end());
    for (const std::string& entry : entries) print += entry + ";";
    return print;
  }
  if (status.type() != fs::file_type::regular) return print;
  const std::uintmax_t size = fs::file_size(path);
  print += std::to_string(size) + ":";
  if (size <= (64u << 20)) return print + testing_support::ReadFileBytes(path);
  std::ifstream in(path, std::ios::binary);
  std::string part(1 << 16, '\0');
  in.read(part.data(), static_cast<std::streamsize>(part.size()));
  print += part;
  in.seekg(-static_cast<std::streamoff>(part.size()), std::ios::end);
  in.read(part.data(), static_cast<std::streamsize>(part.size()));
  return print + part;
}

// Every file and folder in the game folder but the definitions file and the temporary path.
std::string OtherFiles(const GameFolder& game) {
  std::vector<std::string> entries;
  for (auto it = fs::recursive_directory_iterator(game.root());
       it != fs::recursive_directory_iterator(); ++it) {
    if (it->path() == DefPath(game) || it->path() == TempPath(game)) {
      if (it->is_directory() && !it->is_symlink()) it.disable_recursion_pending();
      continue;
    }
    const bool folder = it->is_directory() && !it->is_symlink();
    entries.push_back(it->path().string() + "=" + (folder ? "folder" : Fingerprint(it->path())));
  }
  std::sort(entries.begin(), entries.end());
  std::string print;
  for (const std::string& entry : entries) print += entry + ";";
  return print;
}

bool IsSymbolicLink(const fs::path& path) {
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesW(path.wstring().c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
#else
  return fs::is_symlink(fs::symlink_status(path));
#endif
}

// The probe, then a press, and for a file that the press changed a second press.
void ProbeAndPress(const BadInput& c, GameFolder& game, const std::string& before,
                   const std::string& tempBefore) {
  FaultyFileServices counting;  // fails nothing; counts what is held

  const ToggleStatus status = ReadToggleStatus(Steel().id, counting);
  EXPECT_EQ(status.outcome, c.probe);
  EXPECT_EQ(counting.held(), 0);

  RecordingDialog dialog;
  if (c.message.empty()) {
    EXPECT_EQ(status.state, c.state);
    ProbeToggle(dialog, Steel().id, counting);
    EXPECT_EQ(dialog.labels[Steel().statusId], c.label);
  }
  ApplyToggle(dialog, Steel().id, counting);
  EXPECT_EQ(counting.held(), 0);
  if (c.message.empty()) {
    const ToggleState first =
        c.state == ToggleState::Normal ? ToggleState::Modified : ToggleState::Normal;
    const ToggleState second =
        first == ToggleState::Normal ? ToggleState::Modified : ToggleState::Normal;
    EXPECT_TRUE(dialog.messages.empty());
    EXPECT_EQ(dialog.labels[Steel().statusId], StatusText(Steel(), first, {}));
    EXPECT_EQ(fs::symlink_status(DefPath(game)).type(), fs::file_type::regular);
    EXPECT_FALSE(IsSymbolicLink(DefPath(game)));
    EXPECT_TRUE(game.Read(Steel().defPathA) == c.after) << "the file is not the one expected";
    EXPECT_FALSE(game.Exists(Steel().tempPathA));
    ApplyToggle(dialog, Steel().id, counting);
    EXPECT_EQ(dialog.labels[Steel().statusId], StatusText(Steel(), second, {}));
    EXPECT_TRUE(game.Read(Steel().defPathA) == (c.back.empty() ? c.bytes : c.back))
        << "the second press did not give the file expected";
  } else {
    ASSERT_EQ(dialog.messages.size(), 1u);
    EXPECT_EQ(dialog.messages[0], c.message);
    EXPECT_TRUE(dialog.labels.empty());
    EXPECT_TRUE(Fingerprint(DefPath(game)) == before) << "the file changed";
    EXPECT_TRUE(Fingerprint(TempPath(game)) == tempBefore) << "the temporary path changed";
  }
  EXPECT_EQ(counting.held(), 0);
}

// Runs `checks` in a child whose address space may grow by `growth` bytes and no more. Only on
// Linux: elsewhere, and under AddressSanitizer (whose shadow memory needs no limit), they run
// here without one.
template <typename Checks>
void WithAddressSpaceGrowth(std::uintmax_t growth, Checks checks) {
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__) && !QUILLET_HAS_ASAN
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    unsigned long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) +
                         static_cast<rlim_t>(growth);
    const rlimit bound{limit, RLIM_INFINITY};
    const bool limited = pages > 0 && ::setrlimit(RLIMIT_AS, &bound) == 0;
    EXPECT_TRUE(limited) << "no address-space limit";
    // Nothing may leave the child but its exit status: it must not go on with the parent's work.
    try {
      checks();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "exception under the address-space limit: " << e.what();
    } catch (...) {
      ADD_FAILURE() << "exception under the address-space limit";
    }
    std::cout.flush();
    std::fflush(nullptr);
    ::_exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "under the address-space limit the checks failed or the process died"
      << (WIFSIGNALED(status) ? " of signal " + std::to_string(WTERMSIG(status)) : std::string());
#else
  (void)growth;
  checks();
#endif
}

class BadInputTest : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, ProbeAndPressLeaveTheFileWholeAndSayWhy) {
  const BadInput& c = GetParam();
  GameFolder game;
  game.Write(Steel().defPathA, c.bytes);
  // Without Version.txt steel's era is the plants file's: a game of the rows' own version.
  game.Write(ToggleOf(ToggleId::StrawberryHarvest).defPathA, testing_support::PlantsXml());
  const std::shared_ptr<void> held = c.prepare ? c.prepare(game) : nullptr;
  if (c.needsSymbolicLink && !IsSymbolicLink(TempPath(game))) {
    GTEST_SKIP() << "no symbolic link can be made here (Wine accepts the call and makes none)";
  }
  const std::string before = Fingerprint(DefPath(game));
  const std::string tempBefore = Fingerprint(TempPath(game));
  const std::string others = OtherFiles(game);

  if (c.boundedMemory) {
    // The mapping of the file and a little more: the value is never copied whole.
    WithAddressSpaceGrowth(fs::file_size(DefPath(game)) + (std::uintmax_t{64} << 20),
                           [&] { ProbeAndPress(c, game, before, tempBefore); });
  } else {
    ProbeAndPress(c, game, before, tempBefore);
  }
  EXPECT_TRUE(OtherFiles(game) == others) << "another file in the game folder changed";
}

INSTANTIATE_TEST_SUITE_P(Files, BadInputTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<BadInput>& info) {
                           return info.param.name;
                         });

}  // namespace
