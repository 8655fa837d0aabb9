#include "cli/quillet_cli.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>

#include "cli/cli_texts.h"
#include "cli/game_running.h"
#include "cli/game_search.h"
#include "os/utf.h"
#include "patch/def_layout.h"
#include "patch/def_lock.h"
#include "patch/def_text.h"
#include "patch/def_toggle.h"
#include "patch/former_temp.h"
#include "patch/game_folder.h"
#include "patch/toggle_action.h"
#include "patch/toggle_probe.h"

namespace {

namespace fs = std::filesystem;

struct RowName {
  ToggleId id;
  std::string_view name;
  CliTextId what;
};

constexpr std::array<RowName, kToggleCount> kRows = {{
    {ToggleId::StrawberryHarvest, "strawberry", CliTextId::StrawberryWhat},
    {ToggleId::PotatoHarvest, "potato", CliTextId::PotatoWhat},
    {ToggleId::GeneratorFuel, "generator-fuel", CliTextId::GeneratorFuelWhat},
    {ToggleId::GeneratorPower, "generator-power", CliTextId::GeneratorPowerWhat},
    {ToggleId::SteelFlammability, "steel-flammability", CliTextId::SteelWhat},
}};

// A lock wait longer than this is said on stderr: a change takes milliseconds.
constexpr std::uint32_t kWaitNoticeMs = 500;

const RowName& NameOf(ToggleId id) { return kRows[static_cast<int>(id)]; }

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::optional<ToggleId> ParseRow(std::string_view text) {
  const std::string lower = Lower(text);
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (lower == kRows[i].name || lower == std::to_string(i + 1)) return kRows[i].id;
  }
  return std::nullopt;
}

std::optional<ToggleState> ParseTarget(std::string_view text) {
  const std::string lower = Lower(text);
  if (lower == "normal") return ToggleState::Normal;
  if (lower == "modified") return ToggleState::Modified;
  return std::nullopt;
}

// The command line's own words in its messages' language; the rows' texts follow UiLanguage().
class Words {
 public:
  explicit Words(Language language) : language_(language) {}
  std::string operator()(CliTextId id) const { return Utf8FromUtf16(CliTextOf(id, language_)); }
  std::string operator()(CliTextId id, std::string_view a) const {
    return Utf8FromUtf16(FormatText(CliTextOf(id, language_), {Utf16FromUtf8(a)}));
  }
  std::string operator()(CliTextId id, std::string_view a, std::string_view b) const {
    return Utf8FromUtf16(
        FormatText(CliTextOf(id, language_), {Utf16FromUtf8(a), Utf16FromUtf8(b)}));
  }
  std::string operator()(CliTextId id, std::string_view a, std::string_view b,
                         std::string_view c) const {
    return Utf8FromUtf16(FormatText(CliTextOf(id, language_),
                                    {Utf16FromUtf8(a), Utf16FromUtf8(b), Utf16FromUtf8(c)}));
  }
  std::string operator()(CliTextId id, std::string_view a, std::string_view b, std::string_view c,
                         std::string_view d) const {
    return Utf8FromUtf16(
        FormatText(CliTextOf(id, language_),
                   {Utf16FromUtf8(a), Utf16FromUtf8(b), Utf16FromUtf8(c), Utf16FromUtf8(d)}));
  }

 private:
  Language language_;
};

// ---- The arguments ---------------------------------------------------------------------------

enum class Command { None, Status, Toggle, Set, Reset, Help };

// A usage mistake, kept as its text and arguments until the language is known.
struct UsageError {
  CliTextId id;
  std::vector<std::string> args;
};

struct Arguments {
  Command command = Command::None;
  std::vector<ToggleId> rows;
  ToggleState target = ToggleState::Normal;  // for set
  std::vector<std::string> folders;
  bool json = false;
  std::optional<std::string> lang;
  bool help = false;
  bool version = false;
  std::optional<UsageError> error;  // the first mistake
};

constexpr std::array<std::string_view, 5> kCommandNames = {"status", "toggle", "set", "reset",
                                                           "help"};

std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The command a mistyped word most likely meant, when one is near enough to be a guess.
std::optional<std::string_view> ClosestCommand(std::string_view word) {
  const std::string lower = Lower(word);
  std::optional<std::string_view> best;
  std::size_t bestDistance = 3;
  for (const std::string_view name : kCommandNames) {
    const std::size_t distance = EditDistance(lower, name);
    if (distance < bestDistance) {
      best = name;
      bestDistance = distance;
    }
  }
  return best;
}

void Fail(Arguments* parsed, CliTextId id, std::vector<std::string> args) {
  if (!parsed->error) parsed->error = UsageError{id, std::move(args)};
}

