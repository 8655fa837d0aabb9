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

#include "cli/arguments.h"
#include "cli/cli_texts.h"
#include "cli/find_game.h"
#include "cli/help.h"
#include "cli/locale.h"
#include "cli/report.h"
#include "cli/row_state.h"
#include "cli/shown.h"
#include "cli/words.h"
#include "os/utf.h"
#include "patch/def_layout.h"
#include "patch/def_lock.h"
#include "patch/def_text.h"
#include "patch/def_toggle.h"
#include "patch/former_temp.h"
#include "patch/game_folder.h"
#include "patch/toggle_action.h"
#include "patch/toggle_probe.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

// A lock wait longer than this is said on stderr: a change takes milliseconds.
constexpr std::uint32_t kWaitNoticeMs = 500;

// ---- Why a file cannot be read or changed ----------------------------------------------------

struct Cause {
  std::optional<CliTextId> why;  // none: the system's own text says it all
  std::string subject;           // the folder it names, when it names one
  std::string system;            // the system's own text, when there is one
};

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
    RowLine line{id, RowState::Other, std::nullopt, ""};
    line.path = path;
    line.writable = writable;
    line.error = writable ? status.error : refused;
    switch (status.outcome) {
      case ProbeOutcome::Found:
        line.state = StateOf(status.state);
        line.value = Utf8FromUtf16(status.value);
        line.status =
            Utf8FromUtf16(StatusText(toggle, status.state, status.value, status.valueCut));
        if (status.valueCut) line.cutFrom = status.valueBytes;
        line.layout = status.layout;
        if (readOnly)
          line.problem = Problem(words_, CliTextId::ReadOnly, Explain(words_, *readOnly));
        return line;
      case ProbeOutcome::NotFound:
        line.state = RowState::NotFound;
        line.status = Utf8FromUtf16(MessageText(MessageId::StatusNotFound));
        line.problem = Problem(words_, CliTextId::CannotRead, words_(CliTextId::WhyValueNotThere));
        return line;
      case ProbeOutcome::BrokenLink:
        line.writable = false;
        line.state = RowState::BrokenLink;
        line.status = Utf8FromUtf16(MessageText(MessageId::BrokenLink));
        line.problem = Problem(words_, CliTextId::CannotRead,
                               Explain(words_, {CliTextId::WhyBrokenLink, {}, {}}));
        return line;
      case ProbeOutcome::Busy:
        line.writable = false;
        line.state = RowState::Busy;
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
    line.state = missing                               ? RowState::Missing
                 : cause.why == CliTextId::WhyLockBusy ? RowState::Busy
                                                       : RowState::Unopenable;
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
      if (line.state == RowState::NotFound) {
        line.problem =
            Problem(words_, CliTextId::CannotChange, words_(CliTextId::WhyValueNotThere));
      } else {
        // A wait that ran out and a broken link are what they are, whatever a look finds now.
        const Cause cause = line.state == RowState::Busy ? Cause{CliTextId::WhyLockBusy, {}, {}}
                            : line.state == RowState::BrokenLink
                                ? Cause{CliTextId::WhyBrokenLink, {}, {}}
                                : CauseOf(line.path, true, line.error, services_);
        line.problem = Problem(words_, CliTextId::CannotChange, Explain(words_, cause));
      }
      return line;
    }
    if (line.writable) return std::nullopt;
    const Cause cause = CauseOf(line.path, true, line.error, services_);
    const bool fileReadOnly = cause.why != CliTextId::WhyReadOnlyFolder;
    line.state = fileReadOnly ? RowState::Unopenable : RowState::Unwritable;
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
    RowLine line{id, RowState::Other, std::nullopt, ""};
    line.path = path;
    line.layout = result.layout;
    // The value read, also when the change failed after reading it.
    if (result.layout != nullptr) line.value = Utf8FromUtf16(result.valueBefore);
    switch (result.outcome) {
      case ActionOutcome::Written:
        line.state = StateOf(result.written);
        line.value = std::string(result.valueWritten);
        line.status = Utf8FromUtf16(StatusText(toggle, result.written, {}));
        return line;
      case ActionOutcome::LeftNormal:
        if (!reportUnchanged) return std::nullopt;
        [[fallthrough]];
      case ActionOutcome::LeftModified:
        line.state = StateOf(result.written);
        line.status = Utf8FromUtf16(StatusText(toggle, result.written, {}));
        return line;
      case ActionOutcome::FileMissing: {
        const bool missing = IsAbsence(CauseOf(path, true, result.error, services_));
        line.state = missing ? RowState::Missing : RowState::Unopenable;
        line.status =
            Utf8FromUtf16(MessageText(missing ? MessageId::FileMissing : MessageId::OpenFailed));
        break;
      }
      case ActionOutcome::BrokenLink:
        line.state = RowState::BrokenLink;
        line.status = Utf8FromUtf16(MessageText(MessageId::BrokenLink));
        line.writable = false;
        line.problem = Problem(words_, CliTextId::CannotChange,
                               Explain(words_, {CliTextId::WhyBrokenLink, {}, {}}));
        return line;
      case ActionOutcome::OtherNames:
        // The value it holds is shown: only the change was refused.
        line.state = RowState::HardLinked;
        line.status = Utf8FromUtf16(MessageText(MessageId::OtherNames));
        line.writable = false;
        line.problem = Problem(words_, CliTextId::CannotChange,
                               Explain(words_, {CliTextId::WhyOtherNames, {}, {}}));
        return line;
      case ActionOutcome::Busy:
        line.state = RowState::Busy;
        line.status = Utf8FromUtf16(MessageText(MessageId::OpenFailed));
        line.writable = false;
        line.problem = Problem(words_, CliTextId::CannotChange,
                               Explain(words_, {CliTextId::WhyLockBusy, {}, {}}));
        return line;
      case ActionOutcome::OpenFailed:
        line.state = RowState::Unopenable;
        line.status = Utf8FromUtf16(MessageText(MessageId::OpenFailed));
        break;
      case ActionOutcome::NotFound:
        line.state = RowState::NotFound;
        line.status = Utf8FromUtf16(MessageText(MessageId::StatusNotFound));
        line.writable = true;
        line.problem =
            Problem(words_, CliTextId::CannotChange, words_(CliTextId::WhyValueNotThere));
        return line;
      case ActionOutcome::LockFailed: {
        // No wait or retry would help: the lock's name is another program's, or cannot be made.
        line.state = RowState::LockTaken;
        line.status = Utf8FromUtf16(MessageText(MessageId::OpenFailed));
        line.writable = false;
        const CliTextId text =
            result.lock == LockStatus::Taken ? CliTextId::LockTaken : CliTextId::LockUnmakeable;
        err_ << "quillet: " << words_(text, ToggleOf(id).name, ShownPath(path)) << '\n';
        err_.flush();
        return line;
      }
      case ActionOutcome::WriteFailed: {
        line.state = RowState::Unwritable;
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
};

int UsageFailure(std::ostream& err, const Words& words, const std::string& line) {
  err << "quillet: " << line << '\n' << words(CliTextId::RunHelp) << '\n';
  err.flush();
  return kExitUsage;
}

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               CliLanguages environment, FileServices& services) {
  const Arguments parsed = ParseArguments(args);
  const auto languages = ChooseLanguages(environment, parsed.lang);
  if (!languages) {
    return UsageFailure(err, Words(environment.messages),
                        Words(environment.messages)(CliTextId::BadLanguage, *parsed.lang,
                                                    Words(environment.messages).Tags()));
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
  if (parsed.error) return UsageFailure(err, words, UsageErrorText(words, *parsed.error));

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

  const bool named = std::any_of(parsed.folders.begin(), parsed.folders.end(),
                                 [](const std::string& folder) { return !folder.empty(); });
  // With no game folder its one line is all stderr says: every row fails the same way, and the
  // rows' lines on stdout show it.
  std::ostream noRowProblems(nullptr);
  const GameFound found = FindGame(named, err, words);
  std::ostream& rowsErr = found == GameFound::No ? noRowProblems : err;
  switch (found) {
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
  Report report(out, rowsErr, parsed.json, VersionWord(folder));
  Rows rows(words, rowsErr, folder, services);
  // An interrupted change (a kill, a power cut) can leave a temporary file that the game would
  // read as one more definitions file. Taking a row's lock removes its leftover, so status and
  // reset, which take every row's, clean them all; toggle and set, given some rows only, sweep.
  switch (*parsed.command) {
    case Command::Status: {
      if (parsed.rows.empty()) {
        for (const ToggleId id : kAllToggles) report.Add(rows.Status(id));
      } else {
        RemoveLeftoverTemps(services);
        for (const ToggleId id : parsed.rows) report.Add(rows.Status(id));
      }
      // Removed only by a press, and only when it is our leftover: anything else is someone's.
      for (const std::u16string_view name : ForeignFormerXmlFiles(services)) {
        rowsErr << "quillet: " << words(CliTextId::ForeignFormer, ShownPath(name)) << '\n';
      }
      rowsErr.flush();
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
        rowsErr << "quillet: " << words(CliTextId::NothingChanged) << '\n';
        rowsErr.flush();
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
      for (const ToggleId id : kAllToggles) {
        if (const auto line = rows.Change(id, ChangeMode::ResetToNormal)) {
          report.Add(*line);
          any = true;
        }
      }
      if (!any) {
        rowsErr << "quillet: " << words(CliTextId::NothingToReset) << '\n';
        rowsErr.flush();
      }
      break;
    }
    case Command::Help:
      break;
  }
  const int code = Finished(report, err, words);
  return found == GameFound::No ? kExitRowFailed : code;
}

}  // namespace
}  // namespace cli

int RunQuillet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               CliLanguages environment, FileServices& services) {
  try {
    return cli::RunCommand(args, out, err, environment, services);
  } catch (const std::exception& e) {
    // Only a system short of memory gets here: what input can make large fails as its row.
    err << "quillet: " << e.what() << '\n';
    err.flush();
    return kExitRowFailed;
  }
}
