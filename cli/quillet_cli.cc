#include "cli/quillet_cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>

#include "os/utf.h"
#include "patch/def_layout.h"
#include "patch/def_lock.h"
#include "patch/def_text.h"
#include "patch/def_toggle.h"
#include "patch/former_temp.h"
#include "patch/toggle_action.h"
#include "patch/toggle_probe.h"

namespace {

struct RowName {
  ToggleId id;
  std::string_view name;
  std::string_view what;
};

constexpr std::array<RowName, kToggleCount> kRows = {{
    {ToggleId::StrawberryHarvest, "strawberry", "what a strawberry plant yields when harvested"},
    {ToggleId::PotatoHarvest, "potato", "what a potato plant yields when harvested"},
    {ToggleId::GeneratorFuel, "generator-fuel", "fuel consumption of the fuelled generator"},
    {ToggleId::GeneratorPower, "generator-power", "power output of the fuelled generator"},
    {ToggleId::SteelFlammability, "steel-flammability", "flammability of steel"},
}};

constexpr std::string_view kUsage =
    "usage: quillet [-C DIR] [--json] status\n"
    "       quillet [-C DIR] [--json] toggle ROW...\n"
    "       quillet [-C DIR] [--json] reset\n"
    "       quillet --help | --version\n"
    "ROW: strawberry, potato, generator-fuel, generator-power, steel-flammability, or 1 to 5.\n"
    "Run 'quillet --help' for what each row changes.\n";

// A value may hold tabs or line breaks; written as C escapes they cannot break the line format.
std::string EscapeField(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    if (ch == '\\') {
      out += "\\\\";
    } else if (ch == '\t') {
      out += "\\t";
    } else if (ch == '\n') {
      out += "\\n";
    } else if (ch == '\r') {
      out += "\\r";
    } else if (b < 0x20 || b == 0x7F) {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

std::optional<ToggleId> ParseRow(std::string_view text) {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (text == kRows[i].name || text == std::to_string(i + 1)) return kRows[i].id;
  }
  return std::nullopt;
}

const RowName& NameOf(ToggleId id) { return kRows[static_cast<int>(id)]; }

std::string_view StateName(ToggleState state) {
  switch (state) {
    case ToggleState::Normal:
      return "normal";
    case ToggleState::Modified:
      return "modified";
    case ToggleState::Other:
      break;
  }
  return "other";
}

struct RowLine {
  ToggleId id;
  std::string_view state;
  std::optional<std::string> value;
  std::string status;
  std::optional<std::int32_t> cutFrom =
      std::nullopt;                   // the whole value's bytes, when `value` is its beginning
  const DefLayout* layout = nullptr;  // whose values the state was taken against
};

RowLine StatusLine(ToggleId id) {
  const DefToggle& toggle = ToggleOf(id);
  const ToggleStatus status = ReadToggleStatus(id);
  switch (status.outcome) {
    case ProbeOutcome::Found:
      return {id,
              StateName(status.state),
              Utf8FromUtf16(status.value),
              Utf8FromUtf16(StatusText(toggle, status.state, status.value, status.valueCut)),
              status.valueCut ? std::optional(status.valueBytes) : std::nullopt,
              status.layout};
    case ProbeOutcome::FileMissing:
      return {id, "missing", std::nullopt, Utf8FromUtf16(MessageText(MessageId::FileMissing))};
    case ProbeOutcome::OpenFailed:
      return {id, "unopenable", std::nullopt, Utf8FromUtf16(MessageText(MessageId::OpenFailed))};
    case ProbeOutcome::BrokenLink:
      return {id, "broken-link", std::nullopt, Utf8FromUtf16(MessageText(MessageId::BrokenLink))};
    case ProbeOutcome::NotFound:
      break;
  }
  return {id, "not-found", std::nullopt, Utf8FromUtf16(MessageText(MessageId::StatusNotFound))};
}

// A catalogue path as this system writes paths.
std::string ShownPath(std::u16string_view path) {
  std::string shown = Utf8FromUtf16(path);
#ifndef _WIN32
  std::replace(shown.begin(), shown.end(), '\\', '/');
#endif
  return shown;
}

// The line for a change, or none for a row that a reset found normal and left alone. A lock that
// cannot be had is said on `err` too, with its cause: no wait or retry would help there.
std::optional<RowLine> ChangeLine(ToggleId id, ChangeMode mode, std::ostream& err) {
  const DefToggle& toggle = ToggleOf(id);
  const ToggleResult result = ChangeToggle(id, mode);
  if (result.outcome == ActionOutcome::LockFailed) {
    err << "quillet: " << NameOf(id).name << ": nothing written: the writer lock of "
        << ShownPath(PlaceRow(id, ReadGameVersion()).files.defPathW)
        << (result.lock == LockStatus::Taken
                ? " is taken: its name belongs to an object that is not Quillet's (another "
                  "program's)"
                : " cannot be made here")
        << '\n';
    err.flush();
  }
  switch (result.outcome) {
    case ActionOutcome::Written:
      return RowLine{id,
                     StateName(result.written),
                     std::string(result.valueWritten),
                     Utf8FromUtf16(StatusText(toggle, result.written, {})),
                     std::nullopt,
                     result.layout};
    case ActionOutcome::LeftNormal:
      return std::nullopt;
    case ActionOutcome::FileMissing:
      return RowLine{id, "missing", std::nullopt,
                     Utf8FromUtf16(MessageText(MessageId::FileMissing))};
    case ActionOutcome::OpenFailed:
      return RowLine{id, "unopenable", std::nullopt,
                     Utf8FromUtf16(MessageText(MessageId::OpenFailed))};
    case ActionOutcome::NotFound:
      return RowLine{id, "not-found", std::nullopt,
                     Utf8FromUtf16(MessageText(MessageId::ValueNotFound))};
    case ActionOutcome::LockFailed:
      return RowLine{id, "lock-taken", std::nullopt,
                     Utf8FromUtf16(MessageText(MessageId::OpenFailed))};
    case ActionOutcome::BrokenLink:
      return RowLine{id, "broken-link", std::nullopt,
                     Utf8FromUtf16(MessageText(MessageId::BrokenLink))};
    case ActionOutcome::OtherNames:
      // The value it holds is shown: only the change was refused.
      return RowLine{id,
                     "hard-linked",
                     Utf8FromUtf16(result.valueBefore),
                     Utf8FromUtf16(MessageText(MessageId::OtherNames)),
                     std::nullopt,
                     result.layout};
    case ActionOutcome::WriteFailed:
      break;
  }
  RowLine line{id, "unwritable", std::nullopt, Utf8FromUtf16(MessageText(MessageId::WriteFailed))};
  line.layout = result.layout;
  return line;
}

bool IsFailure(const RowLine& line) {
  return line.state == "missing" || line.state == "unopenable" || line.state == "not-found" ||
         line.state == "unwritable" || line.state == "lock-taken" || line.state == "broken-link" ||
         line.state == "hard-linked";
}

// Text lines go out one by one as the rows are done, so an interrupted run shows what it did;
// JSON goes out whole at the end. A failed write is remembered, the work goes on.
class Report {
 public:
  Report(std::ostream& out, bool json)
      : out_(out), json_(json), rows_(nlohmann::ordered_json::array()) {}

  void Add(const RowLine& line) {
    if (IsFailure(line)) failed_ = true;
    const DefToggle& toggle = ToggleOf(line.id);
    if (json_) {
      nlohmann::ordered_json row = {
          {"row", NameOf(line.id).name},
          {"caption", Utf8FromUtf16(g_texts[toggle.captionText])},
          {"state", line.state},
          {"value", line.value ? nlohmann::ordered_json(*line.value) : nlohmann::ordered_json()},
          {"status", line.status},
          {"layout", line.layout != nullptr ? nlohmann::ordered_json(line.layout->name)
                                            : nlohmann::ordered_json()}};
      if (line.cutFrom) {
        row["cut"] = true;
        row["byteLength"] = *line.cutFrom;
      }
      rows_.push_back(std::move(row));
      return;
    }
    out_ << NameOf(line.id).name << '\t' << Utf8FromUtf16(g_texts[toggle.captionText]) << '\t'
         << EscapeField(line.status) << '\n';
    Flush();
  }

  // Writes what is still held; false when some output could not be written.
  bool Finish() {
    if (json_) {
      out_ << rows_.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    }
    Flush();
    return writeErrno_ == 0;
  }

  bool failed() const { return failed_; }
  int writeErrno() const { return writeErrno_; }

 private:
  void Flush() {
    if (writeErrno_ != 0) return;
    errno = 0;
    out_.flush();
    if (!out_) writeErrno_ = errno != 0 ? errno : EIO;
  }

  std::ostream& out_;
  bool json_;
  nlohmann::ordered_json rows_;
  bool failed_ = false;
  int writeErrno_ = 0;
};

// Puts the former current directory back when the call ends, for callers that live on.
class DirectoryRestorer {
 public:
  DirectoryRestorer() : previous_(std::filesystem::current_path(error_)) {}
  ~DirectoryRestorer() {
    if (error_) return;
    std::filesystem::current_path(previous_, error_);
  }
  DirectoryRestorer(const DirectoryRestorer&) = delete;
  DirectoryRestorer& operator=(const DirectoryRestorer&) = delete;

 private:
  std::error_code error_;
  std::filesystem::path previous_;
};

// Arguments are UTF-8 everywhere; on Windows the path goes to the wide call, never through the
// ANSI code page.
bool EnterFolder(const std::string& folder, std::string* why) {
  const std::filesystem::path path(std::u8string(folder.begin(), folder.end()));
  std::error_code error;
  std::filesystem::current_path(path, error);
  if (!error) return true;
  std::error_code ignored;
  // Windows reports a file given as the folder as an invalid argument.
  if (std::filesystem::is_regular_file(path, ignored)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  *why = error.message();
  return false;
}

// The game's versions from the oldest, with the first and the last release each layout stands for.
struct VersionSpan {
  GameVersion version;
  std::string_view first;
  std::string_view last;  // empty: and every later one
};
constexpr std::array<VersionSpan, kVersionCount> kVersionsInOrder = {{
    {GameVersion::V0_14, "0.14", "0.14"},
    {GameVersion::V0_15, "0.15", "0.15"},
    {GameVersion::V0_16, "0.16", "0.17"},
    {GameVersion::V0_18, "0.18", "0.18"},
    {GameVersion::V1_0, "0.19", "1.0"},
    {GameVersion::V1_1, "1.1", ""},
}};

// A row's values by version, runs of versions with the same pair as one range.
std::string ValuesByVersion(const RowName& row, const DefToggle& toggle) {
  std::string text;
  for (std::size_t begin = 0; begin < kVersionsInOrder.size();) {
    const DefLayout& layout = LayoutOf(row.id, kVersionsInOrder[begin].version);
    std::size_t end = begin + 1;
    while (end < kVersionsInOrder.size()) {
      const DefLayout& next = LayoutOf(row.id, kVersionsInOrder[end].version);
      if (next.normalValueA != layout.normalValueA || next.modifiedValueA != layout.modifiedValueA)
        break;
      ++end;
    }
    const VersionSpan& from = kVersionsInOrder[begin];
    const VersionSpan& to = kVersionsInOrder[end - 1];
    std::string versions;
    if (begin == 0 && end == kVersionsInOrder.size()) {
      versions = "every version";
    } else if (to.last.empty()) {
      versions = std::string(from.first) + " and later";
    } else if (from.first == to.last) {
      versions = std::string(from.first);
    } else {
      versions = std::string(from.first) + " to " + std::string(to.last);
    }
    text += "     " + versions + ": normal " + std::string(layout.normalValueA) + ", modified " +
            std::string(layout.modifiedValueA) + " (shown as " +
            Utf8FromUtf16(g_texts[toggle.modifiedText]) + ")\n";
    begin = end;
  }
  return text;
}

std::string HelpFooter() {
  std::string text = "Rows, by name or by the dialog's row number from the top:\n";
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const DefToggle& toggle = ToggleOf(kRows[i].id);
    text += "  " + std::to_string(i + 1) + "  " + std::string(kRows[i].name) + ": " +
            std::string(kRows[i].what) + " (button " + Utf8FromUtf16(g_texts[toggle.captionText]) +
            ")\n" + ValuesByVersion(kRows[i], toggle);
  }
  text +=
      "\nThe values depend on the game's version, which Version.txt in the game folder names;\n"
      "without it the definitions themselves tell. From 1.1 on they lie below Data, before\n"
      "below Mods.\n";
  text +=
      "\nstatus changes nothing. toggle writes the modified value where the normal one stands\n"
      "and the normal value in place of any other. reset leaves normal rows alone and prints a\n"
      "line only for the rows it changed or could not change.\n"
      "\nOutput: one line per row, ROW<TAB>CAPTION<TAB>STATUS, in UTF-8. STATUS is what the "
      "dialog\nshows: " +
      Utf8FromUtf16(g_texts[kNormalText]) +
      " for the normal value, the row's modified text, any other value as it stands\n"
      "(tabs, line breaks, other control characters and backslashes as C escapes), or why the\n"
      "row could not be read or changed. A value of more than " +
      std::to_string(kMaxValueBytes) +
      " bytes (damage, not a setting)\n"
      "is shown by its first " +
      std::to_string(kCutValueLength) +
      " characters and \u2026. Bytes that are not UTF-8 show as U+FFFD.\n"
      "\n--json gives the values without escapes, with the same U+FFFD for bytes that are not\n"
      "UTF-8, and in \"layout\" the version whose values were used (null when none applied); a\n"
      "value cut short also has \"cut\": true and \"byteLength\", its length in bytes.\n"
      "\nA definitions file that is a symbolic link is changed where it points, the link kept;\n"
      "one that leads nowhere is the state broken-link. A file with other hard links is not\n"
      "changed (hard-linked), since they would keep the old content; status still reads it.\n"
      "\nExit status: 0 every row done; 1 some row's file missing or unopenable, its value not\n"
      "found, or the new content not written; 2 bad usage (nothing is changed).\n";
  return text;
}

void PrintUsageError(std::ostream& err, std::string_view message) {
  err << "quillet: " << message << '\n' << kUsage;
  err.flush();
}

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "Quillet flips five gameplay values in the game's definition files, changing only the\n"
      "value's bytes. Run it in the game's folder, or name that folder with -C.\n\n"
      "  quillet [-C DIR] [--json] status\n"
      "  quillet [-C DIR] [--json] toggle ROW...\n"
      "  quillet [-C DIR] [--json] reset\n",
      "quillet"};
  app.footer(HelpFooter());
  app.set_version_flag("--version",
                       "quillet " QUILLET_VERSION
                       "\nMIT licence; third-party notices in THIRD-PARTY-NOTICES.txt");
  std::vector<std::string> folders;
  app.add_option("-C", folders, "Work in the game folder DIR (several -C apply one after another)")
      ->type_name("DIR")
      ->allow_extra_args(false);
  bool json = false;
  app.add_flag("--json", json,
               "Write a JSON array of {row, caption, state, value, status, layout}");
  app.require_subcommand(1);
  app.fallthrough();

