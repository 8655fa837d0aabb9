// Which version of the game a folder holds, and which layout of a row applies to it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "os/file_services.h"
#include "patch/def_text.h"
#include "patch/def_toggle.h"

// The file in the game folder whose first word is the game's version ("1.0.2059 rev1005").
inline constexpr std::u16string_view kVersionFileW = u"Version.txt";
inline constexpr std::size_t kVersionReadBytes = 64;

// The layout a version text names: major.minor of its first word, as integers. Outside input: it
// only ever chooses among the catalogue's layouts, and anything unknown chooses none.
std::optional<GameVersion> GameVersionFromText(std::string_view text);
// The game folder's version, read shared (at most kVersionReadBytes); none when it is missing,
// unreadable or names no version Quillet knows.
std::optional<GameVersion> ReadGameVersion(FileServices& services = SystemFileServices());

// Where a row's value is looked for: the folder that holds its file and the anchors in order of
// preference.
struct RowPlace {
  ToggleId id;
  std::optional<GameVersion> version;
  DefFolder folder;
  DefFiles files;
  std::array<std::string_view, kVersionCount> anchorList{};
  std::size_t anchorCount = 0;

  std::span<const std::string_view> anchors() const { return {anchorList.data(), anchorCount}; }
};

// With a version: its folder, or the other when only that holds the file; its anchor first.
// Without: `Mods` first, then `Data`; the row's anchors in the catalogue's order.
RowPlace PlaceRow(ToggleId id, std::optional<GameVersion> version,
                  FileServices& services = SystemFileServices());

// The row's value in `text` and the layout whose values decide its state and what a press writes.
// The first anchor the text holds decides: its definition gives the value or nothing.
struct RowValue {
  std::optional<ValueSpan> span;
  const DefLayout* layout = nullptr;  // when span
};
RowValue LocateRow(const DefText& text, const RowPlace& place,
                   FileServices& services = SystemFileServices());
