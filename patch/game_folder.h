// What one operation needs to know of the game folder, read once before any row is: the game's
// version, each row's folder, and without a version the era that the files tell.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "os/file_services.h"
#include "patch/def_layout.h"
#include "patch/def_lock.h"
#include "patch/def_toggle.h"

// The file in the game folder whose first word is the game's version ("1.0.2059 rev1005").
inline constexpr std::u16string_view kVersionFileW = u"Version.txt";
inline constexpr std::size_t kVersionReadBytes = 64;

struct GameFolder {
  std::optional<GameVersion> version;
  // The first word of Version.txt as it stands ("1.0.2059"), also of a version Quillet does not
  // know; empty when the file is missing or unreadable.
  std::string versionWord;
  std::array<RowPlace, kToggleCount> rows{};
  // The rows the folder was decided for: only those had their era read.
  std::array<bool, kToggleCount> decided{};

  const RowPlace& PlaceOf(ToggleId id) const { return rows[static_cast<int>(id)]; }
  bool Decided(ToggleId id) const { return decided[static_cast<int>(id)]; }
};

// Decides the folder for `rows`. Reading another row's file (the plants file, for steel's era
// without a version) waits up to `waitMs` for its writer lock and for another program's exclusive
// hold, the same wait the operation gives its own lock; a file still held then makes the rows
// that need it busy.
GameFolder DecideGameFolder(std::span<const ToggleId> rows, FileServices& services,
                            std::uint32_t waitMs = kWriterWaitMs);
inline GameFolder DecideGameFolder(FileServices& services = SystemFileServices(),
                                   std::uint32_t waitMs = kWriterWaitMs) {
  return DecideGameFolder(kAllToggles, services, waitMs);
}

// The game folder's version, read shared (at most kVersionReadBytes); none when it is missing,
// unreadable or names no version Quillet knows.
std::optional<GameVersion> ReadGameVersion(FileServices& services = SystemFileServices());

// With a version: its folder, or the other when only that holds the file; its anchor first.
// Without: `Mods` first, then `Data`; the row's anchors in the catalogue's order. The era of steel
// without a version below `Mods` is left to DecideGameFolder.
RowPlace PlaceRow(ToggleId id, std::optional<GameVersion> version,
                  FileServices& services = SystemFileServices());
