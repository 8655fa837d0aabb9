// The changes Quillet can make, and the texts the dialog shows for them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "patch/texts.h"

enum class ToggleId : int {
  StrawberryHarvest = 0,
  PotatoHarvest = 1,
  GeneratorFuel = 2,
  GeneratorPower = 3,
  SteelFlammability = 4,
};

inline constexpr int kToggleCount = 5;

// One catalogue row. Byte texts are string views over literals, so they carry their length. The
// row's file, anchor and values are those of its first layout (the game's 0.16 and 0.17), read
// from there: the references name them in the row's own words, with one source for each.
struct DefToggle {
  ToggleId id;
  // The row as the command line names it, the same in every language: "strawberry".
  std::string_view name;
  std::int32_t buttonId;
  std::int32_t statusId;
  TextId captionText;  // an index into g_texts
  const std::u16string_view& defPathW;
  const std::string_view& defPathA;
  // Beside the definitions file, named so that the game never reads it as one.
  const std::u16string_view& tempPathW;
  const std::string_view& tempPathA;
  const std::string_view& anchor;
  std::string_view openTag;
  std::string_view closeTag;
  const std::string_view& normalValueA;
  const std::u16string_view& normalValueW;
  const std::string_view& modifiedValueA;
  const std::u16string_view& modifiedValueW;
  TextId modifiedText;
  // What the row changes, as the command line's help says it.
  TextId whatText;
  // The temporary path of earlier versions (".xml" at its end for most rows, so the game read a
  // leftover of it as one more definitions file). A file there is removed only when its content
  // shows it is our leftover (former_temp.h); its name alone proves nothing.
  std::u16string_view formerTempPathW;
};

extern const std::array<DefToggle, kToggleCount> g_toggles;

// The catalogue's texts (captions, "normal", the modified texts) in the chosen language.
inline constexpr TextId kNormalText = TextId::Normal;
struct CatalogueTexts {
  std::u16string_view operator[](TextId id) const { return Text(id); }
};
inline constexpr CatalogueTexts g_texts{};

inline const DefToggle& ToggleOf(ToggleId id) { return g_toggles[static_cast<int>(id)]; }

// Every row, in the dialog's order from the top.
inline constexpr std::array<ToggleId, kToggleCount> kAllToggles = [] {
  std::array<ToggleId, kToggleCount> all{};
  for (int i = 0; i < kToggleCount; ++i)
    all[static_cast<std::size_t>(i)] = static_cast<ToggleId>(i);
  return all;
}();

// The game's versions, as far as they lay these rows out differently; which releases each stands
// for is kReleases'.
enum class GameVersion : int { V0_16 = 0, V0_14 = 1, V0_15 = 2, V0_18 = 3, V1_0 = 4, V1_1 = 5 };
inline constexpr int kVersionCount = 6;

// The game's releases from the oldest, each with the layout it has: the one source of which
// release is which version. The last release stands for every later one too.
struct GameRelease {
  std::string_view name;  // major.minor, as Version.txt begins: "0.17"
  GameVersion version;
  bool namesLayout;  // the release the layout is named by ("1.0", not its beta 0.19)
};
inline constexpr std::array<GameRelease, 8> kReleases = {{
    {"0.14", GameVersion::V0_14, true},
    {"0.15", GameVersion::V0_15, true},
    {"0.16", GameVersion::V0_16, true},
    {"0.17", GameVersion::V0_16, false},
    {"0.18", GameVersion::V0_18, true},
    {"0.19", GameVersion::V1_0, false},
    {"1.0", GameVersion::V1_0, true},
    {"1.1", GameVersion::V1_1, true},
}};

