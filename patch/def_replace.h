// Building a definitions file's new content and putting it in place in one step.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "os/file_services.h"

// Fills `destination` (prefixLength + replacementLength + (sourceSize - valueEnd - 1) + 1 bytes)
// with the bytes before the value, the replacement, the bytes from the closing element to the
// end of the file, and a zero byte that is not part of the file. Returns `destination`.
char* SpliceValue(const char* source, const char* replacement, std::int32_t prefixLength,
                  std::int32_t valueEnd, char* destination, std::int32_t sourceSize,
                  std::int32_t replacementLength);

enum class ReplaceResult { Replaced, WriteFailed };

// Writes `byteCount` bytes of `content` to the temporary file beside the definitions file,
// flushes it and moves it over the definitions file. On failure the definitions file keeps its
// old content and the temporary file is removed. `tempPathW` must not end in ".xml": the game
// reads every such file beside its definitions, and one whose removal fails too stays behind.
ReplaceResult ReplaceDefFile(std::u16string_view defPathW, std::u16string_view tempPathW,
                             const char* content, std::int32_t byteCount,
                             FileServices& services = SystemFileServices());

// The steps of ReplaceDefFile, for a change of several files that stages every file before it
// replaces any. StageDefFile writes the pieces at the temporary name and flushes them; on failure
// nothing stays there. CommitStaged moves a staged file over the definitions file; on failure the
// definitions file keeps its old content and the staged file is removed. The cause of a failure
// is the services' LastError() when the call returns, before any clean-up could change it.
bool StageDefFile(std::u16string_view defPathW, std::u16string_view tempPathW,
                  std::span<const WritePiece> pieces, FileServices& services, OsError* error);
bool CommitStaged(std::u16string_view defPathW, std::u16string_view tempPathW,
                  FileServices& services, OsError* error);
// Removes a staged file that is not to be committed.
void DiscardStaged(std::u16string_view tempPathW, FileServices& services);
