// Fuzz target: arbitrary file bytes and a row (the first byte picks it). Runs locate, extract,
// classify and splice over the bytes in memory and aborts on any broken invariant; the locate
// must agree with a plain, slow reading of its rules.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "patch/def_replace.h"
#include "patch/def_text.h"
#include "patch/toggle_probe.h"

namespace {

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

// Only decoding is asked of the services; the view is plain memory, so releasing it is nothing.
class DecodeOnly final : public FileServices {
 public:
  bool FileExists(std::u16string_view) override { return false; }
  OpenStatus OpenExclusive(std::u16string_view, OsHandle*, std::uint64_t*) override {
    return OpenStatus::Unopenable;
  }
  OpenStatus OpenShared(std::u16string_view, OsHandle*, std::uint64_t*) override {
    return OpenStatus::Unopenable;
  }
  OsHandle CreateReadOnlyMapping(OsHandle, std::uint32_t) override { return kNoHandle; }
  const char* MapView(OsHandle, std::uint32_t) override { return nullptr; }
  void UnmapView(const char*, std::uint32_t) override {}
  void CloseMapping(OsHandle) override {}
  void CloseFile(OsHandle) override {}
  bool ReadSome(OsHandle, char*, std::size_t, std::size_t*) override { return false; }
  std::u16string DecodeValue(const std::string& bytes) override {
    return SystemFileServices().DecodeValue(bytes);
  }
  char* AllocateContent(std::size_t) override { return nullptr; }
  void FreeContent(char*, std::size_t) override {}
  StepStatus CreateTemp(std::u16string_view, std::u16string_view, OsHandle*) override {
    return StepStatus::Failed;
  }
  LockStatus LockWriter(std::u16string_view, std::uint32_t, OsHandle*) override {
    return LockStatus::Failed;
  }
  void UnlockWriter(OsHandle) override {}
  bool WriteAll(OsHandle, const char*, std::size_t) override { return false; }
  bool Flush(OsHandle) override { return false; }
  bool CloseWritten(OsHandle) override { return false; }
  StepStatus MoveReplacing(std::u16string_view, std::u16string_view) override {
    return StepStatus::Failed;
  }
  bool SyncFolderOf(std::u16string_view) override { return false; }
  StepStatus RemoveFile(std::u16string_view) override { return StepStatus::Failed; }
  ResolvedPath ResolveDefPath(std::u16string_view path) override {
    return {DefPathStatus::Plain, std::u16string(path), 0, std::nullopt};
  }
  PathLook LookAlong(std::u16string_view) override { return {}; }
  ReplaceRight MayReplace(std::u16string_view) override { return ReplaceRight::FolderDenied; }
  std::u16string WriterLockKey(std::u16string_view path) override { return std::u16string(path); }
  OpenStatus TakeAside(std::u16string_view, OsHandle*, std::uint64_t*) override {
    return OpenStatus::Unopenable;
  }
  bool SettleAside(OsHandle, bool) override { return false; }
  OsError LastError() override { return {}; }
  void ClearLastError() override {}
};

// A DefText over a copy of `bytes` in a heap block of exactly their size, with no zero after them
// (as a mapped file whose size is a multiple of the page): AddressSanitizer reports any read past
// them. Measured the way OpenDefText measures a mapped file.
struct HeldText {
  HeldText(std::string_view bytes, FileServices* services) : copy(new char[bytes.size()]) {
    if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
    text.services = services;
    text.view = copy.get();
    text.fileSize = static_cast<std::uint32_t>(bytes.size());
    const std::size_t zero = bytes.find('\0');
    text.textLength = static_cast<std::int32_t>(zero == std::string::npos ? bytes.size() : zero);
  }
  std::string_view bytes() const { return {copy.get(), text.fileSize}; }

