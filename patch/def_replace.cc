#include "patch/def_replace.h"

#include <chrono>
#include <cstring>
#include <iterator>
#include <thread>

namespace {

// A scanner, an indexer or a sync client may hold a file of ours for a moment, and a delete may
// stay pending while one does: a busy step is tried again with growing pauses, about a second in
// all, which lies well inside the 5 s that another writer waits for the lock.
template <typename Step>
StepStatus RetryWhileBusy(Step step) {
  static constexpr int kPausesMs[] = {1, 5, 10, 20, 40, 80, 120, 160, 200, 200, 200};
  StepStatus status = step();
  for (std::size_t i = 0; status == StepStatus::Busy && i < std::size(kPausesMs); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kPausesMs[i]));
    status = step();
  }
  return status;
}

}  // namespace

char* SpliceValue(const char* source, const char* replacement, std::int32_t prefixLength,
                  std::int32_t valueEnd, char* destination, std::int32_t sourceSize,
                  std::int32_t replacementLength) {
  const std::int32_t suffixLength = sourceSize - valueEnd - 1;
  if (prefixLength > 0) std::memcpy(destination, source, static_cast<std::size_t>(prefixLength));
  if (replacementLength > 0) {
    std::memcpy(destination + prefixLength, replacement,
                static_cast<std::size_t>(replacementLength));
  }
  if (suffixLength > 0) {
    std::memcpy(destination + prefixLength + replacementLength, source + valueEnd + 1,
                static_cast<std::size_t>(suffixLength));
  }
  destination[prefixLength + replacementLength + (suffixLength > 0 ? suffixLength : 0)] = '\0';
  return destination;
}

bool StageDefFile(std::u16string_view defPathW, std::u16string_view tempPathW,
                  std::span<const WritePiece> pieces, FileServices& services, OsError* error) {
  services.ClearLastError();
  OsHandle temp = kNoHandle;
  if (RetryWhileBusy([&] { return services.CreateTemp(tempPathW, defPathW, &temp); }) !=
      StepStatus::Done) {
    *error = services.LastError();
    return false;
  }
  const bool written = services.WritePieces(temp, pieces) && services.Flush(temp);
  if (!written) *error = services.LastError();
  const bool closed = services.CloseWritten(temp);
  if (written && !closed) *error = services.LastError();
  if (!written || !closed) {
    // Should even this fail, what stays is not named like a definitions file, so the game does not
    // read it; the next holder of the lock removes it.
    DiscardStaged(tempPathW, services);
    return false;
  }
  return true;
}

bool CommitStaged(std::u16string_view defPathW, std::u16string_view tempPathW,
                  FileServices& services, OsError* error) {
  services.ClearLastError();
  if (RetryWhileBusy([&] { return services.MoveReplacing(tempPathW, defPathW); }) !=
      StepStatus::Done) {
    *error = services.LastError();
    DiscardStaged(tempPathW, services);
    return false;
  }
  // The new content is complete under the definitions name whatever the folder sync says; a
  // failure here only means the rename may not yet be on the disk.
  services.SyncFolderOf(defPathW);
  return true;
}

void DiscardStaged(std::u16string_view tempPathW, FileServices& services) {
  RetryWhileBusy([&] { return services.RemoveFile(tempPathW); });
}

ReplaceResult ReplaceDefFile(std::u16string_view defPathW, std::u16string_view tempPathW,
                             const char* content, std::int32_t byteCount, FileServices& services) {
  if (byteCount < 0) return ReplaceResult::WriteFailed;
  const WritePiece whole[] = {{content, static_cast<std::size_t>(byteCount)}};
  OsError error;
  const bool replaced = StageDefFile(defPathW, tempPathW, whole, services, &error) &&
                        CommitStaged(defPathW, tempPathW, services, &error);
  return replaced ? ReplaceResult::Replaced : ReplaceResult::WriteFailed;
}
