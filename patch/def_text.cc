#include "patch/def_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <string_view>

DefText::~DefText() { ReleaseDefText(this); }

namespace {

// The text ends at its first zero byte, or with the file.
std::int32_t TextLengthOf(const char* view, std::uint32_t size) {
  const void* zero = std::memchr(view, 0, size);
  return zero == nullptr ? static_cast<std::int32_t>(size)
                         : static_cast<std::int32_t>(static_cast<const char*>(zero) - view);
}

}  // namespace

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
  text->textLength = TextLengthOf(text->view, text->fileSize);
  return DefOpenResult::Opened;
}

namespace {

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
  if (!ReadUpTo(services, file, bytes->data(), size, &have)) {
    *readError = true;
    return false;
  }
  if (have < size) return false;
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
    if (readError) {
      std::string().swap(text->bytes);
      return DefLoadResult::ReadFailed;
    }
    if (!whole) continue;
    if (size == 0) return DefLoadResult::Empty;
    text->services = &services;
    text->view = text->bytes.data();
    text->fileSize = static_cast<std::uint32_t>(size);
    text->textLength = TextLengthOf(text->view, text->fileSize);
    return DefLoadResult::Loaded;
  }
  std::string().swap(text->bytes);
  return DefLoadResult::KeptChanging;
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

// Markup stands every few bytes in definition files, too close for a call of memchr to pay:
// eight bytes are tested at a time, each for being one of the bytes looked for.
constexpr std::uint64_t kEveryByte = 0x0101010101010101u;

template <char... kBytes>
std::uint64_t MatchingBytes(std::uint64_t word) {
  // A byte's high bit where it equals one of kBytes; only the lowest of them is exact.
  const auto zeros = [](std::uint64_t x) { return (x - kEveryByte) & ~x & (kEveryByte << 7); };
  return (zeros(word ^ (kEveryByte * static_cast<unsigned char>(kBytes))) | ...);
}

// The first byte from `p` up to `end` that is one of kBytes; `end` when there is none.
template <char... kBytes>
const char* FirstOf(const char* p, const char* end) {
  if constexpr (std::endian::native == std::endian::little) {
    while (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      const std::uint64_t hits = MatchingBytes<kBytes...>(word);
      if (hits != 0) return p + (std::countr_zero(hits) >> 3);
      p += 8;
    }
  }
  while (p < end && ((*p != kBytes) && ...)) ++p;
  return p;
}

// The next "<" from `p`: the next few bytes word by word, a longer run of text by memchr.
const char* NextMarkup(const char* p, const char* end) {
  const char* const near = end - p > 16 ? p + 16 : end;
  p = FirstOf<'<'>(p, near);
  if (p < near || p == end) return p;
  const void* lt = std::memchr(p, '<', static_cast<std::size_t>(end - p));
  return lt == nullptr ? end : static_cast<const char*>(lt);
}

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// One past the last byte of the section that begins at `start` ("<!" or "<?"): a comment, CDATA
// section, processing instruction or declaration, none of which the game reads as content. A
// section never closed runs to the end of the text.
std::int32_t SectionEnd(const DefText& text, std::int32_t start) {
  if (StartsWith(text, start, "<?")) return EndAfter(text, "?>", start + 2);
  if (StartsWith(text, start, "<!--")) return EndAfter(text, "-->", start + 4);
  if (StartsWith(text, start, "<![CDATA[")) return EndAfter(text, "]]>", start + 9);
  return DeclarationEnd(text, start + 2);
}

enum class Markup { StartTag, EmptyElementTag, EndTag, Section, None };

// The markup of the text in order, each "<" outside sections beginning the next one. A start tag
// ends at its first ">" outside quotes, or where the next markup begins.
class MarkupWalk {
 public:
  // The view and its end are kept by value: a call made between two steps leaves them in place.
  MarkupWalk(const DefText& text, std::int32_t from)
      : text_(text), view_(text.view), end_(text.view + text.textLength), next_(from) {}

  Markup Next() {
    const char* const v = view_;
    const char* const end = end_;
    const char* const lt = NextMarkup(v + next_, end);
    at_ = static_cast<std::int32_t>(lt - v);
    if (lt == end) {
      next_ = at_;
      return Markup::None;
    }
    mark_ = lt + 1 < end ? lt[1] : '\0';
    const char mark = mark_;
    if (mark == '/') {
      next_ = at_ + 2;
      return Markup::EndTag;
    }
    if (mark == '!' || mark == '?') {
      next_ = SectionEnd(text_, at_);
      return Markup::Section;
    }
    const char* q = lt + 1;
    for (;;) {
      q = FirstOf<'>', '<', '"', '\''>(q, end);
      if (q == end || (*q != '"' && *q != '\'')) break;
      q = *q == '"' ? FirstOf<'"', '<'>(q + 1, end) : FirstOf<'\'', '<'>(q + 1, end);
      if (q == end || *q == '<') break;
      ++q;
    }
    next_ = static_cast<std::int32_t>(q - v);
    return q < end && *q == '>' && q[-1] == '/' ? Markup::EmptyElementTag : Markup::StartTag;
  }

