#include "patch/def_text.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <string_view>

// Bytes the live-markup search takes at a time. The fuzz build makes it small, so that its short
// inputs cross windows.
#ifndef QUILLET_LOCATE_WINDOW
#define QUILLET_LOCATE_WINDOW (64 * 1024)
#endif

DefText::~DefText() { ReleaseDefText(this); }

DefOpenResult OpenDefText(std::u16string_view defPathW, DefText* text, FileServices& services,
                          DefOpenMode mode) {
  ReleaseDefText(text);
  if (!services.FileExists(defPathW)) return DefOpenResult::FileMissing;

  OsHandle file = kNoHandle;
  std::uint64_t size = 0;
  const OpenStatus opened = mode == DefOpenMode::Exclusive
                                ? services.OpenExclusive(defPathW, &file, &size)
                                : services.OpenShared(defPathW, &file, &size);
  switch (opened) {
    case OpenStatus::Opened:
      break;
    case OpenStatus::Missing:
      return DefOpenResult::FileMissing;
    case OpenStatus::Unopenable:
      return DefOpenResult::OpenFailed;
  }
  // Offsets are signed 32-bit: a larger file would be cut short, so it is refused whole.
  if (size > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
    services.CloseFile(file);
    return DefOpenResult::OpenFailed;
  }
  text->services = &services;
  text->file = file;
  text->fileSize = static_cast<std::uint32_t>(size);

  text->mapping = services.CreateReadOnlyMapping(file, text->fileSize);
  if (text->mapping != kNoHandle) text->view = services.MapView(text->mapping, text->fileSize);
  if (text->view == nullptr) {
    ReleaseDefText(text);
    return DefOpenResult::MapFailed;
  }
  const void* zero = std::memchr(text->view, 0, text->fileSize);
  text->textLength = zero == nullptr
                         ? static_cast<std::int32_t>(text->fileSize)
                         : static_cast<std::int32_t>(static_cast<const char*>(zero) - text->view);
  return DefOpenResult::Opened;
}

namespace {

std::int32_t TextLengthOf(const char* view, std::uint32_t size) {
  const void* zero = std::memchr(view, 0, size);
  return zero == nullptr ? static_cast<std::int32_t>(size)
                         : static_cast<std::int32_t>(static_cast<const char*>(zero) - view);
}

// Reads `size` bytes and checks that the file ends there; false when it does not (it changed).
bool ReadExactly(FileServices& services, OsHandle file, std::string* bytes, std::size_t size,
                 bool* readError) {
  try {
    bytes->resize(size);
  } catch (const std::bad_alloc&) {
    *readError = true;
    return false;
  }
  std::size_t have = 0;
  while (have < size) {
    std::size_t got = 0;
    if (!services.ReadSome(file, bytes->data() + have, size - have, &got)) {
      *readError = true;
      return false;
    }
    if (got == 0) return false;
    have += got;
  }
  char extra = 0;
  std::size_t got = 0;
  if (!services.ReadSome(file, &extra, 1, &got)) {
    *readError = true;
    return false;
  }
  return got == 0;
}

}  // namespace

DefLoadResult LoadDefText(std::u16string_view defPathW, DefText* text, FileServices& services) {
  ReleaseDefText(text);
  // A writer that is never done with the file gets a read failure, not an endless read.
  constexpr int kReads = 3;
  for (int read = 0; read < kReads; ++read) {
    OsHandle file = kNoHandle;
    std::uint64_t size = 0;
    switch (services.OpenShared(defPathW, &file, &size)) {
      case OpenStatus::Opened:
        break;
      case OpenStatus::Missing:
        return DefLoadResult::FileMissing;
      case OpenStatus::Unopenable:
        return DefLoadResult::OpenFailed;
    }
    if (size > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      services.CloseFile(file);
      return DefLoadResult::OpenFailed;
    }
    bool readError = false;
    const bool whole =
        ReadExactly(services, file, &text->bytes, static_cast<std::size_t>(size), &readError);
    services.CloseFile(file);
    if (readError) break;
    if (!whole) continue;
    if (size == 0) return DefLoadResult::Empty;
    text->services = &services;
    text->view = text->bytes.data();
    text->fileSize = static_cast<std::uint32_t>(size);
    text->textLength = TextLengthOf(text->view, text->fileSize);
    return DefLoadResult::Loaded;
  }
  std::string().swap(text->bytes);
  return DefLoadResult::ReadFailed;
}

