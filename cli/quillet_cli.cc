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
#include <set>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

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

fs::path NativePath(std::u16string_view path) {
  const std::string shown = ShownPath(path);
  return fs::path(std::u8string(shown.begin(), shown.end()));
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
         line.state == "broken-link" || line.state == "hard-linked";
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

// The folder a change writes its new file into must take new files.
std::optional<Cause> FolderNotWritable(const fs::path& folder) {
#ifndef _WIN32
  if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) {
    return Cause{CliTextId::WhyReadOnlyFolder, {}, SystemText(errno)};
  }
#else
  (void)folder;
#endif
  return std::nullopt;
}

std::optional<Cause> FileNotWritable(const fs::path& path) {
#ifndef _WIN32
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && (st.st_mode & 0222) == 0) {
    return Cause{CliTextId::WhyReadOnlyFile, {}, {}};
  }
  if (::access(path.c_str(), W_OK) != 0) {
    return Cause{CliTextId::WhyPermissionDenied, {}, SystemText(errno)};
  }
#else
  std::error_code error;
  const fs::perms perms = fs::status(path, error).permissions();
  if (!error && (perms & fs::perms::owner_write) == fs::perms::none) {
    return Cause{CliTextId::WhyReadOnlyFile, {}, {}};
  }
#endif
  return std::nullopt;
}

// Whether another program holds the file's writer lock right now.
bool LockBusy(std::u16string_view defPathW, FileServices& services) {
  OsHandle lock = kNoHandle;
  const LockStatus status = services.LockWriter(defPathW, 0, &lock);
  if (status == LockStatus::Held || status == LockStatus::Abandoned) services.UnlockWriter(lock);
  return status == LockStatus::Busy;
}

// Looked for on the way to the file, from the game folder down: the first folder that is missing,
// not a folder or cannot be entered, then the file itself, its permissions and its folder's.
Cause LookedCause(std::u16string_view defPathW, bool forChange, FileServices& services) {
  const fs::path path = NativePath(defPathW);
  fs::path prefix;
  for (const fs::path& part : path.parent_path()) {
    const fs::path parent = prefix;
    prefix /= part;
    std::error_code error;
    const fs::file_status status = fs::status(prefix, error);
    if (error && error != std::errc::no_such_file_or_directory) {
      return {CliTextId::WhyNotEnterable, Utf8Of(parent.empty() ? fs::path(".") : parent),
              error.message()};
    }
    if (!fs::exists(status)) return {CliTextId::WhyNoFolder, Utf8Of(prefix), {}};
    if (!fs::is_directory(status)) return {CliTextId::WhyNotAFolder, Utf8Of(prefix), {}};
  }
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error && error != std::errc::no_such_file_or_directory) {
    return {CliTextId::WhyNotEnterable, Utf8Of(path.parent_path()), error.message()};
  }
  if (!fs::exists(status)) return {CliTextId::WhyNoFile, {}, {}};
#ifndef _WIN32
  if (::access(path.c_str(), R_OK) != 0) {
    return {CliTextId::WhyPermissionDenied, {}, SystemText(errno)};
  }
#endif
  if (forChange) {
    if (auto cause = FileNotWritable(path)) return *cause;
    if (auto cause = FolderNotWritable(path.parent_path())) return *cause;
  }
  if (LockBusy(defPathW, services)) return {CliTextId::WhyLockBusy, {}, {}};
  return {CliTextId::WhyHeld, {}, {}};
}

bool IsAbsence(const Cause& cause) {
  return cause.why == CliTextId::WhyNoFile || cause.why == CliTextId::WhyNoFolder ||
         cause.why == CliTextId::WhyNotAFolder;
}

bool IsRefusal(const Cause& cause) {
  return cause.why == CliTextId::WhyNotEnterable || cause.why == CliTextId::WhyPermissionDenied ||
         cause.why == CliTextId::WhyReadOnlyFile || cause.why == CliTextId::WhyReadOnlyFolder;
}

