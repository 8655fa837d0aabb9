// Linux and macOS: the same outcomes as the Windows calls, by POSIX means. Exclusivity is an
// flock held on the open descriptor; "read-only" is a file without any write permission bit,
// which also holds for root, who could otherwise open it for writing.
#include <fcntl.h>
#include <locale.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "os/file_services.h"
#include "os/utf.h"

namespace {

// The catalogue writes Windows paths; here `\` separates folders.
std::string NativePath(std::u16string_view path) {
  std::string out = Utf8FromUtf16(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

thread_local OsError t_lastError;

// strerror_r is the XSI one (an int) or the GNU one (the text) depending on the C library.
[[maybe_unused]] const char* PickText(int result, const char* buffer) {
  return result == 0 ? buffer : "";
}
[[maybe_unused]] const char* PickText(const char* result, const char*) { return result; }

// A failure of a call on `path`: an ENOENT says which is missing, the file or a folder on the way.
void Record(int code, const std::string& path = {}) {
  OsError error = OsErrorFromCode(code);
  if (error.kind == OsErrorKind::NoFile && !path.empty()) {
    struct stat st;
    if (::stat(FolderOf(path).c_str(), &st) != 0) {
      error.kind = errno == ENOTDIR ? OsErrorKind::NotAFolder : OsErrorKind::NoFolder;
    } else if (!S_ISDIR(st.st_mode)) {
      error.kind = OsErrorKind::NotAFolder;
    }
  }
  t_lastError = std::move(error);
}

// Why a descriptor that opened is still no file of ours to hold: a folder or another kind.
void RecordNotAFile(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) {
    Record(EISDIR);
  } else {
    t_lastError = {OsErrorKind::Other, 0, {}};
  }
}

FileIdentity IdentityOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// A move that never replaces what is at `to`: false with EEXIST when something is there.
bool RenameNoReplace(const std::string& from, const std::string& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
#elif defined(__APPLE__) && defined(RENAME_EXCL)
  if (::renamex_np(from.c_str(), to.c_str(), RENAME_EXCL) == 0) return true;
  if (errno != ENOTSUP) return false;
#endif
  // Where the file system cannot move without replacing: a second name, then the first goes.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

class PosixFileServices final : public FileServices {
  // From the size of one huge page on: smaller buffers come from the heap.
  static constexpr std::size_t kLargeContent = std::size_t{2} << 20;

 public:
  bool FileExists(std::u16string_view path) override {
    struct stat st;
    return ::stat(NativePath(path).c_str(), &st) == 0;
  }

  OpenStatus OpenExclusive(std::u16string_view path, OsHandle* file, std::uint64_t* size) override {
    const std::string native = NativePath(path);
    const int fd = ::open(native.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return OpenFailure(native);
    struct stat st;
    if (!Hold(fd, true, LOCK_EX, &st)) return OpenStatus::Unopenable;
    *file = fd;
    *size = static_cast<std::uint64_t>(st.st_size);
    return OpenStatus::Opened;
  }

  OpenStatus OpenShared(std::u16string_view path, OsHandle* file, std::uint64_t* size) override {
    const std::string native = NativePath(path);
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return OpenFailure(native);
    struct stat st;
    // A shared lock, as Windows lets every sharer in but keeps out one that wants the file alone.
    if (!Hold(fd, false, LOCK_SH, &st)) return OpenStatus::Unopenable;
    *file = fd;
    *size = static_cast<std::uint64_t>(st.st_size);
    return OpenStatus::Opened;
  }

  // There is no mapping object apart from the descriptor: the view is made from the file.
  OsHandle CreateReadOnlyMapping(OsHandle file, std::uint32_t size) override {
    return size == 0 ? kNoHandle : file;
  }

  const char* MapView(OsHandle mapping, std::uint32_t size) override {
    void* view = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, static_cast<int>(mapping), 0);
    return view == MAP_FAILED ? nullptr : static_cast<const char*>(view);
  }

  void UnmapView(const char* view, std::uint32_t size) override {
    ::munmap(const_cast<char*>(view), size);
  }

  void CloseMapping(OsHandle) override {}

  void CloseFile(OsHandle file) override { ::close(static_cast<int>(file)); }

  bool ReadSome(OsHandle file, char* bytes, std::size_t count, std::size_t* got) override {
    ssize_t n;
    do {
      n = ::read(static_cast<int>(file), bytes, count);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
      Record(errno);
      return false;
    }
    *got = static_cast<std::size_t>(n);
    return true;
  }

  std::u16string DecodeValue(const std::string& bytes) override { return Utf16FromUtf8(bytes); }

  char* AllocateContent(std::size_t size) override {
    if (size < kLargeContent) return static_cast<char*>(std::malloc(size));
    void* content =
        ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (content == MAP_FAILED) return nullptr;
#ifdef MADV_HUGEPAGE
    ::madvise(content, size, MADV_HUGEPAGE);
#endif
    return static_cast<char*>(content);
  }

  void FreeContent(char* content, std::size_t size) override {
    if (size < kLargeContent) {
      std::free(content);
    } else {
      ::munmap(content, size);
    }
  }

  // An flock on the definitions file's folder: the folder's inode stays while the file's is
  // replaced by every change, and the lock goes with the descriptor when the process dies.
  LockStatus LockWriter(std::u16string_view defPath, std::uint32_t waitMs,
                        OsHandle* lock) override {
    const std::string folder = FolderOf(NativePath(defPath));
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
      const int error = errno;
      Record(error, error == ENOENT ? folder : std::string());
      if (error == ENOENT) t_lastError.kind = OsErrorKind::NoFolder;
      return error == ENOENT || error == ENOTDIR ? LockStatus::Missing : LockStatus::Failed;
    }
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    // flock has no timeout: poll, soon at first (a change takes milliseconds), then every 10 ms.
    auto pause = std::chrono::microseconds(500);
    while (::flock(dir, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      const auto now = Clock::now();
      if ((error != EWOULDBLOCK && error != EINTR) || now >= deadline) {
        ::close(dir);
        Record(error == EINTR ? EWOULDBLOCK : error);
        return error == EWOULDBLOCK || error == EINTR ? LockStatus::Busy : LockStatus::Failed;
      }
      std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
      pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(10));
    }
    *lock = dir;
    return LockStatus::Held;
  }

  void UnlockWriter(OsHandle lock) override { ::close(static_cast<int>(lock)); }

  StepStatus CreateTemp(std::u16string_view tempPath, std::u16string_view defPath,
                        OsHandle* file) override {
    const std::string temp = NativePath(tempPath);
    struct stat def;
    const mode_t mode =
        ::stat(NativePath(defPath).c_str(), &def) == 0 ? (def.st_mode & 07777) : 0644;
    // A stale temporary file, or a link planted in its place, is removed, never written through.
    int fd = -1;
    for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
      fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd < 0 && (errno != EEXIST || ::unlink(temp.c_str()) != 0)) {
        Record(errno, temp);
        return StepStatus::Failed;
      }
    }
    if (fd < 0) {
      Record(EEXIST);
      return StepStatus::Failed;
    }
    if (::fchmod(fd, mode) != 0) {
      Record(errno);
      ::close(fd);
      ::unlink(temp.c_str());
      return StepStatus::Failed;
    }
    if (::stat(NativePath(defPath).c_str(), &def) == 0) {
      // Keeps the owner when root edits a player's files; an ordinary user cannot and need not.
      [[maybe_unused]] const int ignored = ::fchown(fd, def.st_uid, def.st_gid);
    }
    *file = fd;
    return StepStatus::Done;
  }

