#include "patch/def_layout.h"

#include <algorithm>
#include <cstdint>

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
  using enum GameVersion;
  if (*major == 0) {
    switch (*minor) {
      case 14:
        return V0_14;
      case 15:
        return V0_15;
      case 16:
      case 17:
        return V0_16;
      case 18:
        return V0_18;
      case 19:
        return V1_0;
      default:
        // Below 0.14, and 0.20 and above, which the game never had: no layout is known for them.
        return std::nullopt;
    }
  }
  if (*major == 1 && *minor == 0) return V1_0;
  return V1_1;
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