void ParseWords(const std::vector<std::string>& words, Arguments* parsed) {
  if (words.empty()) {
    if (!parsed->help && !parsed->version) Fail(parsed, CliTextId::NoCommand, {});
    return;
  }
  const std::string& name = words[0];
  const std::vector<std::string> rest(words.begin() + 1, words.end());
  const auto takeRows = [&](std::span<const std::string> rowWords) {
    for (const std::string& word : rowWords) {
      const auto id = ParseRow(word);
      if (!id) {
        Fail(parsed, CliTextId::NotARow, {word});
        return;
      }
      parsed->rows.push_back(*id);
    }
  };
  if (name == "help") {
    parsed->command = Command::Help;
  } else if (name == "status") {
    parsed->command = Command::Status;
    takeRows(rest);
  } else if (name == "toggle") {
    parsed->command = Command::Toggle;
    if (rest.empty()) Fail(parsed, CliTextId::NeedsRows, {name});
    takeRows(rest);
  } else if (name == "set") {
    parsed->command = Command::Set;
    const auto target = rest.empty() ? std::nullopt : ParseTarget(rest.back());
    if (!target) {
      Fail(parsed, CliTextId::SetNeedsState, {});
      return;
    }
    parsed->target = *target;
    if (rest.size() == 1) Fail(parsed, CliTextId::NeedsRows, {name});
    takeRows(std::span(rest).first(rest.size() - 1));
  } else if (name == "reset") {
    parsed->command = Command::Reset;
    if (!rest.empty()) Fail(parsed, CliTextId::TakesNoRows, {rest[0]});
  } else if (const auto closest = ClosestCommand(name)) {
    Fail(parsed, CliTextId::NotACommandDidYouMean, {name, std::string(*closest)});
  } else {
    Fail(parsed, CliTextId::NotACommand, {name});
  }
}

// quillet [OPTION...] COMMAND [WORD...], options anywhere before a "--".
Arguments ParseArguments(const std::vector<std::string>& args) {
  Arguments parsed;
  std::vector<std::string> words;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      words.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // The option's name and a value joined to it: --name=VALUE, -C=DIR or -CDIR.
    std::string name = arg;
    std::optional<std::string> joined;
    if (arg.starts_with("--")) {
      if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
        name = arg.substr(0, eq);
        joined = arg.substr(eq + 1);
      }
    } else if (arg.size() > 2) {
      name = arg.substr(0, 2);
      joined = arg.substr(arg[2] == '=' ? 3 : 2);
    }
    const auto value = [&]() -> std::optional<std::string> {
      if (joined) return joined;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    if (name == "-C" || name == "--game-dir") {
      if (const auto folder = value()) {
        parsed.folders.push_back(*folder);
      } else {
        Fail(&parsed, CliTextId::OptionNeedsFolder, {name});
      }
    } else if (name == "--lang") {
      if (const auto lang = value()) {
        parsed.lang = *lang;
      } else {
        Fail(&parsed, CliTextId::OptionNeedsLanguage, {name});
      }
    } else if (joined) {
      // Flags take no value.
      Fail(&parsed, CliTextId::UnknownOption, {arg});
    } else if (name == "--json") {
      parsed.json = true;
    } else if (name == "-h" || name == "--help") {
      parsed.help = true;
    } else if (name == "-V" || name == "--version") {
      parsed.version = true;
    } else {
      Fail(&parsed, CliTextId::UnknownOption, {name});
    }
  }
  ParseWords(words, &parsed);
  if (parsed.command == Command::Help) parsed.help = true;
  return parsed;
}

// ---- What the rows show ----------------------------------------------------------------------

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

// A catalogue path as this system writes paths.
std::string ShownPath(std::u16string_view path) {
  std::string shown = Utf8FromUtf16(path);
#ifndef _WIN32
  std::replace(shown.begin(), shown.end(), '\\', '/');
#endif
  return shown;
}

std::string Utf8Of(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

struct RowLine {
  ToggleId id;
  std::string_view state;
  std::optional<std::string> value;
  std::string status;
  std::optional<std::int32_t> cutFrom = std::nullopt;  // the whole value's bytes, when cut
  const DefLayout* layout = nullptr;                   // whose values the state was taken against
  bool writable = true;
  // The row's line on stderr after "quillet: ROW: PATH: ", when it failed or is read-only.
  std::optional<std::string> problem = std::nullopt;
  std::u16string_view path = {};
  OsError error = {};  // what the failed read met, when it failed
};

bool IsFailure(const RowLine& line) {
  return line.state == "missing" || line.state == "unopenable" || line.state == "not-found" ||
         line.state == "unwritable" || line.state == "lock-taken" || line.state == "busy" ||
         line.state == "broken-link" || line.state == "hard-linked" ||
         line.state == "unknown-version";
}

// ---- Why a file cannot be read or changed ----------------------------------------------------

struct Cause {
  std::optional<CliTextId> why;  // none: the system's own text says it all
  std::string subject;           // the folder it names, when it names one
  std::string system;            // the system's own text, when there is one
};

std::string SystemText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

bool IsAbsence(const Cause& cause) {
  return cause.why == CliTextId::WhyNoFile || cause.why == CliTextId::WhyNoFolder ||
         cause.why == CliTextId::WhyNotAFolder;
}

// What stops the path on its way, as the file services looked: a folder missing, a file where a
// folder should be, a folder that may not be entered, or the file not there.
std::optional<Cause> CauseOnTheWay(const PathLook& look) {
  switch (look.kind) {
    case OsErrorKind::NoFolder:
      return Cause{CliTextId::WhyNoFolder, ShownPath(look.where), {}};
    case OsErrorKind::NotAFolder:
      return Cause{CliTextId::WhyNotAFolder, ShownPath(look.where), {}};
    case OsErrorKind::AccessDenied:
      return Cause{CliTextId::WhyNotEnterable, ShownPath(look.where),
                   Utf8FromUtf16(look.error.text)};
    case OsErrorKind::NoFile:
      return Cause{CliTextId::WhyNoFile, {}, {}};
    default:
      return std::nullopt;
  }
}

std::string ParentShown(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"\\/");
  return slash == std::u16string_view::npos ? std::string(".") : ShownPath(path.substr(0, slash));
}