  std::unique_ptr<char[]> copy;
  DefText text;  // released before the copy it views
};

// The plain search: the standard library's find over the searchable text.
std::int32_t PlainFind(const DefText& text, std::string_view tag, std::int32_t start) {
  if (start < 0) return -1;
  const std::string_view searchable(text.view, static_cast<std::size_t>(text.textLength));
  const std::size_t at = searchable.find(tag, static_cast<std::size_t>(start));
  return at == std::string_view::npos ? -1 : static_cast<std::int32_t>(at);
}

// The locate rules read plainly, byte by byte, in several passes, with lists and a stack.
namespace plain {

constexpr std::size_t npos = std::string_view::npos;

std::size_t After(std::string_view s, std::string_view terminator, std::size_t from) {
  const std::size_t at = s.find(terminator, from);
  return at == npos ? s.size() : at + terminator.size();
}

bool At(std::string_view s, std::size_t i, std::string_view bytes) {
  return s.substr(i, bytes.size()) == bytes;
}

// "<!DOCTYPE ...>": ends at a ">" outside quotes and outside [ ], where comments and processing
// instructions are skipped whole.
std::size_t DeclarationEnd(std::string_view s, std::size_t i) {
  bool subset = false;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '"' || c == '\'') {
      const std::size_t q = s.find(c, i + 1);
      if (q == npos) return s.size();
      i = q + 1;
    } else if (subset && At(s, i, "<?")) {
      i = After(s, "?>", i + 2);
    } else if (subset && At(s, i, "<!--")) {
      i = After(s, "-->", i + 4);
    } else if (!subset && c == '>') {
      return i + 1;
    } else {
      if (c == '[') subset = true;
      if (c == ']') subset = false;
      ++i;
    }
  }
  return s.size();
}

// For each byte: does a comment, CDATA section, processing instruction or declaration hold it?
std::vector<bool> Hidden(std::string_view s) {
  std::vector<bool> hidden(s.size(), false);
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t end = i;
    if (At(s, i, "<?")) {
      end = After(s, "?>", i + 2);
    } else if (At(s, i, "<!--")) {
      end = After(s, "-->", i + 4);
    } else if (At(s, i, "<![CDATA[")) {
      end = After(s, "]]>", i + 9);
    } else if (At(s, i, "<!")) {
      end = DeclarationEnd(s, i + 2);
    }
    if (end == i) {
      ++i;
      continue;
    }
    std::fill(hidden.begin() + static_cast<std::ptrdiff_t>(i),
              hidden.begin() + static_cast<std::ptrdiff_t>(end), true);
    i = end;
  }
  return hidden;
}

// Where the tag at `i` ends: its first ">" outside quotes, or the next "<", or the end.
std::size_t TagEnd(std::string_view s, std::size_t i) {
  char quote = 0;
  std::size_t j = i + 1;
  for (; j < s.size() && s[j] != '<'; ++j) {
    if (quote != 0) {
      if (s[j] == quote) quote = 0;
    } else if (s[j] == '"' || s[j] == '\'') {
      quote = s[j];
    } else if (s[j] == '>') {
      break;
    }
  }
  return j;
}

