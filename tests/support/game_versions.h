// Game folders laid out as each version of the game lays out its definitions, written from the
// tests' own synthetic texts in the shape of the game's files.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "patch/def_toggle.h"

namespace testing_support {

// The five values of a game, in row order.
using RowValues = std::array<std::string, kToggleCount>;
RowValues NormalValuesOf(GameVersion version);
RowValues With(RowValues values, ToggleId id, std::string_view value);

// A Version.txt text of a release of `version`, as the game writes it (no final newline).
std::string VersionText(GameVersion version);

// The definitions of `version`: a byte-order mark, CRLF line ends, tabs and spaces mixed in one
// definition, the row's element also in definitions before and after the row's, `Name` and
// `ParentName` in either order, empty-element tags between the anchor and the element.
std::string VersionPlantsXml(GameVersion version, std::string_view strawberry,
                             std::string_view potato);
std::string VersionPowerXml(GameVersion version, std::string_view fuel, std::string_view power);
std::string VersionItemsXml(GameVersion version, std::string_view flammability);

// The catalogue path of a row's file in the folder `version` keeps it in.
std::string DefPathIn(GameVersion version, ToggleId id);
// The content of a row's file in a game of `version` with `values`.
std::string DefContentOf(GameVersion version, ToggleId id, const RowValues& values);

// Writes the three files below `root`, and Version.txt when `withVersionFile`. A game from 1.1
// on also has its (empty) `Mods` folder beside `Data`, as the game ships it.
void WriteVersionedGame(const std::filesystem::path& root, GameVersion version,
                        const RowValues& values, bool withVersionFile);

}  // namespace testing_support
