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

// Whether the plants file beside steel's file holds a definition named as from 1.0 on. Read under
// the plants file's writer lock, so that no press of ours is between its truncation and its move,
// and again while another program holds the file for itself, until `deadline`. A permission or a
// missing file is no hold: it is said at once.
PlantsEra ReadPlantsEra(DefFolder folder, FileServices& services, std::uint32_t waitMs) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  const DefFiles plants = FilesOf(ToggleId::StrawberryHarvest, folder);
  PlantsEra era;
  OsHandle lock = kNoHandle;
  services.ClearLastError();
  const LockStatus status = services.LockWriter(plants.defPathW, waitMs, &lock);
  if (status == LockStatus::Busy) {
    era.busy = true;
    return era;
  }
  if (status == LockStatus::Missing) {
    era.gap = EraGap::Missing;
    era.error = services.LastError();
    return era;
  }
  const bool held = status == LockStatus::Held || status == LockStatus::Abandoned;
  for (bool done = false; !done;) {
    DefText text;
    services.ClearLastError();
    const DefLoadResult loaded = LoadDefText(plants.defPathW, &text, services);
    const OsError error = services.LastError();
    done = true;
    switch (loaded) {
      case DefLoadResult::Loaded:
        era = EraOfPlantsText(text);
        break;
      case DefLoadResult::FileMissing:
        era.gap = EraGap::Missing;
        era.error = error;
        break;
      case DefLoadResult::Empty:
        era.gap = EraGap::Empty;
        break;
      case DefLoadResult::OpenFailed:
        if (error.kind != OsErrorKind::HeldByOther) {
          era.gap = EraGap::Unreadable;
          era.error = error;
          break;
        }
        [[fallthrough]];
      case DefLoadResult::ReadFailed:
        if (Clock::now() >= deadline) {
          era.busy = true;
          break;
        }
        done = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        break;
    }
    ReleaseDefText(&text);
  }
  if (held) services.UnlockWriter(lock);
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
    TellSteelEra(&folder, ReadPlantsEra(place.folder, services, waitMs));
  }
  return folder;
}

void TellSteelEra(GameFolder* folder, const PlantsEra& era) {
  RowPlace& place = folder->rows[static_cast<int>(ToggleId::SteelFlammability)];
  folder->plantsEra = era;
  place.eraPending = false;
  if (era.busy) {
    place.busy = true;
  } else if (era.era) {
    place.layout = &LayoutOf(ToggleId::SteelFlammability, *era.era);
  } else {
    place.eraUnknown = true;
  }
}