// How the tag at a "<" that nothing hides changes the depth: +1 for a start tag, -1 for an end
// tag, 0 for an empty-element tag.
int DepthChange(std::string_view s, std::size_t i) {
  if (At(s, i, "</")) return -1;
  const std::size_t j = TagEnd(s, i);
  return j < s.size() && s[j] == '>' && s[j - 1] == '/' ? 0 : 1;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The name that the start tag at `i` of an `element` element gives as the game reads it: its
// content to its end tag, comments and instructions dropped, CDATA taken as text, blanks trimmed;
// none when the tag is no such start tag or the content holds other markup.
std::optional<std::string> NameOf(std::string_view s, std::size_t i, std::string_view element) {
  const std::size_t after = i + 1 + element.size();
  if (!At(s, i + 1, element) || after >= s.size() || (s[after] != '>' && !IsSpace(s[after]))) {
    return std::nullopt;
  }
  const std::size_t end = TagEnd(s, i);
  if (end >= s.size() || s[end] != '>' || s[end - 1] == '/') return std::nullopt;
  std::string content;
  std::size_t k = end + 1;
  while (k < s.size()) {
    if (s[k] != '<') {
      content += s[k++];
    } else if (At(s, k, "<!--") || At(s, k, "<?")) {
      const bool instruction = At(s, k, "<?");
      const std::string_view close = instruction ? "?>" : "-->";
      const std::size_t e = s.find(close, k + (instruction ? 2 : 4));
      if (e == npos) return std::nullopt;
      k = e + close.size();
    } else if (At(s, k, "<![CDATA[")) {
      const std::size_t e = s.find("]]>", k + 9);
      if (e == npos) return std::nullopt;
      content += s.substr(k + 9, e - k - 9);
      k = e + 3;
    } else {
      if (!At(s, k, "</") || !At(s, k + 2, element)) return std::nullopt;
      std::size_t m = k + 2 + element.size();
      while (m < s.size() && IsSpace(s[m])) ++m;
      if (m == s.size() || s[m] != '>') return std::nullopt;
      const std::size_t first = content.find_first_not_of(" \t\r\n");
      if (first == npos) return std::string();
      return content.substr(first, content.find_last_not_of(" \t\r\n") - first + 1);
    }
  }
  return std::nullopt;
}

// One tag that nothing hides: where its "<" stands and how it changes the depth.
struct Tag {
  std::size_t at;
  int change;
};

// Where a definition's content begins and how many elements are open around it.
struct Definition {
  std::size_t from;
  std::size_t depth;
};

struct Found {
  int anchorIndex;
  Definition definition;
  bool otherSpelling;  // named in another spelling than the anchor's: no value is taken
};

// The first anchor of the list that stands as a start tag with at most two elements open around
// it (an end tag with none open closes nothing), exactly or as a start tag of its element whose
// name is the anchor's in another spelling, and the definition that holds it.
std::optional<Found> FindAnchor(const std::vector<Tag>& tags, std::string_view s,
                                std::span<const std::string_view> anchors) {
  for (std::size_t a = 0; a < anchors.size(); ++a) {
    // "<element>name</element>"
    const std::string_view anchor = anchors[a];
    const std::size_t gt = anchor.find('>');
    const std::string_view element = anchor.substr(1, gt - 1);
    const std::string_view name =
        anchor.substr(gt + 1, anchor.size() - (gt + 1) - (element.size() + 3));
    std::vector<std::size_t> open;
    std::size_t topFrom = 0;
    for (const Tag& tag : tags) {
      if (tag.change < 0) {
        if (open.empty()) {
          topFrom = tag.at + 1;
        } else {
          open.pop_back();
        }
        continue;
      }
      if (open.size() <= 2) {
        const bool exact = At(s, tag.at, anchor);
        if (exact || (tag.change > 0 && NameOf(s, tag.at, element) == name)) {
          return Found{static_cast<int>(a),
                       Definition{open.empty() ? topFrom : open.back() + 1, open.size()}, !exact};
        }
      }
      if (tag.change > 0) open.push_back(tag.at);
    }
  }
  return std::nullopt;
}

struct Located {
  int anchorIndex = -1;
  std::optional<std::pair<std::int32_t, std::int32_t>> span;
};

Located Locate(const DefText& text, std::span<const std::string_view> anchors,
               std::string_view openTag) {
  const std::string_view s(text.view, static_cast<std::size_t>(text.textLength));
  const std::vector<bool> hidden = Hidden(s);
  std::vector<Tag> tags;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '<' && !hidden[i]) tags.push_back({i, DepthChange(s, i)});
  }
  Located located;
  const auto anchor = FindAnchor(tags, s, anchors);
  if (!anchor) return located;
  located.anchorIndex = anchor->anchorIndex;
  if (anchor->otherSpelling) return located;
  const Definition& definition = anchor->definition;

  // The first element of the name in the definition, whatever its form.
  const std::string_view name = openTag.substr(1, openTag.size() - 2);
  std::size_t depth = definition.depth;
  std::optional<std::size_t> element;
  for (const Tag& tag : tags) {
    if (tag.at < definition.from) continue;
    if (tag.change < 0) {
      if (depth == definition.depth) break;
      --depth;
      continue;
    }
    const std::size_t after = tag.at + 1 + name.size();
    if (after < s.size() && At(s, tag.at + 1, name) &&
        (IsSpace(s[after]) || s[after] == '>' || s[after] == '/')) {
      element = tag.at;
      break;
    }
    depth += static_cast<std::size_t>(tag.change);
  }
  if (!element || !At(s, *element, openTag)) return located;

  // Character data only, up to "</name", blanks, ">".
  const std::size_t valueStart = *element + openTag.size();
  const std::size_t close = s.find('<', valueStart);
  if (close == npos || !At(s, close, "</") || !At(s, close + 2, name)) return located;
  std::size_t end = close + 2 + name.size();
  while (end < s.size() && IsSpace(s[end])) ++end;
  if (end == s.size() || s[end] != '>') return located;
  located.span = std::pair{static_cast<std::int32_t>(valueStart), static_cast<std::int32_t>(close)};
  return located;
}

}  // namespace plain