void ReleaseDefText(DefText* text) {
  if (text->services == nullptr) return;
  FileServices& services = *text->services;
  // A loaded text has its own bytes and no mapping.
  if (text->view != nullptr && text->mapping != kNoHandle)
    services.UnmapView(text->view, text->fileSize);
  if (text->mapping != kNoHandle) services.CloseMapping(text->mapping);
  if (text->file != kNoHandle) services.CloseFile(text->file);
  text->view = nullptr;
  text->mapping = kNoHandle;
  text->file = kNoHandle;
  text->fileSize = 0;
  text->textLength = 0;
  text->services = nullptr;
  std::string().swap(text->bytes);
}

namespace {

// Printable ASCII from the most to the least frequent in definition files of the game's style;
// a byte not listed counts as rarer than all of them.
constexpr std::string_view kByteOrder =
    "\t\n\reati<>solnr/ udmcpghfwPy0bkB.CvTS\"1xMFDRNHW2=,5_-3L64IKA8G()Oz7EV9YQqj;!~:?UZ&'#$%*+@"
    "JX[\\]^`{|}";

std::size_t CommonnessOf(char byte) {
  const std::size_t at = kByteOrder.find(byte);
  return at == std::string_view::npos ? kByteOrder.size() : at;
}

// The tag's position whose byte is likely the rarest in the text: the fewest candidates to test.
std::size_t RarestPosition(std::string_view tag) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < tag.size(); ++i) {
    if (CommonnessOf(tag[i]) > CommonnessOf(tag[best])) best = i;
  }
  return best;
}

}  // namespace

namespace {

// The first occurrence of the tag that starts from `start` up to `lastStart`, which is at most
// textLength minus the tag's length.
std::int32_t FindStartingIn(const DefText& text, std::string_view tag, std::int32_t start,
                            std::int32_t lastStart) {
  if (start > lastStart) return -1;
  const char* const base = text.view;
  // Each candidate is tested at its rare byte first, which lies inside the text for every
  // candidate, so no byte at or after textLength is read.
  const char* const last = base + lastStart;
  const std::size_t k = RarestPosition(tag);
  const char rare = tag[k];
  const char* p = base + start;
  while (p <= last) {
    const auto* hit =
        static_cast<const char*>(std::memchr(p + k, rare, static_cast<std::size_t>(last - p) + 1));
    if (hit == nullptr) return -1;
    p = hit - k;
    if (std::memcmp(p, tag.data(), tag.size()) == 0) return static_cast<std::int32_t>(p - base);
    ++p;
  }
  return -1;
}

}  // namespace

std::int32_t FindElement(const DefText& text, std::string_view tag, std::int32_t start) {
  const auto n = static_cast<std::int32_t>(tag.size());
  if (n == 0 || start < 0 || start > text.textLength - n) return -1;
  return FindStartingIn(text, tag, start, text.textLength - n);
}

std::int32_t FindAnchor(const DefText& text, std::string_view anchor) {
  // Every anchor starts with "<", so the element search from the first byte finds the same.
  return FindElement(text, anchor, 0);
}

