// Which version of the game a text names, and where in a definitions file a row's value lies.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "patch/def_text.h"
#include "patch/def_toggle.h"

// The layout a version text names: major.minor of its first word, as integers. Outside input: it
// only ever chooses among the catalogue's layouts, and anything unknown chooses none.
std::optional<GameVersion> GameVersionFromText(std::string_view text);
// The first word of a version text, as the file spells it (after a BOM and blanks).
std::string_view VersionWordOf(std::string_view text);

// Where a row's value is looked for: the folder that holds its file, the anchors in order of
// preference, and the layout the game folder decides for it. Decided by DecideGameFolder.
struct RowPlace {
  ToggleId id;
  std::optional<GameVersion> version;
  DefFolder folder;
  DefFiles files;
  std::array<std::string_view, kVersionCount> anchorList{};
  std::size_t anchorCount = 0;
  // The version's layout; without a version, steel's era as the plants file tells it. None when
  // the row's own file tells (its anchor and value).
  const DefLayout* layout = nullptr;
  // The file that tells the layout stayed held by another writer or program for the whole wait:
  // the row is busy, never guessed.
  bool busy = false;
  // A read of the file that tells the layout failed: the row is refused, never guessed.
  bool eraReadFailed = false;
  // Steel without a version below `Mods` whose plants file told no era: its value tells where it
  // can (the normal value of one era), and a change that writes by era cannot be made.
  bool eraUnknown = false;
  // Steel's era is to come from the plants file's own plan, read under the operation's lock.
  bool eraPending = false;

  std::span<const std::string_view> anchors() const { return {anchorList.data(), anchorCount}; }
};

// The row's value in `text` and the layout whose values decide its state and what a press writes.
// The first anchor the text holds decides: its definition gives the value or nothing.
struct RowValue {
  std::optional<ValueSpan> span;
  // When span; none for steel whose era neither the plants file nor its own value tells.
  const DefLayout* layout = nullptr;
};
RowValue LocateRow(const DefText& text, const RowPlace& place);
