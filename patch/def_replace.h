// Building a definitions file's new content and putting it in place in one step.
#pragma once

#include <cstdint>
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