// Why the file at `path` cannot be read or changed: what the failed step itself met (`met`),
// which a later look cannot contradict; the file services' look along the path only says which
// folder or permission it was, and decides alone where the step said nothing.
Cause CauseOf(std::u16string_view path, bool forChange, const OsError& met,
              FileServices& services) {
  const std::string system = Utf8FromUtf16(met.text);
  switch (met.kind) {
    case OsErrorKind::HeldByOther:
      // The system's text would only say the same again.
      return {CliTextId::WhyHeld, {}, {}};
    case OsErrorKind::BrokenLink:
      return {CliTextId::WhyBrokenLink, {}, {}};
    case OsErrorKind::NoFile:
    case OsErrorKind::NoFolder:
    case OsErrorKind::NotAFolder: {
      if (const auto onTheWay = CauseOnTheWay(services.LookAlong(path))) {
        if (IsAbsence(*onTheWay) || onTheWay->why == CliTextId::WhyNotEnterable) return *onTheWay;
      }
      // There again by now: the step still met it missing, somewhere on the way to the file.
      if (met.kind == OsErrorKind::NoFile) return {CliTextId::WhyNoFile, {}, {}};
      return {met.kind == OsErrorKind::NoFolder ? CliTextId::WhyNoFolder : CliTextId::WhyNotAFolder,
              ParentShown(path),
              {}};
    }
    case OsErrorKind::AccessDenied: {
      const PathLook look = services.LookAlong(path);
      if (look.kind == OsErrorKind::AccessDenied) return *CauseOnTheWay(look);
      if (forChange && look.readOnly) return {CliTextId::WhyReadOnlyFile, {}, {}};
      return {CliTextId::WhyPermissionDenied, {}, system};
    }
    case OsErrorKind::IsAFolder:
    case OsErrorKind::Other:
      if (!system.empty()) return {std::nullopt, {}, system};
      break;
    case OsErrorKind::None:
      break;
  }
  const PathLook look = services.LookAlong(path);
  if (const auto onTheWay = CauseOnTheWay(look)) return *onTheWay;
  if (forChange && look.readOnly) return {CliTextId::WhyReadOnlyFile, {}, {}};
  if (look.unreadable) return {CliTextId::WhyPermissionDenied, {}, Utf8FromUtf16(look.error.text)};
  return {CliTextId::WhyHeld, {}, {}};
}

std::string Explain(const Words& words, const Cause& cause) {
  if (!cause.why) return cause.system;
  const std::string why =
      cause.subject.empty() ? words(*cause.why) : words(*cause.why, cause.subject);
  return cause.system.empty() ? why : words(CliTextId::WithSystemText, why, cause.system);
}

std::string Problem(const Words& words, CliTextId what, const std::string& why) {
  return words(what) + ": " + why;
}

// Why steel's era cannot be told: the missing version and what the plants file was.
std::string EraUntold(const Words& words, const GameFolder& folder) {
  const std::string version = folder.versionWord.empty()
                                  ? words(CliTextId::EraNoVersionFile)
                                  : words(CliTextId::EraUnknownVersionWord,
                                          Utf8FromUtf16(Utf16FromUtf8(folder.versionWord)));
  const std::string plants = ShownPath(folder.plantsPathW);
  const PlantsEra& era = folder.plantsEra;
  switch (era.gap) {
    case EraGap::Missing:
      return words(CliTextId::EraPlantsMissing, version, plants);
    case EraGap::Empty:
      return words(CliTextId::EraPlantsEmpty, version, plants);
    case EraGap::NoPlants:
      return words(CliTextId::EraPlantsNoPlants, version, plants);
    case EraGap::Unreadable:
    case EraGap::None:
      break;
  }
  const std::string system = Utf8FromUtf16(era.error.text);
  return words(CliTextId::EraPlantsUnreadable, version, plants,
               system.empty() ? words(CliTextId::WhyPermissionDenied) : system);
}

// ---- The rows, planned and changed -----------------------------------------------------------

enum class Verb { Status, Change };

// The command's one plan: every row it names, each file read once under its lock, the lines
// made from that plan, and the change carried out from it.
class Rows {
 public:
  Rows(const Words& words, std::ostream& err, FileServices& services)
      : words_(words), err_(err), services_(services) {}