std::string Splice(std::string_view source, const ValueSpan& span, std::string_view value) {
  const std::size_t size = static_cast<std::size_t>(span.valueStart) + value.size() +
                           (source.size() - static_cast<std::size_t>(span.closeOffset));
  // Exactly the size the toggle action allocates, so that the sanitizer sees any overrun.
  const auto buffer = std::make_unique<char[]>(size + 1);
  buffer[size] = 'X';
  char* out = SpliceValue(source.data(), value.data(), span.valueStart, span.closeOffset - 1,
                          buffer.get(), static_cast<std::int32_t>(source.size()),
                          static_cast<std::int32_t>(value.size()));
  Check(out == buffer.get(), "SpliceValue returns its destination");
  Check(buffer[size] == '\0', "the buffer ends in one zero byte");
  return std::string(buffer.get(), size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const DefToggle& toggle = g_toggles[data[0] % kToggleCount];
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  DecodeOnly services;
  const HeldText held(bytes, &services);
  const DefText& text = held.text;

  // Each search agrees with the plain one, also from a start offset taken from the input.
  const std::int32_t anchor = FindAnchor(text, toggle.anchor);
  Check(anchor == PlainFind(text, toggle.anchor, 0), "FindAnchor finds the first anchor");
  const std::int32_t start = size > 1 ? static_cast<std::int32_t>(data[1]) * 7 - 3 : 0;
  Check(FindElement(text, toggle.closeTag, start) == PlainFind(text, toggle.closeTag, start),
        "FindElement from any start agrees with the plain search");

  // A second, preferred anchor: another version's name of the row's definition.
  std::string_view other = "<defName>Other</defName>";
  for (const DefLayout& layout : LayoutsOf(toggle.id)) {
    if (layout.anchor != toggle.anchor) other = layout.anchor;
  }
  const std::string_view anchors[] = {other, toggle.anchor};
  const LocatedValue both = LocateValueIn(text, anchors, toggle.openTag, toggle.closeTag);
  const plain::Located expectedBoth = plain::Locate(text, anchors, toggle.openTag);
  Check(both.anchorIndex == expectedBoth.anchorIndex,
        "the anchor that decides is the one the plain reading of the rules names");
  Check(both.span.has_value() == expectedBoth.span.has_value() &&
            (!both.span || (both.span->valueStart == expectedBoth.span->first &&
                            both.span->closeOffset == expectedBoth.span->second)),
        "with two anchors, the value lies where the plain reading of the rules puts it");

  const auto span = LocateValue(text, toggle);
  const auto expectedSpan = plain::Locate(text, std::span(&toggle.anchor, 1), toggle.openTag).span;
  Check(span.has_value() == expectedSpan.has_value(),
        "a value is found exactly when the plain reading of the rules finds one");
  if (!span) return 0;
  Check(span->valueStart == expectedSpan->first && span->closeOffset == expectedSpan->second,
        "the value lies where the plain reading of the rules puts it");
  Check(0 <= span->valueStart && span->valueStart <= span->closeOffset,
        "the span is ordered and not negative");
  Check(span->closeOffset + static_cast<std::int64_t>(toggle.closeTag.size()) <= text.textLength &&
            text.textLength <= static_cast<std::int64_t>(text.fileSize),
        "the span and its closing tag lie within the text");

  const std::string oldValue =
      bytes.substr(static_cast<std::size_t>(span->valueStart),
                   static_cast<std::size_t>(span->closeOffset - span->valueStart));
  const std::u16string value = ExtractValue(text, *span);
  const ToggleState state = ClassifyValue(toggle, value);
  // Catalogue values are ASCII: a decoded value equals one only when its bytes are exactly it.
  Check((state == ToggleState::Normal) == (oldValue == toggle.normalValueA),
        "normal exactly when the bytes are the normal value");
  Check((state == ToggleState::Modified) == (oldValue == toggle.modifiedValueA),
        "modified exactly when the bytes are the modified value");

  const std::string_view newValue =
      state == ToggleState::Normal ? toggle.modifiedValueA : toggle.normalValueA;
  const std::string changed = Splice(held.bytes(), *span, newValue);
  const std::string expected = bytes.substr(0, static_cast<std::size_t>(span->valueStart)) +
                               std::string(newValue) +
                               bytes.substr(static_cast<std::size_t>(span->closeOffset));
  Check(changed == expected, "the new content is prefix + new value + suffix");

  // The changed file locates its new value where the old one was, and the old value spliced back
  // gives the input byte for byte.
  const HeldText heldAfter(changed, &services);
  const DefText& after = heldAfter.text;
  const auto again = LocateValue(after, toggle);
  Check(again.has_value() && again->valueStart == span->valueStart &&
            again->closeOffset == span->valueStart + static_cast<std::int32_t>(newValue.size()),
        "the new value is found in place of the old one");
  Check(ClassifyValue(toggle, ExtractValue(after, *again)) ==
            (state == ToggleState::Normal ? ToggleState::Modified : ToggleState::Normal),
        "the new value reads as the state written");
  Check(Splice(heldAfter.bytes(), *again, oldValue) == bytes,
        "splicing the old value back gives the input");
  return 0;
}