  std::int32_t at() const { return at_; }
  // The byte after the markup's "<"; a zero byte when the "<" ends the text.
  char mark() const { return mark_; }
  // Of a start tag: where its ">" stands, or the "<" or text's end that cut it short.
  std::int32_t tagEnd() const { return next_; }

 private:
  const DefText& text_;
  const char* const view_;
  const char* const end_;
  std::int32_t next_;
  std::int32_t at_ = 0;
  char mark_ = '\0';
};

// A definition's own name has at most its definition and the root around it.
constexpr int kMaxAnchorDepth = 2;

// Where a definition's content begins, and how many elements are open there.
struct Definition {
  std::int32_t from = -1;
  int depth = 0;
};

// `name` is the element's name when the tag at `at` opens an element of that name.
bool IsElementOf(const DefText& text, std::int32_t at, std::string_view name) {
  const auto after = at + 1 + static_cast<std::int32_t>(name.size());
  if (after >= text.textLength || !StartsWith(text, at + 1, name)) return false;
  const char c = text.view[after];
  return IsXmlSpace(c) || c == '>' || c == '/';
}

// The value of the first element of the tag's name in the definition: only when its start tag is
// exactly `openTag` and what follows up to its end tag is character data alone.
std::optional<ValueSpan> ValueIn(const DefText& text, const Definition& definition,
                                 std::string_view openTag, std::string_view closeTag) {
  const std::string_view name = openTag.substr(1, openTag.size() - 2);
  MarkupWalk walk(text, definition.from);
  int depth = definition.depth;
  std::int32_t open = -1;
  while (open < 0) {
    const Markup m = walk.Next();
    if (m == Markup::None) return std::nullopt;
    if (m == Markup::EndTag) {
      if (depth == definition.depth) return std::nullopt;
      --depth;
    } else if (m != Markup::Section) {
      if (IsElementOf(text, walk.at(), name)) open = walk.at();
      if (m == Markup::StartTag) ++depth;
    }
  }
  if (!StartsWith(text, open, openTag)) return std::nullopt;
  const auto valueStart = open + static_cast<std::int32_t>(openTag.size());
  const void* lt = std::memchr(text.view + valueStart, '<',
                               static_cast<std::size_t>(text.textLength - valueStart));
  if (lt == nullptr) return std::nullopt;
  const auto close = static_cast<std::int32_t>(static_cast<const char*>(lt) - text.view);
  // "</name", blanks, ">": the end tag of the element, or the value holds markup.
  std::int32_t p = close + static_cast<std::int32_t>(closeTag.size()) - 1;
  if (!StartsWith(text, close, closeTag.substr(0, closeTag.size() - 1))) return std::nullopt;
  while (p < text.textLength && IsXmlSpace(text.view[p])) ++p;
  if (p == text.textLength || text.view[p] != '>') return std::nullopt;
  return ValueSpan{valueStart, close};
}

// An anchor "<defName>Steel</defName>" taken apart: its element's name and its text. An anchor of
// another form has no element, and is only ever matched exactly.
struct AnchorForm {
  std::string_view element;
  std::string_view name;
};

AnchorForm FormOf(std::string_view anchor) {
  const std::size_t gt = anchor.find('>');
  if (anchor.empty() || anchor[0] != '<' || gt == std::string_view::npos || gt < 2) return {};
  const std::string_view element = anchor.substr(1, gt - 1);
  const std::size_t endTag = element.size() + 3;
  if (anchor.size() < gt + 1 + endTag) return {};
  const std::string_view close = anchor.substr(anchor.size() - endTag);
  if (!close.starts_with("</") || close.substr(2, element.size()) != element ||
      close.back() != '>') {
    return {};
  }
  return {element, anchor.substr(gt + 1, anchor.size() - endTag - gt - 1)};
}