  // Plans `rows` for `mode` (status plans a flip, to say what a toggle would meet).
  void Plan(std::span<const ToggleId> rows, ChangeMode mode) {
    PlanOptions options;
    options.hold = PlanHold::Look;
    options.mode = mode;
    options.noticeMs = kWaitNoticeMs;
    options.onWait = [this](std::u16string_view defPathW) {
      err_ << "quillet: " << words_(CliTextId::Waiting, ShownPath(defPathW)) << '\n';
      err_.flush();
    };
    plan_ = MakePlan(rows, options, services_);
  }

  const GameFolder& folder() const { return plan_->folder(); }
  bool refused() const { return plan_->refused(); }
  bool changed() const { return changed_; }  // some file was changed
  bool Named(ToggleId id) const { return plan_->row(id).named; }

  // Once per command: the row shows its value, but a change of it would need the era.
  void NoteUntoldEra(ToggleId id) {
    const RowPlan& row = plan_->row(id);
    if (eraNoted_ || !row.read || !row.needsEra) return;
    eraNoted_ = true;
    err_ << "quillet: " << NameOf(id).name << ": " << ShownPath(PathOf(id)) << ": "
         << EraUntold(words_, plan_->folder()) << '\n';
    err_.flush();
  }

  // What `status` shows of the row: its value, also of a file it may only read.
  RowLine Status(ToggleId id) {
    const RowPlan& row = plan_->row(id);
    RowLine line = Line(id);
    if (row.read) {
      const FilePlan& file = *plan_->fileOf(id);
      line.writable = file.writeRefusal == ::Refusal::None;
      if (!line.writable && IsLockRefusal(file.writeRefusal)) {
        SayLockRefusal(id, file.writeRefusal);
      } else if (!line.writable) {
        line.problem = Problem(words_, CliTextId::ReadOnly,
                               Explain(words_, WhyRefused(id, file.writeRefusal, file.writeError)));
      }
      NoteUntoldEra(id);
      return line;
    }
    return Refused(id, row.refusal, CliTextId::CannotRead);
  }

  // The line of a row refused by the plan, for a change.
  RowLine RefusedLine(ToggleId id) {
    return Refused(id, plan_->row(id).refusal, CliTextId::CannotChange);
  }
  bool IsRefused(ToggleId id) const { return plan_->row(id).refused(); }

  // Carries out the plan of the row's file (once per file), then the row's line; none for a
  // row that a reset found normal and left alone (set reports such a row, `reportUnchanged`).
  std::optional<RowLine> Change(ToggleId id, bool reportUnchanged) {
    const RowPlan& row = plan_->row(id);
    if (row.refused()) return RefusedLine(id);
    FilePlan* file = FileOf(id);
    Carried& carried = carried_[FileIndex(file)];
    if (!carried.done) {
      carried.result = plan_->CarryOut(*file, &carried.error);
      carried.done = true;
    }
    const DefToggle& toggle = ToggleOf(id);
    RowLine line = Line(id);
    line.value = Utf8FromUtf16(row.value);
    if (!row.changes) {
      if (row.written == ToggleState::Normal && !reportUnchanged) return std::nullopt;
      line.state = StateName(row.written);
      line.status = Utf8FromUtf16(StatusText(toggle, row.written, {}));
      return line;
    }
    if (carried.result != CarryResult::Written) {
      line.state = "unwritable";
      line.status = Utf8FromUtf16(MessageText(MessageId::WriteFailed));
      line.writable = false;
      line.problem = Problem(words_, CliTextId::NotWritten, WhyNotWritten(id, carried.error));
      return line;
    }
    changed_ = true;
    line.state = StateName(row.written);
    line.value = std::string(row.newValue);
    line.status = Utf8FromUtf16(StatusText(toggle, row.written, {}));
    return line;
  }

  void Release() { plan_->Release(); }

 private:
  struct Carried {
    bool done = false;
    CarryResult result = CarryResult::Unchanged;
    OsError error;
  };

  static bool IsLockRefusal(::Refusal refusal) {
    return refusal == ::Refusal::LockTaken || refusal == ::Refusal::LockUnmakeable;
  }

  std::u16string_view PathOf(ToggleId id) const {
    return plan_->folder().PlaceOf(id).files.defPathW;
  }

  // The path the file's steps worked on: a link's target.
  std::u16string_view TargetOf(ToggleId id) const {
    const FilePlan* file = plan_->fileOf(id);
    return file != nullptr && !file->paths.defPathW.empty()
               ? std::u16string_view(file->paths.defPathW)
               : PathOf(id);
  }

  FilePlan* FileOf(ToggleId id) {
    for (const auto& file : plan_->files()) {
      if (std::find(file->rows.begin(), file->rows.end(), id) != file->rows.end()) {
        return file.get();
      }
    }
    return nullptr;
  }

