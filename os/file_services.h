// The one narrow door to the operating system. The core asks for files through this interface
// only; os/win32 and os/posix implement it, and the build links exactly one of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A handle as the platform hands it out: a HANDLE on Windows, a descriptor on POSIX.
using OsHandle = std::intptr_t;
inline constexpr OsHandle kNoHandle = -1;

enum class OpenStatus {
  Opened,      // held exclusively, for reading and writing
  Missing,     // nothing under that path (also when it vanished after the existence test)
  Unopenable,  // read-only, access denied, a folder, or held by another program
};

enum class LockStatus {
  Held,       // this process is the one writer of the file now
  Abandoned,  // held, from a holder that died holding it: its change is old or new, never half
  Busy,       // another process kept it for the whole wait
  Missing,    // the file's folder does not exist, so neither does the file
  Failed,     // the lock cannot be made here
  Taken,      // its name belongs to an object that is not ours (another program's): never used
};

// What a definitions path names once links are followed (ResolveDefPath).
enum class DefPathStatus {
  Plain,         // a file, or nothing, that is no link: the path stays as it was given
  Linked,        // a symbolic link (or a reparse point) to a file: the path is the target's
  DanglingLink,  // a link whose target is not there
  LinkLoop,      // links that lead back into themselves (or too many in a row)
  Failed,        // the path cannot be looked at (a folder on the way may not be entered)
  Unnameable,    // a link whose target the paths here cannot name (not UTF-8, or holding a `\`)
};

// Which file a path leads to, however it is spelled: the device (volume) and the file's number
// on it. Two paths with the same identity are one file.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  bool operator==(const FileIdentity&) const = default;
};

struct ResolvedPath {
  DefPathStatus status = DefPathStatus::Failed;
  std::u16string path;      // Plain, Failed and broken links: the path given; Linked: the target
  std::uint32_t names = 0;  // the file's hard links (its names); 0 when unknown or nothing there
  std::optional<FileIdentity> identity;  // the file's (the target's), when it is there
};

// Why a call failed, in the terms a user's message needs; `code` and `text` are the system's own
// (errno and strerror on POSIX, GetLastError and FormatMessageW on Windows).
enum class OsErrorKind {
  None,
  NoFile,         // nothing under that name, in a folder that is there
  NoFolder,       // a folder on the way is not there
  NotAFolder,     // a name on the way is a file, not a folder
  IsAFolder,      // a folder where a file was wanted
  AccessDenied,   // permissions, a read-only file or folder
  HeldByOther,    // another program holds the file or its lock (sharing violation, lock busy)
  InUseBySystem,  // the system itself uses the name (a mount point): no program to close
  BrokenLink,     // a link that leads nowhere, or in a loop
  Other,
};

struct OsError {
  OsErrorKind kind = OsErrorKind::None;
  int code = 0;
  std::u16string text;  // without a closing full stop or line break; empty when there is none
};

// The kind and text of a system error code of this platform (errno, or GetLastError()).
OsError OsErrorFromCode(int code);
// An errno value of the C run-time library: on POSIX the system's code; on Windows, where errno is
// no system code, the run-time library's own text without a code.
OsError OsErrorFromErrno(int value);

// The language a system text is asked in: Windows names it by a LANGID, POSIX by a locale
// ("de_DE", taken as "de_DE.UTF-8"). Neither: the C locale's text on POSIX, the system's own
// language on Windows.
struct SystemLanguage {
  std::uint16_t langId = 0;
  std::string_view posixLocale;
};

// The system's text for the error's code in `language`, asked when it is shown, where the system
// has that language's messages; otherwise the text the error was made with. Never changes the
// process's locale.
std::u16string OsErrorText(const OsError& error, SystemLanguage language);

