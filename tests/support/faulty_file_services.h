// File services that forward to the real ones, fail one chosen step, and count what is held,
// so that a test can see every failure path leave nothing open and the files as they were.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "os/file_services.h"

namespace testing_support {

enum class FaultStep {
  None,
  LockBusy,        // another process keeps the file's lock for the whole wait
  LockAbandoned,   // the lock is had from a holder that died holding it
  Exists,          // the existence test says "missing"
  Vanished,        // the existence test says "present", but the file is gone by the open
  Open,            // the exclusive open is refused
  Mapping,         // no mapping can be made
  View,            // no view can be made
  Allocate,        // no memory for the new content
  CreateTemp,      // the temporary file cannot be created
  CreateTempBusy,  // the temporary name is still pending delete for the first tries (access denied)
  Write,           // the write fails before any byte
  ShortWrite,      // half the bytes reach the file, then the write fails
  Flush,           // the flush to disk fails
  CloseTemp,       // closing the written file reports an error
  Move,            // the move over the definitions file fails
  MoveBusy,        // the move finds a file held by a scanner for the first tries
  MoveAndRemove,   // the move fails, and so does every removal of the temporary file
  MoveAndPutBack,  // the move fails, and so does every move after it (a put-back's among them)
  KillAfterMove,   // the process is killed (SIGKILL) right after the first move went through
  SyncFolder,      // the folder entry cannot be made durable
  LockTaken,       // the lock's name is another program's object: the lock cannot be had at all
  LockFailed,      // the lock cannot be made (access denied: a folder that may not be listed)
  Read,            // a plain read of an opened file fails (an I/O error)
  SizeChanged,     // the first shared open reports a size the file no longer has (it shrank)
  KeepsChanging,   // every shared open reports a size the file no longer has: a writer at it
  DanglingLink,    // every definitions path is a symbolic link that leads nowhere
  Unresolvable,    // a link whose target cannot be named here
  HardLinked,      // the file has a second name (hard link)
  FolderDenied,    // its folder takes no new file (the replacement's right on the folder)
  FileDenied,      // the file may not be deleted (Windows' DELETE right, refused by an access list)
  OwnerOnly,       // a sticky folder keeps the file, when it is there, for its owner (not us)
  ReadOnlyFile,    // the file is marked read-only: the exclusive open is refused, a shared one not
  Unreadable,      // the file may not be read (a permission): every open is refused
  Unenterable,     // the folder it lies in may not be entered: every open is refused
};

const char* FaultStepName(FaultStep step);

class FaultyFileServices final : public FileServices {
 public:
  explicit FaultyFileServices(FaultStep fail = FaultStep::None,
                              FileServices& inner = SystemFileServices())
      : fail_(fail), inner_(inner) {}

  bool FileExists(std::u16string_view path) override;
  OpenStatus OpenExclusive(std::u16string_view path, OsHandle* file, std::uint64_t* size) override;
  OpenStatus OpenShared(std::u16string_view path, OsHandle* file, std::uint64_t* size) override;
  OsHandle CreateReadOnlyMapping(OsHandle file, std::uint32_t size) override;
  const char* MapView(OsHandle mapping, std::uint32_t size) override;
  void UnmapView(const char* view, std::uint32_t size) override;
  void CloseMapping(OsHandle mapping) override;
  void CloseFile(OsHandle file) override;
  bool ReadSome(OsHandle file, char* bytes, std::size_t count, std::size_t* got) override;
  std::u16string DecodeValue(const std::string& bytes) override;
  char* AllocateContent(std::size_t size) override;
  void FreeContent(char* content, std::size_t size) override;
  LockStatus LockWriter(std::u16string_view defPath, std::uint32_t waitMs, OsHandle* lock) override;
  void UnlockWriter(OsHandle lock) override;
  StepStatus CreateTemp(std::u16string_view tempPath, std::u16string_view defPath,
                        OsHandle* file) override;
  bool WriteAll(OsHandle file, const char* bytes, std::size_t count) override;
  bool WritePieces(OsHandle file, std::span<const WritePiece> pieces) override;
  bool Flush(OsHandle file) override;
  bool CloseWritten(OsHandle file) override;
  StepStatus MoveReplacing(std::u16string_view from, std::u16string_view to) override;
  bool SyncFolderOf(std::u16string_view path) override;
  StepStatus RemoveFile(std::u16string_view path) override;
  ResolvedPath ResolveDefPath(std::u16string_view path) override;
  PathLook LookAlong(std::u16string_view path) override;
  ReplaceRight MayReplace(std::u16string_view defPath) override;
  std::u16string WriterLockKey(std::u16string_view defPath) override;
  OpenStatus TakeAside(std::u16string_view path, OsHandle* file, std::uint64_t* size) override;
  bool SettleAside(OsHandle file, bool remove) override;
  // The injected fault's cause once it was hit, else the real services' last one.
  OsError LastError() override;
  void ClearLastError() override;

  // The faults on a path are met only on paths that hold `part` (a file's name), a read only on
  // a handle opened as such a path; the writes and the flush of a temporary file count as on its
  // definitions file; steps without a path fail as before.
  void OnlyFor(std::u16string_view part) { onlyFor_ = part; }
  // How often an open (exclusive or shared) was made of a path that holds `part`.
  int opensOf(std::u16string_view part) const;

  // Moves of a new content over a definitions file that went through.
  int movesMade() const { return movesMade_; }

  // Mappings made since construction, given back or not.
  int mappingsMade() const { return mappingsMade_; }
  // Handles, views, locks and content buffers acquired and not yet given back.
  int held() const { return files_ + mappings_ + views_ + temps_ + buffers_ + locks_; }
  // Whether the step chosen to fail was reached.
  bool faultHit() const { return faultHit_; }
  // How often the step chosen to be busy was tried before it went through.
  int busyTries() const { return busyTries_; }

  // The busy steps are busy for this many tries, then forward to the real services.
  static constexpr int kBusyTries = 3;

 private:
  bool Fails(FaultStep step);
  bool Fails(FaultStep step, std::u16string_view path);
  bool Meant(std::u16string_view path) const;
  void CountOpen(std::u16string_view path);
  bool Busy(FaultStep step);

  FaultStep fail_;
  FileServices& inner_;
  bool faultHit_ = false;
  int busyTries_ = 0;
  int files_ = 0;
  int mappings_ = 0;
  int views_ = 0;
  int temps_ = 0;
  int buffers_ = 0;
  int locks_ = 0;
  bool sizeChanged_ = false;
  OsError injected_;
  int mappingsMade_ = 0;
  int movesMade_ = 0;
  std::u16string onlyFor_;
  std::u16string writing_;  // the definitions file of the temporary file being written
  bool movesRefused_ = false;
  std::vector<std::u16string> opened_;
  std::map<OsHandle, std::u16string> openPaths_;  // what each open handle was opened as
};

}  // namespace testing_support