  std::size_t FileIndex(const FilePlan* file) const {
    const auto files = plan_->files();
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (files[i].get() == file) return i;
    }
    return 0;
  }

  RowLine Line(ToggleId id) {
    const RowPlan& row = plan_->row(id);
    RowLine line{id, "", std::nullopt, ""};
    line.path = PathOf(id);
    if (row.read) {
      const DefToggle& toggle = ToggleOf(id);
      line.state = StateName(row.state);
      line.value = Utf8FromUtf16(row.value);
      line.status = Utf8FromUtf16(StatusText(toggle, row.state, row.value, row.valueCut));
      if (row.valueCut) line.cutFrom = row.valueBytes;
      line.layout = row.layout;
    }
    return line;
  }

  void SayLockRefusal(ToggleId id, ::Refusal refusal) {
    // No wait or retry would help: the lock's name is another program's, or cannot be made.
    const CliTextId text =
        refusal == ::Refusal::LockTaken ? CliTextId::LockTaken : CliTextId::LockUnmakeable;
    err_ << "quillet: " << words_(text, NameOf(id).name, ShownPath(PathOf(id))) << '\n';
    err_.flush();
  }

  // The cause of a refusal, from the step of the plan that met it.
  Cause WhyRefused(ToggleId id, ::Refusal refusal, const OsError& error) {
    switch (refusal) {
      case ::Refusal::EraBusy:
      case ::Refusal::LockBusy:
        return {CliTextId::WhyLockBusy, {}, {}};
      case ::Refusal::BrokenLink:
        return {CliTextId::WhyBrokenLink, {}, {}};
      case ::Refusal::Unresolvable:
        return error.text.empty()
                   ? Cause{CliTextId::WhyUnresolvable, {}, {}}
                   : Cause{CliTextId::WhyUnresolvable, {}, Utf8FromUtf16(error.text)};
      case ::Refusal::OtherNames:
        return {CliTextId::WhyOtherNames, {}, {}};
      case ::Refusal::FolderDenied:
        return {CliTextId::WhyReadOnlyFolder, {}, Utf8FromUtf16(error.text)};
      case ::Refusal::FileDenied:
        return {CliTextId::WhyPermissionDenied, {}, Utf8FromUtf16(error.text)};
      case ::Refusal::NotFound:
      case ::Refusal::HalfWritten:
        return {CliTextId::WhyValueNotThere, {}, {}};
      case ::Refusal::ReadOnly:
        return CauseOf(TargetOf(id), true, error, services_);
      default:
        return CauseOf(TargetOf(id), false, error, services_);
    }
  }

  RowLine Refused(ToggleId id, ::Refusal refusal, CliTextId what) {
    const RowPlan& row = plan_->row(id);
    RowLine line = Line(id);
    line.writable = false;
    const auto say = [&](std::string_view state, MessageId status) {
      line.state = state;
      line.status = Utf8FromUtf16(MessageText(status));
    };
    switch (refusal) {
      case ::Refusal::None:
        return line;
      case ::Refusal::EraBusy:
      case ::Refusal::LockBusy:
        say("busy", MessageId::OpenFailed);
        break;
      case ::Refusal::BrokenLink:
        say("broken-link", MessageId::BrokenLink);
        break;
      case ::Refusal::Unresolvable:
      case ::Refusal::Unopenable:
      case ::Refusal::ReadOnly:
        say("unopenable", MessageId::OpenFailed);
        break;
      case ::Refusal::FileMissing: {
        const Cause cause = WhyRefused(id, refusal, row.error);
        // A folder on the way that cannot be entered hides the file: that is no missing file.
        const bool missing = IsAbsence(cause);
        say(missing ? "missing" : "unopenable",
            missing ? MessageId::FileMissing : MessageId::OpenFailed);
        line.problem = Problem(words_, what, Explain(words_, cause));
        return line;
      }
      case ::Refusal::LockTaken:
      case ::Refusal::LockUnmakeable:
        say("lock-taken", MessageId::OpenFailed);
        SayLockRefusal(id, refusal);
        return line;
      case ::Refusal::HalfWritten:
      case ::Refusal::NotFound:
        say("not-found", MessageId::StatusNotFound);
        line.writable = plan_->fileOf(id)->writeRefusal == ::Refusal::None;
        break;
      case ::Refusal::OtherNames:
        // The value it holds is shown: only the change was refused.
        say("hard-linked", MessageId::OtherNames);
        break;
      case ::Refusal::FolderDenied:
      case ::Refusal::FileDenied:
        say("unwritable", MessageId::WriteFailed);
        break;
      case ::Refusal::UnknownVersion:
        say("unknown-version", MessageId::UnknownVersion);
        line.layout = nullptr;
        line.problem = Problem(words_, what, EraUntold(words_, plan_->folder()));
        return line;
    }
    line.problem = Problem(words_, what, Explain(words_, WhyRefused(id, refusal, row.error)));
    return line;
  }

  // Why the new content is not in place. The failed step was on our temporary file beside it or
  // the move: a refusal or another program's hold is the player's to fix, the system's own text
  // may help, and the other kinds name only our temporary file.
  std::string WhyNotWritten(ToggleId id, const OsError& met) {
    switch (met.kind) {
      case OsErrorKind::HeldByOther:
      case OsErrorKind::AccessDenied:
        return Explain(words_, CauseOf(TargetOf(id), true, met, services_));
      case OsErrorKind::Other:
        if (!met.text.empty()) {
          return words_(CliTextId::WithSystemText, words_(CliTextId::WhyWriteFailed),
                        Utf8FromUtf16(met.text));
        }
        break;
      default:
        break;
    }
    return words_(CliTextId::WhyWriteFailed);
  }

  const Words& words_;
  std::ostream& err_;
  FileServices& services_;
  std::unique_ptr<OperationPlan> plan_;
  std::array<Carried, kToggleCount> carried_{};
  bool eraNoted_ = false;
  bool changed_ = false;
};

