#include "patch/game_folder.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "patch/def_text.h"

namespace {

DefFolder OtherFolder(DefFolder folder) {
  return folder == DefFolder::Mods ? DefFolder::Data : DefFolder::Mods;
}

void AddAnchor(RowPlace* place, std::string_view anchor) {
  const auto end = place->anchorList.begin() + static_cast<std::ptrdiff_t>(place->anchorCount);
  if (std::find(place->anchorList.begin(), end, anchor) == end) {
    place->anchorList[place->anchorCount++] = anchor;
  }
}

// Version.txt's first bytes, or nothing when it cannot be read.
std::optional<std::string> ReadVersionText(FileServices& services) {
  OsHandle file = kNoHandle;
  std::uint64_t size = 0;
  if (services.OpenShared(kVersionFileW, &file, &size) != OpenStatus::Opened) return std::nullopt;
  std::array<char, kVersionReadBytes> bytes{};
  std::size_t length = 0;
  const bool readable = ReadUpTo(services, file, bytes.data(), bytes.size(), &length);
  services.CloseFile(file);
  if (!readable) return std::nullopt;
  return std::string(bytes.data(), length);
}

}  // namespace

namespace {

using Clock = std::chrono::steady_clock;

// The plants file's era read under its lock (held, or not to be had) within the wait that began
// at `start`: another program's hold and a file that keeps changing are waited
// for, and told once (unless `told` already); a permission, a missing file and a read error are
// said at once.
PlantsEra ReadUnderLock(std::u16string_view path, FileServices& services, const HolderWait& wait,
                        Clock::time_point start, bool told) {
  const auto deadline = start + std::chrono::milliseconds(wait.waitMs);
  for (;;) {
    PlantsEra era;
    DefText text;
    services.ClearLastError();
    const DefLoadResult loaded = LoadDefText(path, &text, services);
    const OsError error = services.LastError();
    switch (loaded) {
      case DefLoadResult::Loaded:
        return EraOfPlantsText(text);
      case DefLoadResult::FileMissing:
        era.gap = EraGap::Missing;
        era.error = error;
        return era;
      case DefLoadResult::Empty:
        era.gap = EraGap::Empty;
        return era;
      case DefLoadResult::ReadFailed:
        era.readFailed = true;
        era.error = error;
        return era;
      case DefLoadResult::OpenFailed:
        if (error.kind != OsErrorKind::HeldByOther) {
          era.gap = EraGap::Unreadable;
          era.error = error;
          return era;
        }
        break;
      case DefLoadResult::KeptChanging:
        era.changing = true;
        break;
    }
    const auto now = Clock::now();
    if (now >= deadline) {
      era.busy = true;
      return era;
    }
    if (!told && wait.onWait && now - start >= std::chrono::milliseconds(wait.noticeMs)) {
      wait.onWait(path);
      told = true;
    }
    ReleaseDefText(&text);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

// Whether the plants file beside steel's file holds a definition named as from 1.0 on. Read under
// the plants file's writer lock, so that no press of ours is between its truncation and its move,
// and again while another program holds the file for itself, until the wait ends.
PlantsEra ReadPlantsEra(DefFolder folder, FileServices& services, const HolderWait& wait) {
  const auto start = Clock::now();
  const DefFiles plants = FilesOf(ToggleId::StrawberryHarvest, folder);
  PlantsEra era;
  OsHandle lock = kNoHandle;
  bool told = false;
  services.ClearLastError();
  const LockStatus status = LockWriterTelling(services, plants.defPathW, wait, &lock, &told);
  if (status == LockStatus::Busy) {
    era.busy = true;
    return era;
  }
  if (status == LockStatus::Missing) {
    era.gap = EraGap::Missing;
    era.error = services.LastError();
    return era;
  }
  era = ReadUnderLock(plants.defPathW, services, wait, start, told);
  if (status == LockStatus::Held || status == LockStatus::Abandoned) services.UnlockWriter(lock);
  return era;
}

PlantsEra EraOfPlantsText(const DefText& text) {
  // The 1.0 names first: a file that holds both is from 1.0 on.
  const std::array<std::string_view, 4> anchors = {
      LayoutOf(ToggleId::StrawberryHarvest, GameVersion::V1_0).anchor,
      LayoutOf(ToggleId::PotatoHarvest, GameVersion::V1_0).anchor,
      LayoutsOf(ToggleId::StrawberryHarvest).front().anchor,
      LayoutsOf(ToggleId::PotatoHarvest).front().anchor};
  const DefToggle& plantsRow = ToggleOf(ToggleId::StrawberryHarvest);
  const int told = LocateValueIn(text, anchors, plantsRow.openTag, plantsRow.closeTag).anchorIndex;
  PlantsEra era;
  if (told < 0) {
    era.gap = EraGap::NoPlants;
  } else {
    era.era = told < 2 ? GameVersion::V1_0 : LayoutsOf(ToggleId::SteelFlammability).front().version;
  }
  return era;
}

std::optional<GameVersion> ReadGameVersion(FileServices& services) {
  const auto text = ReadVersionText(services);
  if (!text) return std::nullopt;
  return GameVersionFromText(*text);
}

RowPlace PlaceRow(ToggleId id, std::optional<GameVersion> version, FileServices& services) {
  RowPlace place{id, version, DefFolder::Mods, {}};
  const DefFolder first = version ? LayoutOf(id, *version).folder : DefFolder::Mods;
  place.folder = first;
  if (!services.FileExists(FilesOf(id, first).defPathW) &&
      services.FileExists(FilesOf(id, OtherFolder(first)).defPathW)) {
    place.folder = OtherFolder(first);
  }
  place.files = FilesOf(id, place.folder);
  if (version) {
    AddAnchor(&place, LayoutOf(id, *version).anchor);
    place.layout = &LayoutOf(id, *version);
  }
  for (const std::string_view anchor : AnchorsOf(id).all()) AddAnchor(&place, anchor);
  // Steel's definition is named alike in every version: below `Data` it is from 1.1 on.
  if (!version && id == ToggleId::SteelFlammability && place.folder == DefFolder::Data) {
    place.layout = &LayoutOf(id, GameVersion::V1_1);
  }
  return place;
}

GameFolder DecideGameFolder(std::span<const ToggleId> rows, FileServices& services,
                            std::uint32_t waitMs, bool eraFromPlan) {
  GameFolder folder;
  if (const auto text = ReadVersionText(services)) {
    folder.versionWord = std::string(VersionWordOf(*text));
    folder.version = GameVersionFromText(*text);
  }
  for (const ToggleId id : rows) {
    RowPlace& place = folder.rows[static_cast<int>(id)];
    place = PlaceRow(id, folder.version, services);
    folder.decided[static_cast<int>(id)] = true;
    if (place.layout != nullptr || id != ToggleId::SteelFlammability) continue;
    folder.plantsPathW = FilesOf(ToggleId::StrawberryHarvest, place.folder).defPathW;
    if (eraFromPlan) {
      place.eraPending = true;
      continue;
    }
    TellSteelEra(&folder, ReadPlantsEra(place.folder, services, HolderWait{waitMs, {}, 0}));
  }
  return folder;
}

void TellSteelEra(GameFolder* folder, const PlantsEra& era) {
  RowPlace& place = folder->rows[static_cast<int>(ToggleId::SteelFlammability)];
  folder->plantsEra = era;
  place.eraPending = false;
  if (era.busy) {
    place.busy = true;
  } else if (era.readFailed) {
    place.eraReadFailed = true;
  } else if (era.era) {
    place.layout = &LayoutOf(ToggleId::SteelFlammability, *era.era);
  } else {
    place.eraUnknown = true;
  }
}
