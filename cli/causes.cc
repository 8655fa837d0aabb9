#include "cli/causes.h"

#include <cerrno>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "cli/shown.h"
#include "os/utf.h"

namespace cli {

namespace fs = std::filesystem;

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

bool LockBusy(std::u16string_view defPathW, FileServices& services) {
  OsHandle lock = kNoHandle;
  const LockStatus status = services.LockWriter(defPathW, 0, &lock);
  if (status == LockStatus::Held || status == LockStatus::Abandoned) services.UnlockWriter(lock);
  return status == LockStatus::Busy;
}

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

}  // namespace cli