// ---- The output ------------------------------------------------------------------------------

// The first word of Version.txt, as it was read; none when it was not.
std::optional<std::string> VersionWord(const GameFolder& folder) {
  if (folder.versionWord.empty()) return std::nullopt;
  return Utf8FromUtf16(Utf16FromUtf8(folder.versionWord));
}

// Text lines go out one by one as the rows are done, so an interrupted run shows what it did;
// JSON goes out whole at the end. Failures and read-only rows are said on stderr too. A failed
// write is remembered, the work goes on.
class Report {
 public:
  Report(std::ostream& out, std::ostream& err, bool json, std::optional<std::string> version)
      : out_(out),
        err_(err),
        json_(json),
        version_(std::move(version)),
        rows_(nlohmann::ordered_json::array()) {}

  void Add(const RowLine& line) {
    if (IsFailure(line)) failed_ = true;
    if (line.problem) {
      err_ << "quillet: " << NameOf(line.id).name << ": " << ShownPath(line.path) << ": "
           << *line.problem << '\n';
      err_.flush();
    }
    const DefToggle& toggle = ToggleOf(line.id);
    if (json_) {
      nlohmann::ordered_json row = {
          {"row", NameOf(line.id).name},
          {"caption", Utf8FromUtf16(g_texts[toggle.captionText])},
          {"state", line.state},
          {"value", line.value ? nlohmann::ordered_json(*line.value) : nlohmann::ordered_json()},
          {"status", line.status},
          {"layout", line.layout != nullptr ? nlohmann::ordered_json(line.layout->name)
                                            : nlohmann::ordered_json()},
          {"version", version_ ? nlohmann::ordered_json(*version_) : nlohmann::ordered_json()},
          {"writable", line.writable}};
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
  std::ostream& err_;
  bool json_;
  std::optional<std::string> version_;
  nlohmann::ordered_json rows_;
  bool failed_ = false;
  int writeErrno_ = 0;
};

// ---- The folder, the language, the help ------------------------------------------------------

// Puts the former current directory back when the call ends, for callers that live on.
class DirectoryRestorer {
 public:
  DirectoryRestorer() : previous_(fs::current_path(error_)) {}
  ~DirectoryRestorer() {
    if (error_) return;
    fs::current_path(previous_, error_);
  }
  DirectoryRestorer(const DirectoryRestorer&) = delete;
  DirectoryRestorer& operator=(const DirectoryRestorer&) = delete;

 private:
  std::error_code error_;
  fs::path previous_;
};

// The rows' language for the length of the call.
class UiLanguageScope {
 public:
  explicit UiLanguageScope(Language language) : previous_(UiLanguage()) { SetUiLanguage(language); }
  ~UiLanguageScope() { SetUiLanguage(previous_); }
  UiLanguageScope(const UiLanguageScope&) = delete;
  UiLanguageScope& operator=(const UiLanguageScope&) = delete;

 private:
  Language previous_;
};

// Arguments are UTF-8 everywhere; on Windows the path goes to the wide call, never through the
// ANSI code page.
bool EnterFolder(const std::string& folder, std::string* why) {
  const fs::path path(std::u8string(folder.begin(), folder.end()));
  std::error_code error;
  fs::current_path(path, error);
  if (!error) return true;
  std::error_code ignored;
  // Windows reports a file given as the folder as an invalid argument.
  if (fs::is_regular_file(path, ignored)) {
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
std::string ValuesByVersion(const Words& words, const RowName& row, const DefToggle& toggle) {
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
      versions = words(CliTextId::EveryVersion);
    } else if (to.last.empty()) {
      versions = words(CliTextId::VersionsFrom, from.first);
    } else if (from.first == to.last) {
      versions = std::string(from.first);
    } else {
      versions = words(CliTextId::VersionsRange, from.first, to.last);
    }
    text += words(CliTextId::HelpValuesLine, versions, layout.normalValueA, layout.modifiedValueA,
                  Utf8FromUtf16(g_texts[toggle.modifiedText]));
    begin = end;
  }
  return text;
}

std::string HelpText(const Words& words) {
  std::string text = words(CliTextId::HelpIntro) + "\n" + words(CliTextId::Usage) + "\n" +
                     words(CliTextId::HelpCommands) + "\n" + words(CliTextId::HelpOptions) + "\n" +
                     words(CliTextId::HelpRowsHeading);
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const DefToggle& toggle = ToggleOf(kRows[i].id);
    text += words(CliTextId::HelpRowLine, std::to_string(i + 1), kRows[i].name,
                  words(kRows[i].what), Utf8FromUtf16(g_texts[toggle.captionText])) +
            ValuesByVersion(words, kRows[i], toggle);
  }
  text += "\n" + words(CliTextId::HelpVersions) + "\n" +
          words(CliTextId::HelpOutput, Utf8FromUtf16(g_texts[kNormalText]),
                std::to_string(kMaxValueBytes), std::to_string(kCutValueLength)) +
          "\n" + words(CliTextId::HelpStates) + "\n" + words(CliTextId::HelpExit);
  return text;
}

int UsageFailure(std::ostream& err, const Words& words, const std::string& line) {
  err << "quillet: " << line << '\n' << words(CliTextId::RunHelp) << '\n';
  err.flush();
  return kExitUsage;
}

std::string ErrorText(const Words& words, const UsageError& error) {
  switch (error.args.size()) {
    case 0:
      return words(error.id);
    case 1:
      return words(error.id, error.args[0]);
    default:
      return words(error.id, error.args[0], error.args[1]);
  }
}

// Output that could not be written is an error, unless its reader left early (EPIPE) and so
// wanted no more.
int Finished(Report& report, std::ostream& err, const Words& words) {
  const bool written = report.Finish();
  if (!written && report.writeErrno() != EPIPE) {
    err << "quillet: " << words(CliTextId::CannotWriteOutput, SystemText(report.writeErrno()))
        << '\n';
    err.flush();
    return kExitRowFailed;
  }
  return report.failed() ? kExitRowFailed : kExitDone;
}

enum class GameFound { Yes, No, Several, Unenterable };

// Where the folder given is not the game's, the game is looked for where players keep it; the
// folder found becomes the current one. Said on stderr, so the rows' lines stay as they are.
GameFound FindGame(const Arguments& parsed, std::ostream& err, const Words& words) {
  GameSearchInputs inputs;
  std::error_code error;
  inputs.folder = fs::current_path(error);
  inputs.named = std::any_of(parsed.folders.begin(), parsed.folders.end(),
                             [](const std::string& folder) { return !folder.empty(); });
#ifdef _WIN32
  inputs.platform = SearchPlatform::Windows;
  inputs.steamPath = SteamPathFromRegistry();
  if (const wchar_t* home = _wgetenv(L"USERPROFILE")) inputs.home = home;
#else
#ifdef __APPLE__
  inputs.platform = SearchPlatform::MacOS;
#endif
  if (const char* home = std::getenv("HOME")) inputs.home = home;
#endif
  const GameSearchResult result = FindGameFolder(inputs);
  for (const SearchWarning& warning : result.warnings) {
    err << "quillet: " << words(CliTextId::PassedOver, Utf8Of(warning.file), warning.what) << '\n';
  }
  GameFound found = GameFound::Yes;
  switch (result.outcome) {
    case SearchOutcome::Found:
      if (result.searched) {
        const std::string folder = Utf8Of(result.folders[0]);
        err << "quillet: " << words(CliTextId::UsingGameFolder, folder) << '\n';
        std::string why;
        if (!EnterFolder(folder, &why)) {
          err << "quillet: " << words(CliTextId::CannotEnter, folder, why) << '\n';
          found = GameFound::Unenterable;
        }
      }
      break;
    case SearchOutcome::Several:
      err << "quillet: " << words(CliTextId::SeveralGameFolders) << '\n';
      for (const fs::path& folder : result.folders) err << "  " << Utf8Of(folder) << '\n';
      found = GameFound::Several;
      break;
    case SearchOutcome::None:
      err << "quillet: " << words(CliTextId::NotGameFolder, Utf8Of(inputs.folder)) << '\n';
      found = GameFound::No;
      break;
  }
  err.flush();
  return found;
}

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               CliLanguages environment, FileServices& services) {
  const Arguments parsed = ParseArguments(args);
  const auto languages = ChooseLanguages(environment, parsed.lang);
  if (!languages) {
    return UsageFailure(err, Words(environment.messages),
                        Words(environment.messages)(CliTextId::BadLanguage, *parsed.lang));
  }
  const UiLanguageScope rowsLanguage(languages->rows);
  const Words words(languages->messages);
  if (parsed.help) {
    out << HelpText(words);
    return out.flush() ? kExitDone : kExitRowFailed;
  }
  if (parsed.version) {
    out << "quillet " QUILLET_VERSION "\n" << words(CliTextId::VersionLicence) << '\n';
    return out.flush() ? kExitDone : kExitRowFailed;
  }
  if (parsed.error) return UsageFailure(err, words, ErrorText(words, *parsed.error));

  const DirectoryRestorer restorer;
  for (const std::string& folder : parsed.folders) {
    if (folder.empty()) continue;  // as git -C "" does
    std::string why;
    if (!EnterFolder(folder, &why)) {
      err << "quillet: " << words(CliTextId::CannotEnter, folder, why) << '\n';
      err.flush();
      return kExitUsage;
    }
  }

  switch (FindGame(parsed, err, words)) {
    case GameFound::Yes:
    case GameFound::No:
      break;
    case GameFound::Several:
      return kExitRowFailed;
    case GameFound::Unenterable:
      return kExitUsage;
  }

  // One plan per command: the game folder decided once (its version, each row's folder and,
  // without a version, the era the files tell), each file's link resolved, the locks taken, and
  // under them every file read once; what it says is what a change does.
  Rows rows(words, err, services);
  const std::vector<ToggleId> every(kAllToggles.begin(), kAllToggles.end());
  const ChangeMode mode = parsed.command == Command::Toggle        ? ChangeMode::Flip
                          : parsed.command == Command::Reset       ? ChangeMode::ResetToNormal
                          : parsed.target == ToggleState::Modified ? ChangeMode::SetModified
                          : parsed.command == Command::Set         ? ChangeMode::ResetToNormal
                                                                   : ChangeMode::Flip;
  // An interrupted change (a kill, a power cut) can leave a temporary file that the game would
  // read as one more definitions file. Taking a row's lock removes its leftover, so status and
  // reset, which take every row's, clean them all; toggle and set, given some rows only, sweep.
  const bool someRows = !parsed.rows.empty() && parsed.command != Command::Reset;
  if (someRows) RemoveLeftoverTemps(services);
  rows.Plan(someRows ? std::span<const ToggleId>(parsed.rows) : std::span<const ToggleId>(every),
            mode);
  Report report(out, err, parsed.json, VersionWord(rows.folder()));
  // Each row once, in the order named.
  std::vector<ToggleId> named;
  for (const ToggleId id : someRows ? parsed.rows : every) {
    if (std::find(named.begin(), named.end(), id) == named.end()) named.push_back(id);
  }
  switch (parsed.command) {
    case Command::Status: {
      for (const ToggleId id : named) report.Add(rows.Status(id));
      rows.Release();
      // Removed only by a press, and only when it is our leftover: anything else is someone's.
      for (const std::u16string_view name : ForeignFormerXmlFiles(services)) {
        err << "quillet: " << words(CliTextId::ForeignFormer, ShownPath(name)) << '\n';
      }
      err.flush();
      break;
    }
    case Command::Toggle:
    case Command::Set: {
      // All or nothing: one refusal of the plan, and no file is written.
      if (rows.refused()) {
        for (const ToggleId id : named) {
          if (rows.IsRefused(id)) report.Add(rows.RefusedLine(id));
        }
        err << "quillet: " << words(CliTextId::NothingChanged) << '\n';
        err.flush();
        break;
      }
      for (const ToggleId id : named) {
        if (const auto line = rows.Change(id, true)) report.Add(*line);
      }
      break;
    }
    case Command::Reset: {
      // File by file: each file whose plan holds is reset, the others reported.
      bool any = false;
      for (const ToggleId id : named) {
        if (const auto line = rows.Change(id, false)) {
          report.Add(*line);
          any = true;
        }
      }
      if (!any) {
        err << "quillet: " << words(CliTextId::NothingToReset) << '\n';
        err.flush();
      }
      break;
    }
    case Command::None:
    case Command::Help:
      break;
  }
  rows.Release();
  SayIfGameRunning(err, ".",
                   parsed.command == Command::Status ? GameRunNote::Status
                   : rows.changed()                  ? GameRunNote::Changed
                                                     : GameRunNote::None,
                   languages->messages);
  return Finished(report, err, words);
}