// Why the file cannot be read or changed: what the failed step itself met (`met`), which a later
// look at the path cannot contradict; the look only says which folder or permission it was, and
// decides alone where the services said nothing.
Cause CauseOf(std::u16string_view defPathW, bool forChange, const OsError& met,
              FileServices& services) {
  const std::string system = Utf8FromUtf16(met.text);
  switch (met.kind) {
    case OsErrorKind::None:
      break;
    case OsErrorKind::HeldByOther:
      // The system's text would only say the same again.
      return {CliTextId::WhyHeld, {}, {}};
    case OsErrorKind::BrokenLink:
      return {CliTextId::WhyBrokenLink, {}, {}};
    case OsErrorKind::NoFile:
    case OsErrorKind::NoFolder:
    case OsErrorKind::NotAFolder: {
      const Cause looked = LookedCause(defPathW, forChange, services);
      if (IsAbsence(looked)) return looked;
      // There again by now: the step still met it missing, somewhere on the way to the file.
      if (met.kind == OsErrorKind::NoFile) return {CliTextId::WhyNoFile, {}, {}};
      return {met.kind == OsErrorKind::NoFolder ? CliTextId::WhyNoFolder : CliTextId::WhyNotAFolder,
              Utf8Of(NativePath(defPathW).parent_path()),
              {}};
    }
    case OsErrorKind::AccessDenied: {
      const Cause looked = LookedCause(defPathW, forChange, services);
      if (IsRefusal(looked)) return looked;
      return {CliTextId::WhyPermissionDenied, {}, system};
    }
    case OsErrorKind::IsAFolder:
    case OsErrorKind::Other:
      if (!system.empty()) return {std::nullopt, {}, system};
      break;
  }
  return LookedCause(defPathW, forChange, services);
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

// ---- The rows, read and changed --------------------------------------------------------------

class Rows {
 public:
  Rows(const Words& words, std::ostream& err, const GameFolder& folder, FileServices& services)
      : words_(words), err_(err), folder_(folder), services_(services) {}

  std::u16string_view PathOf(ToggleId id) const { return folder_.PlaceOf(id).files.defPathW; }
  bool changed() const { return changed_; }

  // Says once per file when another program holds its lock for longer than a moment; the
  // operation then waits as long as it always does.
  void NoteWait(std::u16string_view defPathW) {
    if (noted_.count(std::u16string(defPathW)) != 0) return;
    OsHandle lock = kNoHandle;
    const LockStatus status = services_.LockWriter(defPathW, kWaitNoticeMs, &lock);
    if (status == LockStatus::Held || status == LockStatus::Abandoned) {
      services_.UnlockWriter(lock);
    } else if (status == LockStatus::Busy) {
      noted_.insert(std::u16string(defPathW));
      err_ << "quillet: " << words_(CliTextId::Waiting, ShownPath(defPathW)) << '\n';
      err_.flush();
    }
  }

  // What `status` shows: the value of a file it may only read too.
  RowLine Status(ToggleId id) {
    const DefToggle& toggle = ToggleOf(id);
    const std::u16string_view path = PathOf(id);
    NoteWait(path);
    ToggleStatus status = ReadToggleStatus(id, folder_, services_);
    bool writable = true;
    std::optional<Cause> readOnly;
    OsError refused;  // why the open for writing failed, when the shared read went through
    if (status.outcome == ProbeOutcome::OpenFailed && !LockBusy(path, services_)) {
      const ToggleStatus shared = ReadToggleStatus(id, folder_, services_, DefOpenMode::Shared);
      if (shared.outcome != ProbeOutcome::OpenFailed) {
        refused = status.error;
        status = shared;
        writable = false;
        readOnly = CauseOf(path, true, refused, services_);
      }
    } else if (status.outcome == ProbeOutcome::Found) {
      readOnly = FolderNotWritable(NativePath(path).parent_path());
      writable = !readOnly;
    }
    RowLine line{id, "", std::nullopt, ""};
    line.path = path;
    line.writable = writable;
    line.error = writable ? status.error : refused;
    switch (status.outcome) {
      case ProbeOutcome::Found:
        line.state = StateName(status.state);
        line.value = Utf8FromUtf16(status.value);
        line.status =
            Utf8FromUtf16(StatusText(toggle, status.state, status.value, status.valueCut));
        if (status.valueCut) line.cutFrom = status.valueBytes;
        line.layout = status.layout;
        if (readOnly)
          line.problem = Problem(words_, CliTextId::ReadOnly, Explain(words_, *readOnly));
        return line;
      case ProbeOutcome::NotFound:
        line.state = "not-found";
        line.status = Utf8FromUtf16(MessageText(MessageId::StatusNotFound));
        line.problem = Problem(words_, CliTextId::CannotRead, words_(CliTextId::WhyValueNotThere));
        return line;
      case ProbeOutcome::BrokenLink:
        line.writable = false;
        line.state = "broken-link";
        line.status = Utf8FromUtf16(MessageText(MessageId::BrokenLink));
        line.problem = Problem(words_, CliTextId::CannotRead,
                               Explain(words_, {CliTextId::WhyBrokenLink, {}, {}}));
        return line;
      case ProbeOutcome::Busy:
        line.writable = false;
        line.state = "busy";
        line.status = Utf8FromUtf16(MessageText(MessageId::OpenFailed));
        line.problem = Problem(words_, CliTextId::CannotRead,
                               Explain(words_, {CliTextId::WhyLockBusy, {}, {}}));
        return line;
      case ProbeOutcome::FileMissing:
      case ProbeOutcome::OpenFailed:
        break;
    }
    line.writable = false;
    const Cause cause = CauseOf(path, false, status.error, services_);
    // A folder on the way that cannot be entered hides the file: that is no missing file.
    const bool missing = status.outcome == ProbeOutcome::FileMissing && IsAbsence(cause);
    line.state = missing ? "missing" : cause.why == CliTextId::WhyLockBusy ? "busy" : "unopenable";
    line.status =
        Utf8FromUtf16(MessageText(missing ? MessageId::FileMissing : MessageId::OpenFailed));
    line.problem = Problem(words_, CliTextId::CannotRead, Explain(words_, cause));
    return line;
  }

  // Whether a change of the row can go ahead: its file there and writable, its folder too, its
  // value found. The failed row's line, or none.
  std::optional<RowLine> Check(ToggleId id) {
    RowLine line = Status(id);
    if (IsFailure(line)) {
      if (line.state == "not-found") {
        line.problem =
            Problem(words_, CliTextId::CannotChange, words_(CliTextId::WhyValueNotThere));
      } else {
        // A wait that ran out and a broken link are what they are, whatever a look finds now.
        const Cause cause = line.state == "busy" ? Cause{CliTextId::WhyLockBusy, {}, {}}
                            : line.state == "broken-link"
                                ? Cause{CliTextId::WhyBrokenLink, {}, {}}
                                : CauseOf(line.path, true, line.error, services_);
        line.problem = Problem(words_, CliTextId::CannotChange, Explain(words_, cause));
      }
      return line;
    }
    if (line.writable) return std::nullopt;
    const Cause cause = CauseOf(line.path, true, line.error, services_);
    const bool fileReadOnly = cause.why != CliTextId::WhyReadOnlyFolder;
    line.state = fileReadOnly ? "unopenable" : "unwritable";
    line.status =
        Utf8FromUtf16(MessageText(fileReadOnly ? MessageId::OpenFailed : MessageId::WriteFailed));
    line.problem = Problem(words_, CliTextId::CannotChange, Explain(words_, cause));
    return line;
  }

  // The line for a change, or none for a row that a reset found normal and left alone (set
  // reports such a row, `reportUnchanged`).
  std::optional<RowLine> Change(ToggleId id, ChangeMode mode, bool reportUnchanged = false) {
    const DefToggle& toggle = ToggleOf(id);
    const std::u16string_view path = PathOf(id);
    NoteWait(path);
    const ToggleResult result = ChangeToggle(id, mode, folder_, services_);
    RowLine line{id, "", std::nullopt, ""};
    line.path = path;
    line.layout = result.layout;
    // The value read, also when the change failed after reading it.
    if (result.layout != nullptr) line.value = Utf8FromUtf16(result.valueBefore);
    switch (result.outcome) {
      case ActionOutcome::Written:
        changed_ = true;
        line.state = StateName(result.written);
        line.value = std::string(result.valueWritten);
        line.status = Utf8FromUtf16(StatusText(toggle, result.written, {}));
        return line;
      case ActionOutcome::LeftNormal:
        if (!reportUnchanged) return std::nullopt;
        [[fallthrough]];
      case ActionOutcome::LeftModified:
        line.state = StateName(result.written);
        line.status = Utf8FromUtf16(StatusText(toggle, result.written, {}));
        return line;
      case ActionOutcome::FileMissing: {
        const bool missing = IsAbsence(CauseOf(path, true, result.error, services_));
        line.state = missing ? "missing" : "unopenable";
        line.status =
            Utf8FromUtf16(MessageText(missing ? MessageId::FileMissing : MessageId::OpenFailed));
        break;
      }
      case ActionOutcome::BrokenLink:
        line.state = "broken-link";
        line.status = Utf8FromUtf16(MessageText(MessageId::BrokenLink));
        line.writable = false;
        line.problem = Problem(words_, CliTextId::CannotChange,
                               Explain(words_, {CliTextId::WhyBrokenLink, {}, {}}));
        return line;
      case ActionOutcome::OtherNames:
        // The value it holds is shown: only the change was refused.
        line.state = "hard-linked";
        line.status = Utf8FromUtf16(MessageText(MessageId::OtherNames));
        line.writable = false;
        line.problem = Problem(words_, CliTextId::CannotChange,
                               Explain(words_, {CliTextId::WhyOtherNames, {}, {}}));
        return line;
      case ActionOutcome::Busy:
        line.state = "busy";
        line.status = Utf8FromUtf16(MessageText(MessageId::OpenFailed));
        line.writable = false;
        line.problem = Problem(words_, CliTextId::CannotChange,
                               Explain(words_, {CliTextId::WhyLockBusy, {}, {}}));
        return line;
      case ActionOutcome::OpenFailed:
        line.state = "unopenable";
        line.status = Utf8FromUtf16(MessageText(MessageId::OpenFailed));
        break;
      case ActionOutcome::NotFound:
        line.state = "not-found";
        line.status = Utf8FromUtf16(MessageText(MessageId::StatusNotFound));
        line.writable = true;
        line.problem =
            Problem(words_, CliTextId::CannotChange, words_(CliTextId::WhyValueNotThere));
        return line;
      case ActionOutcome::LockFailed: {
        // No wait or retry would help: the lock's name is another program's, or cannot be made.
        line.state = "lock-taken";
        line.status = Utf8FromUtf16(MessageText(MessageId::OpenFailed));
        line.writable = false;
        const CliTextId text =
            result.lock == LockStatus::Taken ? CliTextId::LockTaken : CliTextId::LockUnmakeable;
        err_ << "quillet: " << words_(text, NameOf(id).name, ShownPath(path)) << '\n';
        err_.flush();
        return line;
      }
      case ActionOutcome::WriteFailed: {
        line.state = "unwritable";
        line.status = Utf8FromUtf16(MessageText(MessageId::WriteFailed));
        line.writable = false;
        line.problem = Problem(words_, CliTextId::NotWritten, WhyNotWritten(path, result.error));
        return line;
      }
    }
    line.writable = false;
    const Cause cause = result.lock == LockStatus::Busy
                            ? Cause{CliTextId::WhyLockBusy, {}, {}}
                            : CauseOf(path, true, result.error, services_);
    line.problem = Problem(words_, CliTextId::CannotChange, Explain(words_, cause));
    return line;
  }

 private:
  // Why the new content is not in place. The failed step was on our temporary file beside it or
  // the move: a refusal or another program's hold is the player's to fix, the system's own text
  // may help, and the other kinds name only our temporary file.
  std::string WhyNotWritten(std::u16string_view path, const OsError& met) {
    switch (met.kind) {
      case OsErrorKind::HeldByOther:
      case OsErrorKind::AccessDenied:
        return Explain(words_, CauseOf(path, true, met, services_));
      case OsErrorKind::Other:
        if (!met.text.empty()) {
          return words_(CliTextId::WithSystemText, words_(CliTextId::WhyWriteFailed),
                        Utf8FromUtf16(met.text));
        }
        break;
      default:
        break;
    }
    const Cause looked = LookedCause(path, true, services_);
    return looked.why == CliTextId::WhyHeld || looked.why == CliTextId::WhyLockBusy
               ? words_(CliTextId::WhyWriteFailed)
               : Explain(words_, looked);
  }

  const Words& words_;
  std::ostream& err_;
  const GameFolder& folder_;
  FileServices& services_;
  std::set<std::u16string> noted_;
  bool changed_ = false;  // some file was changed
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

  // One decision of the game folder per command, before any row is read: its version, each row's
  // folder and, without a version, the era the files tell.
  const GameFolder folder = parsed.rows.empty() || parsed.command == Command::Reset
                                ? DecideGameFolder(services)
                                : DecideGameFolder(parsed.rows, services);
  Report report(out, err, parsed.json, VersionWord(folder));
  Rows rows(words, err, folder, services);
  // An interrupted change (a kill, a power cut) can leave a temporary file that the game would
  // read as one more definitions file. Taking a row's lock removes its leftover, so status and
  // reset, which take every row's, clean them all; toggle and set, given some rows only, sweep.
  switch (parsed.command) {
    case Command::Status: {
      if (parsed.rows.empty()) {
        for (const RowName& row : kRows) report.Add(rows.Status(row.id));
      } else {
        RemoveLeftoverTemps(services);
        for (const ToggleId id : parsed.rows) report.Add(rows.Status(id));
      }
      // Removed only by a press, and only when it is our leftover: anything else is someone's.
      for (const std::u16string_view name : ForeignFormerXmlFiles(services)) {
        err << "quillet: " << words(CliTextId::ForeignFormer, ShownPath(name)) << '\n';
      }
      err.flush();
      break;
    }
    case Command::Toggle:
    case Command::Set: {
      RemoveLeftoverTemps(services);
      // Every row named is checked first: the common failures leave nothing half done.
      bool checked = true;
      std::set<ToggleId> seen;
      for (const ToggleId id : parsed.rows) {
        if (!seen.insert(id).second) continue;
        if (const auto failure = rows.Check(id)) {
          report.Add(*failure);
          checked = false;
        }
      }
      if (!checked) {
        err << "quillet: " << words(CliTextId::NothingChanged) << '\n';
        err.flush();
        break;
      }
      const ChangeMode mode = parsed.command == Command::Toggle        ? ChangeMode::Flip
                              : parsed.target == ToggleState::Modified ? ChangeMode::SetModified
                                                                       : ChangeMode::ResetToNormal;
      for (const ToggleId id : parsed.rows) {
        if (const auto line = rows.Change(id, mode, true)) report.Add(*line);
      }
      break;
    }
    case Command::Reset: {
      bool any = false;
      for (const RowName& row : kRows) {
        if (const auto line = rows.Change(row.id, ChangeMode::ResetToNormal)) {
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