  CLI::App* status = app.add_subcommand("status", "Show what the game's files hold for every row");
  CLI::App* toggle = app.add_subcommand("toggle", "Flip each ROW, in the order given");
  std::vector<std::string> rowArgs;
  toggle
      ->add_option("ROW", rowArgs,
                   "strawberry, potato, generator-fuel, generator-power, "
                   "steel-flammability, or 1 to 5")
      ->required();
  CLI::App* reset =
      app.add_subcommand("reset", "Put every row that is not normal back to the normal value");

  try {
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    app.parse(reversed);
  } catch (const CLI::Success& e) {  // --help or --version
    app.exit(e, out, err);
    return out.flush() ? kExitDone : kExitRowFailed;
  } catch (const CLI::ParseError& e) {
    PrintUsageError(err, e.what());
    return kExitUsage;
  }

  // Every row is checked before any folder is entered or any file touched.
  std::vector<ToggleId> rows;
  for (const std::string& arg : rowArgs) {
    const auto id = ParseRow(arg);
    if (!id) {
      PrintUsageError(err, "unknown row '" + arg + "'");
      return kExitUsage;
    }
    rows.push_back(*id);
  }

  const DirectoryRestorer restorer;
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;  // as git -C "" does
    std::string why;
    if (!EnterFolder(folder, &why)) {
      err << "quillet: cannot enter the folder '" << folder << "': " << why << '\n';
      err.flush();
      return kExitUsage;
    }
  }

  // An interrupted change (a kill, a power cut) can leave a temporary file that the game would
  // read as one more definitions file. Taking a row's lock removes its leftover, so status and
  // reset, which take every row's, clean them all; toggle, given some rows only, sweeps first.
  Report report(out, json);
  if (status->parsed()) {
    for (const RowName& row : kRows) report.Add(StatusLine(row.id));
    // Removed only by a press, and only when it is our leftover: anything else is someone's.
    for (const std::u16string_view name : ForeignFormerXmlFiles()) {
      err << "quillet: warning: " << ShownPath(name)
          << " is not a file of Quillet's; the game reads it as more definitions\n";
    }
    err.flush();
  } else if (toggle->parsed()) {
    RemoveLeftoverTemps();
    for (const ToggleId id : rows) report.Add(*ChangeLine(id, ChangeMode::Flip, err));
  } else if (reset->parsed()) {
    for (const RowName& row : kRows) {
      if (const auto line = ChangeLine(row.id, ChangeMode::ResetToNormal, err)) report.Add(*line);
    }
  }
  const bool written = report.Finish();
  // A reader that left early (EPIPE) wanted no more; any other loss of output is an error.
  if (!written && report.writeErrno() != EPIPE) {
    err << "quillet: cannot write the output: " << std::strerror(report.writeErrno()) << '\n';
    err.flush();
    return kExitRowFailed;
  }
  return report.failed() ? kExitRowFailed : kExitDone;
}

}  // namespace

int RunQuillet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    return RunCommand(args, out, err);
  } catch (const std::exception& e) {
    // Only a system short of memory gets here: what input can make large fails as its row.
    err << "quillet: " << e.what() << '\n';
    err.flush();
    return kExitRowFailed;
  }
}