// The language part of a locale name, "zh_TW.UTF-8" -> region or script after "zh".
Language LanguageOfLocaleName(std::string_view name) {
  const std::string lower = Lower(name);
  if (!lower.starts_with("zh") ||
      (lower.size() > 2 && std::string_view("_-.@").find(lower[2]) == std::string_view::npos)) {
    return Language::English;
  }
  std::string_view rest = std::string_view(lower).substr(std::min<std::size_t>(3, lower.size()));
  if (lower.size() > 2 && (lower[2] == '.' || lower[2] == '@')) rest = {};
  if (rest.starts_with("hans")) return Language::SimplifiedChinese;
  if (rest.starts_with("hant") || rest.starts_with("tw") || rest.starts_with("hk") ||
      rest.starts_with("mo")) {
    return Language::TraditionalChinese;
  }
  return Language::SimplifiedChinese;
}

}  // namespace

CliLanguages LanguagesOfLocale(std::string_view lcAll, std::string_view lcMessages,
                               std::string_view lang) {
  const std::string_view name = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
  const std::string_view base = name.substr(0, name.find('.'));
  if (name.empty() || base == "C" || base == "POSIX") return kCLocaleLanguages;
  const Language language = LanguageOfLocaleName(name);
  return {language, language};
}

CliLanguages LanguagesOfLangId(std::uint16_t langId) {
  const Language language = LanguageOfLangId(langId);
  return {language, language};
}

std::optional<CliLanguages> ChooseLanguages(CliLanguages environment,
                                            std::optional<std::string_view> langOption) {
  if (!langOption) return environment;
  const auto language = LanguageOfTag(*langOption);
  if (!language) return std::nullopt;
  return CliLanguages{*language, *language};
}

int RunQuillet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               CliLanguages environment, FileServices& services) {
  try {
    return RunCommand(args, out, err, environment, services);
  } catch (const std::exception& e) {
    // Only a system short of memory gets here: what input can make large fails as its row.
    err << "quillet: " << e.what() << '\n';
    err.flush();
    return kExitRowFailed;
  }
}