// What a look along a path found (LookAlong): the first name on the way from the path's first
// folder down that stops it, or the file itself.
struct PathLook {
  // NoFolder, NotAFolder: that folder on the way is missing, or is a file; AccessDenied: the folder
  // `where` may not be entered; NoFile: the folders are there, the file is not; None: it is there.
  OsErrorKind kind = OsErrorKind::None;
  std::u16string where;     // the folder meant, as this system writes it ("." for the current one)
  OsError error;            // the system's error of the look that stopped, when one did
  bool readOnly = false;    // the file is there and marked read-only (no write permission bit)
  bool unreadable = false;  // the file is there and may not be read
};

// Whether a replacement of a file may be made where it lies: its folder must take a new file and
// the file must go from under its name. OwnerOnly: the folder is sticky (mode 1777, as /tmp) and
// lets only the file's owner or its own replace or remove the file, and this process is neither.
enum class ReplaceRight { Granted, FolderDenied, FileDenied, OwnerOnly };

// One stretch of a new content: a run of the old file's view or a new value, written in order.
struct WritePiece {
  const char* bytes = nullptr;
  std::size_t count = 0;
};

// What one step of the replacement came to. Busy: another program has the file for a moment (a
// virus scanner, an indexer, a sync client, or a delete it still holds pending), so the same step
// may well succeed shortly; Failed: trying again would not help.
enum class StepStatus { Done, Busy, Failed };

class FileServices {
 public:
  // Paths are the catalogue's relative paths with `\` separators, or absolute ones, in UTF-16.
  virtual bool FileExists(std::u16string_view path) = 0;

  // Opens an existing file for reading and writing with no sharing; `size` gets the full size.
  virtual OpenStatus OpenExclusive(std::u16string_view path, OsHandle* file,
                                   std::uint64_t* size) = 0;

  // Opens an existing file for reading only, sharing it with every other reader and writer, so that
  // holding it makes no other program's open or replacement fail.
  virtual OpenStatus OpenShared(std::u16string_view path, OsHandle* file, std::uint64_t* size) = 0;

  // A read-only mapping of the first `size` bytes; kNoHandle when it cannot be made (size 0).
  virtual OsHandle CreateReadOnlyMapping(OsHandle file, std::uint32_t size) = 0;
  virtual const char* MapView(OsHandle mapping, std::uint32_t size) = 0;
  virtual void UnmapView(const char* view, std::uint32_t size) = 0;
  virtual void CloseMapping(OsHandle mapping) = 0;
  virtual void CloseFile(OsHandle file) = 0;
  // Plain reads from where the last read stopped: up to `count` bytes into `bytes`, their number
  // in `got` (0 at the end of the file). False on a read error.
  virtual bool ReadSome(OsHandle file, char* bytes, std::size_t count, std::size_t* got) = 0;

  // Value bytes to UTF-16: the thread's ANSI code page on Windows, UTF-8 on POSIX.
  virtual std::u16string DecodeValue(const std::string& bytes) = 0;

  // Memory for a file's new content, nullptr when there is none to be had. Large buffers get huge
  // pages where the system offers them: first touching a file-sized buffer page by page can cost
  // more than the rest of the edit.
  virtual char* AllocateContent(std::size_t size) = 0;
  virtual void FreeContent(char* content, std::size_t size) = 0;

  // One writer per definitions file across processes, held from before the file is read until its
  // new content is in place. Waits up to `waitMs` for another holder. The system releases it when
  // its holder dies, and it leaves nothing behind in the game's folders.
  virtual LockStatus LockWriter(std::u16string_view defPath, std::uint32_t waitMs,
                                OsHandle* lock) = 0;
  virtual void UnlockWriter(OsHandle lock) = 0;