namespace {

bool StartsWith(const DefText& text, std::int32_t at, std::string_view bytes) {
  return at <= text.textLength - static_cast<std::int32_t>(bytes.size()) &&
         std::memcmp(text.view + at, bytes.data(), bytes.size()) == 0;
}

// One past the first `terminator` at or after `from`; the text's end when there is none.
std::int32_t EndAfter(const DefText& text, std::string_view terminator, std::int32_t from) {
  const std::int32_t at = FindElement(text, terminator, from);
  return at < 0 ? text.textLength : at + static_cast<std::int32_t>(terminator.size());
}

// A declaration ("<!DOCTYPE ...>") ends at the first ">" outside quotes and outside its internal
// subset, which may hold quoted entity values, comments and processing instructions of its own.
std::int32_t DeclarationEnd(const DefText& text, std::int32_t p) {
  const char* const v = text.view;
  const std::int32_t n = text.textLength;
  bool inSubset = false;
  while (p < n) {
    const char c = v[p];
    if (c == '"' || c == '\'') {
      const void* quote = std::memchr(v + p + 1, c, static_cast<std::size_t>(n - p - 1));
      if (quote == nullptr) return n;
      p = static_cast<std::int32_t>(static_cast<const char*>(quote) - v) + 1;
      continue;
    }
    if (inSubset) {
      if (StartsWith(text, p, "<?")) {
        p = EndAfter(text, "?>", p + 2);
        continue;
      }
      if (StartsWith(text, p, "<!--")) {
        p = EndAfter(text, "-->", p + 4);
        continue;
      }
      if (c == ']') inSubset = false;
    } else if (c == '[') {
      inSubset = true;
    } else if (c == '>') {
      return p + 1;
    }
    ++p;
  }
  return n;
}

// The markup the game does not read as content: comments, CDATA sections, processing
// instructions and declarations. Every "<" outside them begins markup, so each "<!" or "<?"
// outside them begins one; a section never closed runs to the end of the text. Queries only move
// forward, so each byte is looked at a bounded number of times.
class LiveMarkup {
 public:
  static constexpr std::int32_t kWindow = QUILLET_LOCATE_WINDOW;

  explicit LiveMarkup(const DefText& text) : text_(text) {}

  // One past the last byte of the section that begins at `start` ("<!" or "<?").
  std::int32_t SectionEnd(std::int32_t start) const {
    if (text_.view[start + 1] == '?') return EndAfter(text_, "?>", start + 2);
    if (StartsWith(text_, start, "<!--")) return EndAfter(text_, "-->", start + 4);
    if (StartsWith(text_, start, "<![CDATA[")) return EndAfter(text_, "]]>", start + 9);
    return DeclarationEnd(text_, start + 2);
  }

  // The first occurrence of `tag` at or after `from` that no section holds; `from` is outside
  // every section. The text is taken a window at a time, so the look for sections reads bytes
  // that the look for the tag has just brought into the cache.
  std::int32_t FindLive(std::string_view tag, std::int32_t from) {
    const std::int32_t lastStart = text_.textLength - static_cast<std::int32_t>(tag.size());
    while (from <= lastStart) {
      const std::int32_t windowLast = lastStart - from > kWindow ? from + kWindow : lastStart;
      const std::int32_t at = FindStartingIn(text_, tag, from, windowLast);
      const std::int32_t limit = at < 0 ? windowLast : at;
      std::int32_t end = from;
      for (std::int32_t s = NextSection(from, limit); s <= limit; s = NextSection(end, limit)) {
        end = SectionEnd(s);
        if (at >= 0 && at < end) break;
      }
      if (at >= 0 && end <= at) return at;
      from = at >= 0 ? end : std::max(windowLast + 1, end);
    }
    return -1;
  }

 private:
  // The first section start from `from` up to `limit`, or textLength when there is none. "!" and
  // "?" are rare in definition files, so they are looked for rather than every "<".
  std::int32_t NextSection(std::int32_t from, std::int32_t limit) {
    return std::min(bang_.Next(text_, '!', from, limit), query_.Next(text_, '?', from, limit));
  }

  // Where "<" followed by one mark stands. Queries never move back, so what one has looked at
  // is not looked at again: before `scanned` there is none but `found`.
  struct NextMark {
    std::int32_t found = -1;
    std::int32_t scanned = 0;