// Whether the element's content from `from` to its end tag is `name` as the game reads it:
// comments and processing instructions dropped, CDATA sections taken as text, blanks trimmed.
// Content with any other markup is no name. Stops at the first byte that rules the name out.
bool ContentIsName(const DefText& text, std::int32_t from, std::string_view element,
                   std::string_view name) {
  const char* const v = text.view;
  const std::int32_t n = text.textLength;
  std::size_t matched = 0;
  const auto takes = [&](char c) {
    if (matched < name.size() && c == name[matched]) {
      ++matched;
      return true;
    }
    return IsXmlSpace(c) && (matched == 0 || matched == name.size());
  };
  std::int32_t p = from;
  while (p < n) {
    if (v[p] != '<') {
      if (!takes(v[p])) return false;
      ++p;
      continue;
    }
    if (StartsWith(text, p, "<!--")) {
      p = EndAfter(text, "-->", p + 4);
    } else if (StartsWith(text, p, "<?")) {
      p = EndAfter(text, "?>", p + 2);
    } else if (StartsWith(text, p, "<![CDATA[")) {
      const std::int32_t close = FindElement(text, "]]>", p + 9);
      if (close < 0) return false;
      for (p += 9; p < close; ++p) {
        if (!takes(v[p])) return false;
      }
      p = close + 3;
    } else {
      // "</", the element's name, blanks, ">".
      if (matched != name.size() || !StartsWith(text, p, "</") ||
          !StartsWith(text, p + 2, element)) {
        return false;
      }
      p += 2 + static_cast<std::int32_t>(element.size());
      while (p < n && IsXmlSpace(v[p])) ++p;
      return p < n && v[p] == '>';
    }
  }
  return false;
}

// The start tag at `at`, whose ">" is at `tagEnd` and whose name may be the form's element, opens
// that element with the form's text in another spelling than the anchor's own: blanks or
// attributes in the tag, blanks in its end tag, blanks around the text, comments or CDATA sections
// in it. Kept out of the walk's loop, which it would slow down.
[[gnu::noinline, gnu::cold]] bool NamesInOtherSpelling(const DefText& text, std::int32_t at,
                                                       std::int32_t tagEnd,
                                                       const AnchorForm& form) {
  return StartsWith(text, at + 1, form.element) &&
         ContentIsName(text, tagEnd + 1, form.element, form.name);
}

}  // namespace

LocatedValue LocateValueIn(const DefText& text, std::span<const std::string_view> anchors,
                           std::string_view openTag, std::string_view closeTag) {
  LocatedValue located;
  if (anchors.empty()) return located;
  // Where the content at each depth up to the anchors' began: the text's start, or the start tag
  // of the element open there; an end tag with nothing open ends nothing.
  std::array<std::int32_t, kMaxAnchorDepth + 1> levelFrom{};
  // The anchors taken apart once, all but a long list's last ones.
  constexpr std::size_t kFormed = 8;
  std::array<AnchorForm, kFormed> forms;
  for (std::size_t i = 0; i < std::min(anchors.size(), kFormed); ++i) forms[i] = FormOf(anchors[i]);
  const char* const v = text.view;
  const std::int32_t n = text.textLength;
  Definition decided;
  // The deciding name in another spelling: the row is named there, but its value is not read.
  bool otherSpelling = false;
  int depth = 0;
  MarkupWalk walk(text, 0);
  for (Markup m = walk.Next(); m != Markup::None; m = walk.Next()) {
    if (m == Markup::EndTag) {
      if (depth > 0) {
        --depth;
      } else {
        levelFrom[0] = walk.at() + 1;
      }
      continue;
    }
    if (m == Markup::Section) continue;
    const std::int32_t at = walk.at();
    if (depth <= kMaxAnchorDepth) {
      const int first =
          located.anchorIndex < 0 ? static_cast<int>(anchors.size()) : located.anchorIndex;
      const char named = walk.mark();
      for (int i = 0; i < first; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const std::string_view anchor = anchors[index];
        // Most tags differ from an anchor in the name's first letter.
        if (anchor.size() < 2 || named != anchor[1]) continue;
        const bool exact = StartsWith(text, at, anchor);
        if (!exact) {
          if (m != Markup::StartTag) continue;
          const AnchorForm form = index < kFormed ? forms[index] : FormOf(anchor);
          // The tag's name ends where the element's would, and the tag with its ">".
          const std::int32_t after = at + 1 + static_cast<std::int32_t>(form.element.size());
          const std::int32_t tagEnd = walk.tagEnd();
          if (form.element.empty() || after > tagEnd || tagEnd + 1 >= n || v[tagEnd] != '>' ||
              (v[after] != '>' && !IsXmlSpace(v[after]))) {
            continue;
          }
          // Content that begins with another letter than the name is another name.
          const char c = v[tagEnd + 1];
          if ((form.name.empty() || c != form.name[0]) && c != '<' && !IsXmlSpace(c)) continue;
          if (!NamesInOtherSpelling(text, at, tagEnd, form)) {
            continue;
          }
        }
        located.anchorIndex = i;
        decided = {levelFrom[static_cast<std::size_t>(depth)], depth};
        otherSpelling = !exact;
        break;
      }
      if (located.anchorIndex == 0) break;
    }
    if (m == Markup::StartTag) {
      ++depth;
      if (depth <= kMaxAnchorDepth) levelFrom[static_cast<std::size_t>(depth)] = at + 1;
    }
  }
  if (located.anchorIndex >= 0 && !otherSpelling) {
    located.span = ValueIn(text, decided, openTag, closeTag);
  }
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