  // The replacement, step by step. CreateTemp makes (or empties) the temporary file beside
  // `defPath`, without sharing and without following a link placed there.
  virtual StepStatus CreateTemp(std::u16string_view tempPath, std::u16string_view defPath,
                                OsHandle* file) = 0;
  virtual bool WriteAll(OsHandle file, const char* bytes, std::size_t count) = 0;
  // The pieces one after another, as if joined first: a splice is written straight from the old
  // file's view, never copied whole into a buffer. Where the system has no gathering write, a
  // WriteAll per piece.
  virtual bool WritePieces(OsHandle file, std::span<const WritePiece> pieces) {
    for (const WritePiece& piece : pieces) {
      if (piece.count > 0 && !WriteAll(file, piece.bytes, piece.count)) return false;
    }
    return true;
  }
  virtual bool Flush(OsHandle file) = 0;
  virtual bool CloseWritten(OsHandle file) = 0;
  // Moves `from` over `to` in one step; `to` never disappears on the way.
  virtual StepStatus MoveReplacing(std::u16string_view from, std::u16string_view to) = 0;
  // Makes a completed move durable (the folder's entry); a no-op where the move writes through.
  virtual bool SyncFolderOf(std::u16string_view path) = 0;
  // Done also when nothing is there.
  virtual StepStatus RemoveFile(std::u16string_view path) = 0;

  // Where a change of the definitions file at `path` must happen: a symbolic link is followed to
  // its file, so that the temporary file, the lock and the move are the target's and the link
  // stays a link. Only a link at `path` itself changes the path; `names` counts its hard links.
  virtual ResolvedPath ResolveDefPath(std::u16string_view path) = 0;

  // What stops `path` on its way, looked at name by name; it opens nothing for writing.
  virtual PathLook LookAlong(std::u16string_view path) = 0;
  // Whether a change may replace the file at `defPath` (after links), or remove it: on POSIX its
  // folder may be written and entered and, in a sticky folder, the file (when it is there) is
  // this user's or the folder is, or the process may override that (root); on Windows the folder
  // may take a new file (FILE_ADD_FILE) and the file may be deleted (DELETE), the rights a move
  // over it needs. Denied: LastError says why.
  virtual ReplaceRight MayReplace(std::u16string_view defPath) = 0;
  // What LockWriter locks for `defPath`: two paths with the same key share one lock, which a
  // process takes once (on POSIX the folder's, on Windows the file's).
  virtual std::u16string WriterLockKey(std::u16string_view defPath) = 0;

  // Takes the file at `path` for a look and then either its removal or its return, so that no
  // other file can take its place in between: on Windows a handle without sharing that may delete
  // the file; on POSIX the file is moved aside to a unique name of ours first and opened there.
  // `file` reads like an OpenShared handle.
  virtual OpenStatus TakeAside(std::u16string_view path, OsHandle* file, std::uint64_t* size) = 0;
  // Ends a TakeAside: `remove` deletes that very file, otherwise it is back under its name (on
  // POSIX unless another file took the name meanwhile: it then keeps the aside name). False when
  // that did not succeed.
  virtual bool SettleAside(OsHandle file, bool remove) = 0;

  // The cause of the last call on this thread that failed (OpenExclusive, OpenShared, ReadSome,
  // LockWriter when not held, CreateTemp, WriteAll, WritePieces, Flush, CloseWritten,
  // MoveReplacing, RemoveFile, ResolveDefPath, MayReplace when denied, TakeAside, SettleAside).
  // Success leaves it as it was; ClearLastError empties it, so that a caller can clear it before an
  // operation and read it after one that failed.
  virtual OsError LastError() = 0;
  virtual void ClearLastError() = 0;

 protected:
  ~FileServices() = default;
};

// Reads until `count` bytes are in or the file ends, however the system splits the reads; `got`
// gets how many. False on a read error.
inline bool ReadUpTo(FileServices& services, OsHandle file, char* bytes, std::size_t count,
                     std::size_t* got) {
  *got = 0;
  while (*got < count) {
    std::size_t some = 0;
    if (!services.ReadSome(file, bytes + *got, count - *got, &some)) return false;
    if (some == 0) break;
    *got += some;
  }
  return true;
}

// The services of the platform the program was built for.
FileServices& SystemFileServices();

// Makes the calling thread's waits for a writer lock keep `window` answering: while another
// process holds the lock, the thread goes on handling its messages and the window takes no input,
// so no second press can start. For a thread that runs that window's message loop (a dialog's);
// kNoHandle gives plain waits again. Only Windows has such windows; elsewhere it does nothing.
void SetLockWaitWindow(OsHandle window);
