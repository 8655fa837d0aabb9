// Holding a definitions file read-only and finding a toggle's value in it by exact byte search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "os/file_services.h"
#include "patch/def_toggle.h"

enum class DefOpenResult { Opened, FileMissing, OpenFailed, MapFailed };

// One definitions file held open for one operation: exclusive handle, read-only mapping, view.
// Release is explicit (ReleaseDefText) and idempotent; the destructor releases what is left.
// A text loaded by LoadDefText holds no handle: `view` points into `bytes`, its own copy.
struct DefText {
  OsHandle file = kNoHandle;
  OsHandle mapping = kNoHandle;
  const char* view = nullptr;
  std::uint32_t fileSize = 0;
  std::int32_t textLength = 0;
  FileServices* services = nullptr;
  std::string bytes;

  DefText() = default;
  DefText(const DefText&) = delete;
  DefText& operator=(const DefText&) = delete;
  ~DefText();
};

struct ValueSpan {
  std::int32_t valueStart;
  std::int32_t closeOffset;
};

// Every catalogue value is a few bytes: a value longer than this is damage, not a setting. It is
// never copied whole; only its first characters are kept, to be shown as its beginning.
inline constexpr std::int32_t kMaxValueBytes = 4096;
inline constexpr std::size_t kCutValueLength = 32;  // UTF-16 code units kept of a longer value

inline std::int32_t ValueBytes(const ValueSpan& span) { return span.closeOffset - span.valueStart; }
inline bool IsCutValue(const ValueSpan& span) { return ValueBytes(span) > kMaxValueBytes; }

// Exclusive: held with no sharing, as a change needs it. Shared: read only, keeping no other
// program out, for a look at a file that another program has just changed.
enum class DefOpenMode { Exclusive, Shared };

DefOpenResult OpenDefText(std::u16string_view defPathW, DefText* text,
                          FileServices& services = SystemFileServices(),
                          DefOpenMode mode = DefOpenMode::Exclusive);
void ReleaseDefText(DefText* text);

// ReadFailed: a read of the opened file failed (LastError says why: a failing disk, a network
// share gone); KeptChanging: its size changed during every read, as a writer in mid-change does.
enum class DefLoadResult { Loaded, FileMissing, OpenFailed, Empty, ReadFailed, KeptChanging };

// Reads the whole file into memory with plain reads, sharing it with every other program, and
// closes it before returning: nothing stays held or mapped, so another program may truncate,
// delete or replace the file at any moment. A file whose size changes during the read is read
// again; one that keeps changing is KeptChanging.
DefLoadResult LoadDefText(std::u16string_view defPathW, DefText* text,
                          FileServices& services = SystemFileServices());

// Byte offsets of first occurrences within the first textLength bytes, or -1.
std::int32_t FindAnchor(const DefText& text, std::string_view anchor);
std::int32_t FindElement(const DefText& text, std::string_view tag, std::int32_t start);

std::optional<ValueSpan> LocateValue(const DefText& text, const DefToggle& toggle);

// The value of the element `openTag` ... `closeTag` in the definition that one of `anchors` names,
// the anchors in order of preference: the first of them that the text holds decides, and its
// definition gives the value or nothing (the others are not tried then). A definition's name in
// another spelling than its anchor's ("<defName >Steel</defName >", blanks around the name, a
// comment or CDATA section in it) decides all the same but gives no value: the game keeps that
// definition, so no later one of the name may be taken instead.
struct LocatedValue {
  std::optional<ValueSpan> span;
  int anchorIndex = -1;  // the one of `anchors` that decided; -1 when the text holds none of them
};
LocatedValue LocateValueIn(const DefText& text, std::span<const std::string_view> anchors,
                           std::string_view openTag, std::string_view closeTag);
// The value as UTF-16 text. Of a value longer than kMaxValueBytes, only its first kCutValueLength
// code units (ending on a whole character), which are longer than any catalogue value.
std::u16string ExtractValue(const DefText& text, const ValueSpan& span);
