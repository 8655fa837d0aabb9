// Strange definitions files, one row each: what the probe finds, what a press says, and that the
// file is either untouched or changed in exactly the value's bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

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
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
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
  std::u16string_view message;  // empty: the press writes the modified value
  std::string after;            // the file after a press that writes
  Prepare prepare = nullptr;
};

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
      // The first anchor counts even inside a comment: the element after it is the one changed.
      Writes("anchor_inside_comment",
             "<Defs>\n<!-- " + std::string(kAnchor) + " -->\n<ThingDef><defName>Silver</defName>" +
                 std::string(kOpen),
             std::string(kClose) + "</ThingDef>\n<ThingDef>" + std::string(kAnchor) +
                 std::string(kOpen) + "0.2" + Tail()),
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

class BadInputTest : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, ProbeAndPressLeaveTheFileWholeAndSayWhy) {
  const BadInput& c = GetParam();
  GameFolder game;
  game.Write(Steel().defPathA, c.bytes);
  const std::shared_ptr<void> held = c.prepare ? c.prepare(game) : nullptr;
  const std::string before = Fingerprint(DefPath(game));
  const std::string tempBefore = Fingerprint(TempPath(game));
  FaultyFileServices counting;  // fails nothing; counts what is held

  const ToggleStatus status = ReadToggleStatus(Steel().id, counting);
  EXPECT_EQ(status.outcome, c.probe);
  EXPECT_EQ(counting.held(), 0);

  RecordingDialog dialog;
  ApplyToggle(dialog, Steel().id, counting);
  EXPECT_EQ(counting.held(), 0);
  if (c.message.empty()) {
    EXPECT_EQ(status.state, ToggleState::Normal);
    EXPECT_TRUE(dialog.messages.empty());
    EXPECT_EQ(dialog.labels[Steel().statusId], g_texts[Steel().modifiedText]);
    EXPECT_EQ(fs::symlink_status(DefPath(game)).type(), fs::file_type::regular);
    EXPECT_TRUE(game.Read(Steel().defPathA) == c.after) << "the file is not the one expected";
    EXPECT_FALSE(game.Exists(Steel().tempPathA));
    ApplyToggle(dialog, Steel().id, counting);  // and back, byte for byte
    EXPECT_TRUE(game.Read(Steel().defPathA) == c.bytes) << "the round trip changed the file";
  } else {
    ASSERT_EQ(dialog.messages.size(), 1u);
    EXPECT_EQ(dialog.messages[0], c.message);
    EXPECT_TRUE(dialog.labels.empty());
    EXPECT_TRUE(Fingerprint(DefPath(game)) == before) << "the file changed";
    EXPECT_TRUE(Fingerprint(TempPath(game)) == tempBefore) << "the temporary path changed";
  }
  EXPECT_EQ(counting.held(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, BadInputTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<BadInput>& info) {
                           return info.param.name;
                         });

}  // namespace
