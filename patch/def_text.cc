#include "patch/def_text.h"

#include <cstring>
#include <limits>
#include <string_view>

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

void ReleaseDefText(DefText* text) {
  if (text->services == nullptr) return;
  FileServices& services = *text->services;
  if (text->view != nullptr) services.UnmapView(text->view, text->fileSize);
  if (text->mapping != kNoHandle) services.CloseMapping(text->mapping);
  if (text->file != kNoHandle) services.CloseFile(text->file);
  text->view = nullptr;
  text->mapping = kNoHandle;
  text->file = kNoHandle;
  text->fileSize = 0;
  text->textLength = 0;
  text->services = nullptr;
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

std::int32_t FindElement(const DefText& text, std::string_view tag, std::int32_t start) {
  const auto n = static_cast<std::int32_t>(tag.size());
  if (n == 0 || start < 0 || start > text.textLength - n) return -1;
  const char* const base = text.view;
  // Candidate positions are start .. last; each one is tested at its rare byte first, which lies
  // inside the text for every candidate, so no byte at or after textLength is read.
  const char* const last = base + (text.textLength - n);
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

std::int32_t FindAnchor(const DefText& text, std::string_view anchor) {
  // Every anchor starts with "<", so the element search from the first byte finds the same.
  return FindElement(text, anchor, 0);
}

std::optional<ValueSpan> LocateValue(const DefText& text, const DefToggle& toggle) {
  const std::int32_t anchor = FindAnchor(text, toggle.anchor);
  if (anchor < 0) return std::nullopt;
  const std::int32_t open = FindElement(text, toggle.openTag, anchor);
  if (open < 0) return std::nullopt;
  const std::int32_t valueStart = open + static_cast<std::int32_t>(toggle.openTag.size());
  const std::int32_t close = FindElement(text, toggle.closeTag, valueStart);
  if (close < 0) return std::nullopt;
  return ValueSpan{valueStart, close};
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
