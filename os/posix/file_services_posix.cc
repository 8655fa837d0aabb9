// Linux and macOS: the same outcomes as the Windows calls, by POSIX means. Exclusivity is an
// flock held on the open descriptor; "read-only" is a file without any write permission bit,
// which also holds for root, who could otherwise open it for writing.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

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

class PosixFileServices final : public FileServices {
  // From the size of one huge page on: smaller buffers come from the heap.
  static constexpr std::size_t kLargeContent = std::size_t{2} << 20;

 public:
  bool FileExists(std::u16string_view path) override {
    struct stat st;
    return ::stat(NativePath(path).c_str(), &st) == 0;
  }

  OpenStatus OpenExclusive(std::u16string_view path, OsHandle* file, std::uint64_t* size) override {
    const int fd = ::open(NativePath(path).c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
      return errno == ENOENT || errno == ENOTDIR ? OpenStatus::Missing : OpenStatus::Unopenable;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 ||
        ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      return OpenStatus::Unopenable;
    }
    *file = fd;
    *size = static_cast<std::uint64_t>(st.st_size);
    return OpenStatus::Opened;
  }

  OpenStatus OpenShared(std::u16string_view path, OsHandle* file, std::uint64_t* size) override {
    const int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
      return errno == ENOENT || errno == ENOTDIR ? OpenStatus::Missing : OpenStatus::Unopenable;
    struct stat st;
    // A shared lock, as Windows lets every sharer in but keeps out one that wants the file alone.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
      ::close(fd);
      return OpenStatus::Unopenable;
    }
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
    if (n < 0) return false;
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
    const int dir =
        ::open(FolderOf(NativePath(defPath)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
      return errno == ENOENT || errno == ENOTDIR ? LockStatus::Missing : LockStatus::Failed;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    // flock has no timeout: poll, soon at first (a change takes milliseconds), then every 10 ms.
    auto pause = std::chrono::microseconds(500);
    while (::flock(dir, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      const auto now = Clock::now();
      if ((error != EWOULDBLOCK && error != EINTR) || now >= deadline) {
        ::close(dir);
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
      if (fd < 0 && (errno != EEXIST || ::unlink(temp.c_str()) != 0)) return StepStatus::Failed;
    }
    if (fd < 0) return StepStatus::Failed;
    if (::fchmod(fd, mode) != 0) {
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
      if (n <= 0) return false;
      bytes += n;
      count -= static_cast<std::size_t>(n);
    }
    return true;
  }

  bool Flush(OsHandle file) override {
#ifdef F_FULLFSYNC
    // On macOS fsync leaves the data in the drive's cache.
    if (::fcntl(static_cast<int>(file), F_FULLFSYNC) == 0) return true;
#endif
    return ::fsync(static_cast<int>(file)) == 0;
  }

  bool CloseWritten(OsHandle file) override { return ::close(static_cast<int>(file)) == 0; }

  StepStatus MoveReplacing(std::u16string_view from, std::u16string_view to) override {
    return ::rename(NativePath(from).c_str(), NativePath(to).c_str()) == 0 ? StepStatus::Done
                                                                           : StepStatus::Failed;
  }

  bool SyncFolderOf(std::u16string_view path) override {
    const int dir = ::open(FolderOf(NativePath(path)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    const bool synced = ::fsync(dir) == 0;
    ::close(dir);
    return synced;
  }

  StepStatus RemoveFile(std::u16string_view path) override {
    return ::unlink(NativePath(path).c_str()) == 0 || errno == ENOENT ? StepStatus::Done
                                                                      : StepStatus::Failed;
  }
};

}  // namespace

// No window of ours waits for a lock here.
void SetLockWaitWindow(OsHandle) {}

FileServices& SystemFileServices() {
  static PosixFileServices services;
  return services;
}
