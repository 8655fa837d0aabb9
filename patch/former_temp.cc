#include "patch/former_temp.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <new>
#include <optional>

#include "patch/def_lock.h"
#include "patch/def_path.h"

namespace {

struct RowSpan {
  ValueSpan span;
  ToggleId row;
};

// The row's value in `text`, found by any version's anchor, or none.
std::optional<ValueSpan> SpanOf(const DefToggle& toggle, const DefText& text) {
  return LocateValueIn(text, AnchorsOf(toggle.id).all(), toggle.openTag, toggle.closeTag).span;
}

bool IsValueOfRow(ToggleId id, std::string_view value) {
  for (const DefLayout& layout : LayoutsOf(id)) {
    if (value == layout.normalValueA || value == layout.modifiedValueA) return true;
  }
  return false;
}

bool SameFile(const DefToggle& a, const DefToggle& b) { return a.defPathW == b.defPathW; }

// The value of every row of the file, in the order they lie in `text`; none if one is missing.
std::optional<std::vector<RowSpan>> SpansOfFile(ToggleId id, const DefText& text) {
  std::vector<RowSpan> spans;
  for (const DefToggle& row : g_toggles) {
    if (!SameFile(row, ToggleOf(id))) continue;
    const auto span = SpanOf(row, text);
    if (!span) return std::nullopt;
    spans.push_back({*span, row.id});
  }
  std::sort(spans.begin(), spans.end(), [](const RowSpan& a, const RowSpan& b) {
    return a.span.valueStart < b.span.valueStart;
  });
  for (std::size_t i = 1; i < spans.size(); ++i) {
    if (spans[i].span.valueStart < spans[i - 1].span.closeOffset) return std::nullopt;
  }
  return spans;
}

std::string_view Bytes(const DefText& text, std::int32_t from, std::int32_t to) {
  return std::string_view(text.view + from, static_cast<std::size_t>(to - from));
}

std::vector<std::u16string_view> FormerNamesOfFile(ToggleId id) {
  std::vector<std::u16string_view> names;
  for (const DefToggle& row : g_toggles) {
    if (SameFile(row, ToggleOf(id)) &&
        std::find(names.begin(), names.end(), row.formerTempPathW) == names.end()) {
      names.push_back(row.formerTempPathW);
    }
  }
  return names;
}

// The whole of a file taken aside, as a loaded text; false when it cannot be read whole.
bool ReadTaken(FileServices& services, OsHandle file, std::uint64_t size, DefText* text) {
  if (size == 0 || size > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
    return false;
  }
  try {
    text->bytes.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::size_t got = 0;
  if (!ReadUpTo(services, file, text->bytes.data(), text->bytes.size(), &got) ||
      got != text->bytes.size()) {
    return false;
  }
  text->services = &services;
  text->view = text->bytes.data();
  text->fileSize = static_cast<std::uint32_t>(size);
  // Measured as every text is: up to its first zero byte.
  const void* zero = std::memchr(text->view, 0, text->fileSize);
  text->textLength = zero == nullptr
                         ? static_cast<std::int32_t>(text->fileSize)
                         : static_cast<std::int32_t>(static_cast<const char*>(zero) - text->view);
  return true;
}

}  // namespace

bool IsOurFormerLeftover(ToggleId id, const DefText& current, const DefText& former) {
  if (current.view == nullptr || former.view == nullptr) return false;
  const auto currentSpans = SpansOfFile(id, current);
  const auto formerSpans = SpansOfFile(id, former);
  if (!currentSpans || !formerSpans) return false;
  std::int32_t currentAt = 0;
  std::int32_t formerAt = 0;
  for (std::size_t k = 0; k < currentSpans->size(); ++k) {
    const RowSpan& c = (*currentSpans)[k];
    const RowSpan& f = (*formerSpans)[k];
    // Each value in the leftover is one we write or the game ships; every byte around it is the
    // current file's.
    if (c.row != f.row ||
        !IsValueOfRow(f.row, Bytes(former, f.span.valueStart, f.span.closeOffset)) ||
        Bytes(current, currentAt, c.span.valueStart) !=
            Bytes(former, formerAt, f.span.valueStart)) {
      return false;
    }
    currentAt = c.span.closeOffset;
    formerAt = f.span.closeOffset;
  }
  return Bytes(current, currentAt, static_cast<std::int32_t>(current.fileSize)) ==
         Bytes(former, formerAt, static_cast<std::int32_t>(former.fileSize));
}

void RemoveFormerLeftovers(ToggleId id, const DefText& current, FileServices& services) {
  for (const std::u16string_view name : FormerNamesOfFile(id)) {
    if (!services.FileExists(name)) continue;
    // Taken from its name for the comparison, so that what is removed is the file compared and
    // no other put there meanwhile.
    OsHandle file = kNoHandle;
    std::uint64_t size = 0;
    if (services.TakeAside(name, &file, &size) != OpenStatus::Opened) continue;
    DefText former;
    const bool ours =
        ReadTaken(services, file, size, &former) && IsOurFormerLeftover(id, current, former);
    ReleaseDefText(&former);
    services.SettleAside(file, ours);
  }
}

std::vector<std::u16string_view> ForeignFormerXmlFiles(FileServices& services) {
  std::vector<std::u16string_view> foreign;
  for (const DefToggle& toggle : g_toggles) {
    const std::u16string_view name = toggle.formerTempPathW;
    if (!name.ends_with(u".xml") ||
        std::find(foreign.begin(), foreign.end(), name) != foreign.end() ||
        !services.FileExists(name)) {
      continue;
    }
    // Under the lock, so that a change in progress is not mistaken for a difference; without it
    // nothing can be told, and nothing is said.
    const DefPaths paths = ResolveDefFiles(FilesOf(toggle.id, DefFolder::Mods), services);
    const DefWriterLock lock(paths.defPathW, paths.tempPathW, services);
    if (!lock.held()) continue;
    DefText current;
    DefText former;
    if (LoadDefText(name, &former, services) == DefLoadResult::Loaded &&
        LoadDefText(toggle.defPathW, &current, services) == DefLoadResult::Loaded &&
        IsOurFormerLeftover(toggle.id, current, former)) {
      continue;
    }
    foreign.push_back(name);
  }
  return foreign;
}