    std::int32_t Next(const DefText& text, char mark, std::int32_t from, std::int32_t limit) {
      if (found >= from) return found;
      const char* const v = text.view;
      // Positions of the mark itself: one behind each candidate start.
      std::int32_t p = std::max(from, scanned) + 1;
      const std::int32_t last = std::min(limit + 1, text.textLength - 1);
      while (p <= last) {
        const void* hit = std::memchr(v + p, mark, static_cast<std::size_t>(last - p + 1));
        if (hit == nullptr) break;
        p = static_cast<std::int32_t>(static_cast<const char*>(hit) - v);
        if (v[p - 1] == '<') {
          found = p - 1;
          scanned = p;
          return found;
        }
        ++p;
      }
      found = -1;
      scanned = std::max(scanned, limit + 1);
      return text.textLength;
    }
  };

  const DefText& text_;
  NextMark bang_;
  NextMark query_;
};

// The first opening tag at or after the anchor inside the anchor's definition: the element that
// holds the anchor, which ends at the end tag that closes it (start, end and empty-element tags
// nest; the text's end closes an element never closed). -1 when the definition holds none.
std::int32_t FindInDefinition(const DefText& text, LiveMarkup& markup, std::string_view openTag,
                              std::int32_t anchor) {
  const char* const v = text.view;
  const std::int32_t n = text.textLength;
  std::int32_t depth = 0;
  std::int32_t p = anchor;
  for (;;) {
    const void* lt = std::memchr(v + p, '<', static_cast<std::size_t>(n - p));
    if (lt == nullptr) return -1;
    p = static_cast<std::int32_t>(static_cast<const char*>(lt) - v);
    const char next = p + 1 < n ? v[p + 1] : '\0';
    if (next == '!' || next == '?') {
      p = markup.SectionEnd(p);
      continue;
    }
    if (next == '/') {
      if (--depth < 0) return -1;
      ++p;
      continue;
    }
    if (StartsWith(text, p, openTag)) return p;
    // A start tag ends at its first ">" outside quotes; a "<" begins the next markup even there.
    char quote = 0;
    ++p;
    while (p < n && v[p] != '<' && (quote != 0 || v[p] != '>')) {
      if (quote != 0) {
        if (v[p] == quote) quote = 0;
      } else if (v[p] == '"' || v[p] == '\'') {
        quote = v[p];
      }
      ++p;
    }
    if (!(p < n && v[p] == '>' && v[p - 1] == '/')) ++depth;
  }
}

}  // namespace

LocatedValue LocateValueIn(const DefText& text, std::span<const std::string_view> anchors,
                           std::string_view openTag, std::string_view closeTag) {
  LocatedValue located;
  std::int32_t anchor = -1;
  for (std::size_t i = 0; i < anchors.size() && anchor < 0; ++i) {
    LiveMarkup markup(text);
    anchor = markup.FindLive(anchors[i], 0);
    if (anchor >= 0) located.anchorIndex = static_cast<int>(i);
  }
  if (anchor < 0) return located;
  LiveMarkup markup(text);
  const std::int32_t open = FindInDefinition(text, markup, openTag, anchor);
  if (open < 0) return located;
  const std::int32_t valueStart = open + static_cast<std::int32_t>(openTag.size());
  const std::int32_t close = markup.FindLive(closeTag, valueStart);
  if (close < 0) return located;
  located.span = ValueSpan{valueStart, close};
  return located;
}

std::optional<ValueSpan> LocateValue(const DefText& text, const DefToggle& toggle) {
  return LocateValueIn(text, std::span(&toggle.anchor, 1), toggle.openTag, toggle.closeTag).span;
}

std::u16string ExtractValue(const DefText& text, const ValueSpan& span) {
  const bool cut = IsCutValue(span);
  const std::string bytes(text.view + span.valueStart,
                          static_cast<std::size_t>(cut ? kMaxValueBytes : ValueBytes(span)));
  if (bytes.empty()) return {};
  std::u16string value = text.services->DecodeValue(bytes);
  if (cut && value.size() > kCutValueLength) {
    std::size_t length = kCutValueLength;
    // Half a surrogate pair is no character.
    if (value[length - 1] >= 0xD800 && value[length - 1] < 0xDC00) --length;
    value.resize(length);
  }
  return value;
}