  bool WriteAll(OsHandle file, const char* bytes, std::size_t count) override {
    while (count > 0) {
      const ssize_t n = ::write(static_cast<int>(file), bytes, count);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        Record(n < 0 ? errno : ENOSPC);
        return false;
      }
      bytes += n;
      count -= static_cast<std::size_t>(n);
    }
    return true;
  }

  bool WritePieces(OsHandle file, std::span<const WritePiece> pieces) override {
    std::vector<struct iovec> left;
    left.reserve(pieces.size());
    for (const WritePiece& piece : pieces) {
      if (piece.count > 0) left.push_back({const_cast<char*>(piece.bytes), piece.count});
    }
    std::size_t first = 0;
    while (first < left.size()) {
      const int count = static_cast<int>(std::min<std::size_t>(left.size() - first, IOV_MAX));
      const ssize_t n = ::writev(static_cast<int>(file), left.data() + first, count);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        Record(n < 0 ? errno : ENOSPC);
        return false;
      }
      // A short write ends inside some piece: go on from there.
      auto done = static_cast<std::size_t>(n);
      while (first < left.size() && done >= left[first].iov_len) done -= left[first++].iov_len;
      if (first < left.size()) {
        left[first].iov_base = static_cast<char*>(left[first].iov_base) + done;
        left[first].iov_len -= done;
      }
    }
    return true;
  }

  bool Flush(OsHandle file) override {
#ifdef F_FULLFSYNC
    // On macOS fsync leaves the data in the drive's cache.
    if (::fcntl(static_cast<int>(file), F_FULLFSYNC) == 0) return true;
#endif
    if (::fsync(static_cast<int>(file)) == 0) return true;
    Record(errno);
    return false;
  }

  bool CloseWritten(OsHandle file) override {
    if (::close(static_cast<int>(file)) == 0) return true;
    Record(errno);
    return false;
  }

  StepStatus MoveReplacing(std::u16string_view from, std::u16string_view to) override {
    const std::string target = NativePath(to);
    if (::rename(NativePath(from).c_str(), target.c_str()) == 0) return StepStatus::Done;
    Record(errno, target);
    return StepStatus::Failed;
  }

  bool SyncFolderOf(std::u16string_view path) override {
    const int dir = ::open(FolderOf(NativePath(path)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    const bool synced = ::fsync(dir) == 0;
    ::close(dir);
    return synced;
  }

  StepStatus RemoveFile(std::u16string_view path) override {
    if (::unlink(NativePath(path).c_str()) == 0 || errno == ENOENT) return StepStatus::Done;
    Record(errno);
    return StepStatus::Failed;
  }

  ResolvedPath ResolveDefPath(std::u16string_view path) override {
    ResolvedPath resolved{DefPathStatus::Plain, std::u16string(path), 0, std::nullopt};
    const std::string native = NativePath(path);
    struct stat st;
    if (::lstat(native.c_str(), &st) != 0) {
      // Nothing there is no link: the steps after say the file is missing.
      if (errno == ENOENT || errno == ENOTDIR) return resolved;
      Record(errno, native);
      resolved.status = DefPathStatus::Failed;
      return resolved;
    }
    if (!S_ISLNK(st.st_mode)) {
      resolved.names = static_cast<std::uint32_t>(st.st_nlink);
      resolved.identity = IdentityOf(st);
      return resolved;
    }
    char* real = ::realpath(native.c_str(), nullptr);
    if (real == nullptr) {
      const int error = errno;
      Record(error, native);
      if (error == ENOENT || error == ENOTDIR || error == ELOOP) {
        t_lastError.kind = OsErrorKind::BrokenLink;
        resolved.status = error == ELOOP ? DefPathStatus::LinkLoop : DefPathStatus::DanglingLink;
      } else {
        resolved.status = DefPathStatus::Failed;
      }
      return resolved;
    }
    const std::string target(real);
    std::free(real);
    const std::u16string targetW = Utf16FromUtf8(target);
    // A target that the paths here cannot name (not UTF-8, or a `\` that would read as a folder).
    if (Utf8FromUtf16(targetW) != target || target.find('\\') != std::string::npos) {
      t_lastError = {OsErrorKind::Other, 0, {}};
      resolved.status = DefPathStatus::Unnameable;
      return resolved;
    }
    if (::stat(target.c_str(), &st) == 0) {
      resolved.names = static_cast<std::uint32_t>(st.st_nlink);
      resolved.identity = IdentityOf(st);
    }
    resolved.status = DefPathStatus::Linked;
    resolved.path = targetW;
    return resolved;
  }

  PathLook LookAlong(std::u16string_view path) override {
    PathLook look;
    const std::string native = NativePath(path);
    std::string parent = ".";
    // Each folder on the way, from the first: "a/b/c.xml" looks at "a", then "a/b".
    for (std::size_t slash = native.find('/', 1); slash != std::string::npos;
         slash = native.find('/', slash + 1)) {
      const std::string prefix = native.substr(0, slash);
      struct stat st;
      if (::stat(prefix.c_str(), &st) != 0) {
        const int error = errno;
        look.error = OsErrorFromCode(error);
        if (error == ENOENT) {
          look.kind = OsErrorKind::NoFolder;
          look.where = Utf16FromUtf8(prefix);
        } else if (error == ENOTDIR) {
          look.kind = OsErrorKind::NotAFolder;
          look.where = Utf16FromUtf8(prefix);
        } else {
          look.kind = OsErrorKind::AccessDenied;
          look.where = Utf16FromUtf8(parent);
        }
        return look;
      }
      if (!S_ISDIR(st.st_mode)) {
        look.kind = OsErrorKind::NotAFolder;
        look.where = Utf16FromUtf8(prefix);
        return look;
      }
      parent = prefix;
    }
    struct stat st;
    if (::stat(native.c_str(), &st) != 0) {
      const int error = errno;
      look.error = OsErrorFromCode(error);
      look.kind = error == ENOENT ? OsErrorKind::NoFile : OsErrorKind::AccessDenied;
      look.where = Utf16FromUtf8(FolderOf(native));
      return look;
    }
    look.readOnly = (st.st_mode & 0222) == 0;
    if (::access(native.c_str(), R_OK) != 0) {
      look.unreadable = true;
      look.error = OsErrorFromCode(errno);
    }
    return look;
  }

  ReplaceRight MayReplace(std::u16string_view defPath) override {
    const std::string native = NativePath(defPath);
    const std::string folder = FolderOf(native);
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
      Record(errno);
      return ReplaceRight::FolderDenied;
    }
    // A sticky folder lets a file be replaced or removed only by its owner, the folder's owner, or
    // a process that may override that (root, or CAP_FOWNER, which is not asked for here).
    struct stat dir, file;
    const uid_t self = ::geteuid();
    if (self != 0 && ::stat(folder.c_str(), &dir) == 0 && (dir.st_mode & S_ISVTX) != 0 &&
        dir.st_uid != self && ::lstat(native.c_str(), &file) == 0 && file.st_uid != self) {
      Record(EPERM);
      return ReplaceRight::OwnerOnly;
    }
    return ReplaceRight::Granted;
  }

  std::u16string WriterLockKey(std::u16string_view defPath) override {
    const std::string folder = FolderOf(NativePath(defPath));
    char* real = ::realpath(folder.c_str(), nullptr);
    if (real == nullptr) return Utf16FromUtf8(folder);
    const std::u16string key = Utf16FromUtf8(real);
    std::free(real);
    return key;
  }

  OpenStatus TakeAside(std::u16string_view path, OsHandle* file, std::uint64_t* size) override {
    static std::atomic<unsigned> counter{0};
    const std::string native = NativePath(path);
    // Not ending in ".xml", so that the game never reads it while it is aside.
    const std::string aside = native + ".quillet-aside." + std::to_string(::getpid()) + "." +
                              std::to_string(counter.fetch_add(1));
    if (!RenameNoReplace(native, aside)) return OpenFailure(native);
    const int fd = ::open(aside.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      if (fd < 0 || ::fstat(fd, &st) != 0) {
        Record(errno);
      } else {
        RecordNotAFile(st);
      }
      if (fd >= 0) ::close(fd);
      RenameNoReplace(aside, native);
      return OpenStatus::Unopenable;
    }
    {
      const std::lock_guard<std::mutex> guard(asideMutex_);
      aside_[fd] = {native, aside};
    }
    *file = fd;
    *size = static_cast<std::uint64_t>(st.st_size);
    return OpenStatus::Opened;
  }

  bool SettleAside(OsHandle file, bool remove) override {
    std::pair<std::string, std::string> names;
    {
      const std::lock_guard<std::mutex> guard(asideMutex_);
      const auto found = aside_.find(static_cast<int>(file));
      if (found == aside_.end()) return false;
      names = found->second;
      aside_.erase(found);
    }
    ::close(static_cast<int>(file));
    const bool done =
        remove ? ::unlink(names.second.c_str()) == 0 : RenameNoReplace(names.second, names.first);
    if (!done) Record(errno);
    return done;
  }

  OsError LastError() override { return t_lastError; }
  void ClearLastError() override { t_lastError = {}; }

 private:
  static OpenStatus OpenFailure(const std::string& native) {
    const int error = errno;
    Record(error, native);
    return error == ENOENT || error == ENOTDIR ? OpenStatus::Missing : OpenStatus::Unopenable;
  }

  // Whether the open `fd` is a plain file (`writable`: with a write permission bit) that `lockOp`
  // holds; if not, it is closed and why is recorded.
  static bool Hold(int fd, bool writable, int lockOp, struct stat* st) {
    bool held = false;
    if (::fstat(fd, st) != 0) {
      Record(errno);
    } else if (!S_ISREG(st->st_mode)) {
      RecordNotAFile(*st);
    } else if (writable && (st->st_mode & 0222) == 0) {
      Record(EACCES);
    } else if (::flock(fd, lockOp | LOCK_NB) != 0) {
      Record(errno);
    } else {
      held = true;
    }
    if (!held) ::close(fd);
    return held;
  }

  std::mutex asideMutex_;
  std::map<int, std::pair<std::string, std::string>> aside_;  // descriptor: name, aside name
};

}  // namespace