// The releases of one version, which follow one another in kReleases.
struct ReleaseSpan {
  GameVersion version;
  std::string_view name;  // the layout's
  std::string_view first;
  std::string_view last;
  bool andLater;  // the last release, which stands for every later one too
};
inline constexpr std::array<ReleaseSpan, kVersionCount> kReleaseSpans = [] {
  std::array<ReleaseSpan, kVersionCount> spans{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < kReleases.size(); ++i) {
    const GameRelease& release = kReleases[i];
    if (i == 0 || release.version != kReleases[i - 1].version) {
      spans[count++] = {release.version, {}, release.name, release.name, false};
    }
    ReleaseSpan& span = spans[count - 1];
    span.last = release.name;
    if (release.namesLayout) span.name = release.name;
  }
  spans[count - 1].andLater = true;
  return spans;
}();
static_assert(
    [] {
      for (int v = 0; v < kVersionCount; ++v) {
        int spans = 0;
        for (const ReleaseSpan& span : kReleaseSpans) spans += static_cast<int>(span.version) == v;
        if (spans != 1) return false;
      }
      int names = 0;
      for (const GameRelease& release : kReleases) names += release.namesLayout;
      for (const ReleaseSpan& span : kReleaseSpans) names -= span.name.empty() ? kVersionCount : 0;
      return names == kVersionCount;
    }(),
    "every version's releases follow one another in kReleases, one of them naming its layout");

// The layout's name: "0.16" stands for 0.16 and 0.17, "1.0" for 0.19 and 1.0.
constexpr std::string_view VersionName(GameVersion version) {
  for (const ReleaseSpan& span : kReleaseSpans) {
    if (span.version == version) return span.name;
  }
  return {};
}

// The folder below the game's that holds the definitions: `Mods\Core\Defs` up to 1.0,
// `Data\Core\Defs` from 1.1 on, with the same sub-folders and file names.
enum class DefFolder : int { Mods = 0, Data = 1 };
inline constexpr int kFolderCount = 2;

// One version's layout of one row: which file, which definition, which two values. The element
// is the row's in every version (`openTag`, `closeTag`).
struct DefLayout {
  GameVersion version;
  DefFolder folder;
  std::string_view anchor;
  std::string_view normalValueA;
  std::u16string_view normalValueW;
  std::string_view modifiedValueA;
  std::u16string_view modifiedValueW;
  std::string_view name = {};  // VersionName(version): "0.14", "1.1"
};

// Every row's layouts in the order of GameVersion: the row itself (0.16 and 0.17) first.
extern const std::array<std::array<DefLayout, kVersionCount>, kToggleCount> g_layouts;

inline const std::array<DefLayout, kVersionCount>& LayoutsOf(ToggleId id) {
  return g_layouts[static_cast<int>(id)];
}
inline const DefLayout& LayoutOf(ToggleId id, GameVersion version) {
  return LayoutsOf(id)[static_cast<int>(version)];
}

// Where a row's file and its temporary file lie in one of the two folders.
struct DefFiles {
  std::u16string_view defPathW;
  std::string_view defPathA;
  std::u16string_view tempPathW;
  std::string_view tempPathA;
};
DefFiles FilesOf(ToggleId id, DefFolder folder);

// Every anchor of a row's layouts, each once, in the order of its layouts: the row's own first.
struct RowAnchors {
  std::array<std::string_view, kVersionCount> list{};
  std::size_t count = 0;
  std::span<const std::string_view> all() const { return {list.data(), count}; }
};
const RowAnchors& AnchorsOf(ToggleId id);

// What the user reads when an operation cannot go ahead, in one place.
enum class MessageId : int {
  FileMissing = 0,      // the definitions file is not there
  OpenFailed = 1,       // it is there but cannot be opened for exclusive reading and writing
  ValueNotFound = 2,    // a press found no value to change (or an empty file)
  WriteFailed = 3,      // the new content could not be put in place; the old file stays
  StatusNotFound = 4,   // the label of a row whose value a probe could not find
  BrokenLink = 5,       // the definitions file is a symbolic link that leads nowhere or in a loop
  OtherNames = 6,       // it has other hard links, which a replacement would leave with the old
                        // content: a change is refused
  BrokenLinkLabel = 7,  // the label of a row whose file is such a link
  UnknownVersion = 8,   // a change that writes by the game's version, which nothing tells
};
inline constexpr int kMessageCount = 9;
static_assert(static_cast<int>(TextId::UnknownVersionMessage) ==
              kFirstMessageText + kMessageCount - 1);

// In the chosen language.
inline std::u16string_view MessageText(MessageId id) {
  return Text(static_cast<TextId>(kFirstMessageText + static_cast<int>(id)));
}
