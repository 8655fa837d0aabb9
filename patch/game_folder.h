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

// Why the plants file told steel no era (without a version, below `Mods`).
enum class EraGap {
  None,        // it told one, or none was asked of it
  Missing,     // the plants file (or its folder) is not there
  Empty,       // it holds nothing
  NoPlants,    // it holds no plant's definition: no definitions file of the game
  Unreadable,  // it may not be read (a permission, not a hold)
};

// What the plants file told of steel's era.
struct PlantsEra {
  std::optional<GameVersion> era;  // V1_0, or the rows' own layout (before 1.0)
  EraGap gap = EraGap::None;
  // Held by another writer or program, or changing, for the whole wait: told nothing yet.
  bool busy = false;
  bool changing = false;  // busy: its size kept changing (half written), it was not held
  // A read of the opened file failed (a failing disk, a network share): it told nothing, and no
  // era is guessed; said at once, never waited for.
  bool readFailed = false;
  OsError error;  // what the read met, for Missing, Unreadable and readFailed
};

// The era a plants text that was read tells: from 1.0 on when it names a plant as from 1.0 on,
// before when it names one as before; NoPlants when it names none.
PlantsEra EraOfPlantsText(const DefText& text);

struct GameFolder {
  std::optional<GameVersion> version;
  // The first word of Version.txt as it stands ("1.0.2059"), also of a version Quillet does not
  // know; empty when the file is missing or unreadable.
  std::string versionWord;
  std::array<RowPlace, kToggleCount> rows{};
  // The rows the folder was decided for: only those had their era read.
  std::array<bool, kToggleCount> decided{};
  // Steel's era as the plants file told it, when it was asked.
  PlantsEra plantsEra;
  // The plants file asked, as the catalogue names it.
  std::u16string_view plantsPathW;

  const RowPlace& PlaceOf(ToggleId id) const { return rows[static_cast<int>(id)]; }
  bool Decided(ToggleId id) const { return decided[static_cast<int>(id)]; }
};

// Decides the folder for `rows`. Reading another row's file (the plants file, for steel's era
// without a version) waits up to `waitMs` for its writer lock, for another program's exclusive
// hold and for a file that keeps changing, the same wait the operation gives its own lock; a file
// still held then makes the rows that need it busy, one whose read fails refuses them at once.
// `eraFromPlan`: the operation locks the plants file itself, so steel's era is left pending for
// the plan to tell (TellSteelEra) from that file's own read under its lock.
GameFolder DecideGameFolder(std::span<const ToggleId> rows, FileServices& services,
                            std::uint32_t waitMs = kWriterWaitMs, bool eraFromPlan = false);
// Steel's place once the plants file told `era`.
void TellSteelEra(GameFolder* folder, const PlantsEra& era);
// Steel's era as the plants file in `folder` tells it, read under that file's lock. Another
// writer's lock, another program's hold of the file and a file that keeps changing are waited for
// within `wait`, which is told of the plants file when it lasts.
PlantsEra ReadPlantsEra(DefFolder folder, FileServices& services, const HolderWait& wait);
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