OsError OsErrorFromCode(int code) {
  OsError error;
  error.code = code;
  switch (code) {
    case 0:
      return error;
    case ENOENT:
      error.kind = OsErrorKind::NoFile;
      break;
    case ENOTDIR:
      error.kind = OsErrorKind::NotAFolder;
      break;
    case EISDIR:
      error.kind = OsErrorKind::IsAFolder;
      break;
    case EACCES:
    case EPERM:
    case EROFS:
      error.kind = OsErrorKind::AccessDenied;
      break;
    case EWOULDBLOCK:
    case ETXTBSY:
      error.kind = OsErrorKind::HeldByOther;
      break;
    case EBUSY:
      // A mount point, or a folder the system itself uses: no program of the player's holds it.
      error.kind = OsErrorKind::InUseBySystem;
      break;
    case ELOOP:
      error.kind = OsErrorKind::BrokenLink;
      break;
    default:
      error.kind = OsErrorKind::Other;
      break;
  }
  char buffer[256] = {};
  error.text = Utf16FromUtf8(PickText(::strerror_r(code, buffer, sizeof buffer), buffer));
  return error;
}

OsError OsErrorFromErrno(int value) { return OsErrorFromCode(value); }

namespace {

// glibc's messages follow LANGUAGE over the locale they are asked in whenever that locale is not
// C: the language has been chosen already (LANGUAGE among what chose it), so it is set aside for
// the look-up.
class LanguageListAside {
 public:
  LanguageListAside() {
    const char* list = std::getenv("LANGUAGE");
    if (list == nullptr || *list == '\0') return;
    saved_ = list;
    ::unsetenv("LANGUAGE");
  }
  ~LanguageListAside() {
    if (saved_) ::setenv("LANGUAGE", saved_->c_str(), 1);
  }
  LanguageListAside(const LanguageListAside&) = delete;
  LanguageListAside& operator=(const LanguageListAside&) = delete;

 private:
  std::optional<std::string> saved_;
};

}  // namespace

std::u16string OsErrorText(const OsError& error, SystemLanguage language) {
#ifdef __GLIBC__
  if (error.code == 0) return error.text;
  // A locale object of its own, never the process's (whose C case folding the commands rely on),
  // and the whole of it, so that its LC_CTYPE is UTF-8 and the translation comes as UTF-8.
  const std::string name =
      language.posixLocale.empty() ? "C" : std::string(language.posixLocale) + ".UTF-8";
  const locale_t locale = ::newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return error.text;
  std::string text;
  {
    const LanguageListAside aside;
    text = ::strerror_l(error.code, locale);
  }
  ::freelocale(locale);
  return text.empty() ? error.text : Utf16FromUtf8(text);
#else
  // The C library's messages here are English only: the text as it was made.
  (void)language;
  return error.text;
#endif
}

// No window of ours waits for a lock here.
void SetLockWaitWindow(OsHandle) {}

FileServices& SystemFileServices() {
  static PosixFileServices services;
  return services;
}
