#include "patch/def_replace.h"

#include <cstring>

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

ReplaceResult ReplaceDefFile(std::u16string_view defPathW, std::u16string_view tempPathW,
                             const char* content, std::int32_t byteCount,
                             FileServices& services) {
  if (byteCount < 0) return ReplaceResult::WriteFailed;
  const OsHandle temp = services.CreateTemp(tempPathW, defPathW);
  if (temp == kNoHandle) return ReplaceResult::WriteFailed;

  const bool written = services.WriteAll(temp, content, static_cast<std::size_t>(byteCount)) &&
                       services.Flush(temp);
  const bool closed = services.CloseWritten(temp);
  if (!written || !closed || !services.MoveReplacing(tempPathW, defPathW)) {
    services.RemoveFile(tempPathW);
    return ReplaceResult::WriteFailed;
  }
  // The new content is complete under the definitions name whatever the folder sync says; a
  // failure here only means the rename may not yet be on the disk.
  services.SyncFolderOf(defPathW);
  return ReplaceResult::Replaced;
}
