// The five changes Quillet can make, and the texts the dialog shows for them.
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
  std::int32_t buttonId;
  std::int32_t statusId;
  int captionText;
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
  int modifiedText;
  // The temporary path of earlier versions (".xml" at its end for most rows, so the game read a
  // leftover of it as one more definitions file). A file there is removed only when its content
  // shows it is our leftover (former_temp.h); its name alone proves nothing.
  std::u16string_view formerTempPathW;
};

extern const std::array<DefToggle, kToggleCount> g_toggles;

// The eleven catalogue texts (captions, "normal", the modified texts) in the chosen language.
inline constexpr int kTextCount = 11;
inline constexpr int kNormalText = 5;
struct CatalogueTexts {
  std::u16string_view operator[](int index) const { return Text(static_cast<TextId>(index)); }
};
inline constexpr CatalogueTexts g_texts{};

inline const DefToggle& ToggleOf(ToggleId id) { return g_toggles[static_cast<int>(id)]; }

// The game's versions, as far as they lay these rows out differently. V0_16 also stands for 0.17
// (the rows above), V1_0 for 0.19, the 1.0 beta, and V1_1 for 1.1 and every later version.
enum class GameVersion : int { V0_16 = 0, V0_14 = 1, V0_15 = 2, V0_18 = 3, V1_0 = 4, V1_1 = 5 };
inline constexpr int kVersionCount = 6;

// The folder below the game's that holds the definitions: `Mods\Core\Defs` up to 1.0,
// `Data\Core\Defs` from 1.1 on, with the same sub-folders and file names.
enum class DefFolder : int { Mods = 0, Data = 1 };
inline constexpr int kFolderCount = 2;

// One version's layout of one row: which file, which definition, which two values. The element
// is the row's in every version (`openTag`, `closeTag`).
struct DefLayout {
  GameVersion version;
  std::string_view name;  // the version as the command line names the layout: "0.14", "1.1"
  DefFolder folder;
  std::string_view anchor;
  std::string_view normalValueA;
  std::u16string_view normalValueW;
  std::string_view modifiedValueA;
  std::u16string_view modifiedValueW;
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
static_assert(kTextCount == kFirstMessageText && static_cast<int>(TextId::UnknownVersionMessage) ==
                                                     kFirstMessageText + kMessageCount - 1);

// In the chosen language.
inline std::u16string_view MessageText(MessageId id) {
  return Text(static_cast<TextId>(kFirstMessageText + static_cast<int>(id)));
}
