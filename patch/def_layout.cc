#include "patch/def_layout.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A number of at most nine digits at the front of `text`, which it consumes.
std::optional<std::uint32_t> TakeNumber(std::string_view* text) {
  std::size_t digits = 0;
  std::uint32_t value = 0;
  while (digits < text->size() && (*text)[digits] >= '0' && (*text)[digits] <= '9') {
    if (digits == 9) return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>((*text)[digits] - '0');
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  text->remove_prefix(digits);
  return value;
}

// Without a version: the layouts of the anchor found, those of the folder first. Where they differ
// in their values (the three generators named FueledGenerator), the value read picks among them.
const DefLayout* LayoutWithoutVersion(const RowPlace& place, std::string_view anchor,
                                      std::u16string_view value) {
  const auto& layouts = LayoutsOf(place.id);
  std::array<const DefLayout*, kVersionCount> candidates{};
  std::size_t count = 0;
  for (const bool sameFolder : {true, false}) {
    for (const DefLayout& layout : layouts) {
      if (layout.anchor == anchor && (layout.folder == place.folder) == sameFolder) {
        candidates[count++] = &layout;
      }
    }
    if (count > 0) break;
  }
  if (count == 0) return &layouts.front();
  for (std::size_t i = 0; i < count; ++i) {
    if (candidates[i]->normalValueW == value || candidates[i]->modifiedValueW == value) {
      return candidates[i];
    }
  }
  // A value of no layout: the catalogue row's own values where the anchor is its own.
  const auto part = std::find(candidates.begin(), candidates.begin() + count, &layouts.front());
  return part != candidates.begin() + count ? *part : candidates[0];
}

// A release's major.minor as numbers.
std::pair<std::uint32_t, std::uint32_t> ReleaseNumber(std::string_view name) {
  const auto major = TakeNumber(&name);
  name.remove_prefix(1);
  return {*major, *TakeNumber(&name)};
}

}  // namespace

std::string_view VersionWordOf(std::string_view text) {
  if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  const std::size_t wordEnd = std::find_if(text.begin(), text.end(), IsBlank) - text.begin();
  return text.substr(0, wordEnd);
}

std::optional<GameVersion> GameVersionFromText(std::string_view text) {
  std::string_view word = VersionWordOf(text);
  const auto major = TakeNumber(&word);
  if (!major || !word.starts_with('.')) return std::nullopt;
  word.remove_prefix(1);
  const auto minor = TakeNumber(&word);
  // After major.minor only the build number may follow: "1.0.2059".
  if (!minor || !(word.empty() || word.starts_with('.'))) return std::nullopt;
  // A release the game had, or one after its last; 0.20 and above, which it never had, and
  // releases before its first have no layout.
  const auto release = std::pair(*major, *minor);
  for (const GameRelease& known : kReleases) {
    if (ReleaseNumber(known.name) == release) return known.version;
  }
  if (release > ReleaseNumber(kReleases.back().name)) return kReleases.back().version;
  return std::nullopt;
}

RowValue LocateRow(const DefText& text, const RowPlace& place) {
  const DefToggle& toggle = ToggleOf(place.id);
  const LocatedValue located =
      LocateValueIn(text, place.anchors(), toggle.openTag, toggle.closeTag);
  RowValue row;
  if (!located.span) return row;
  row.span = located.span;
  if (place.eraUnknown) {
    // Only a value that is one era's normal tells the era; any other (0.0 included, modified in
    // both) leaves it untold.
    const std::u16string value =
        IsCutValue(*located.span) ? std::u16string() : ExtractValue(text, *located.span);
    for (const DefLayout& layout : LayoutsOf(place.id)) {
      if (layout.folder == place.folder && layout.normalValueW == value) {
        row.layout = &layout;
        break;
      }
    }
    return row;
  }
  if (place.layout != nullptr) {
    row.layout = place.layout;
  } else {
    const std::u16string value =
        IsCutValue(*located.span) ? std::u16string() : ExtractValue(text, *located.span);
    row.layout = LayoutWithoutVersion(
        place, place.anchors()[static_cast<std::size_t>(located.anchorIndex)], value);
  }
  return row;
}
