// What the command-line tests share: the game folder, the expected lines, in-process runs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/quillet_cli.h"
#include "patch/def_toggle.h"
#include "tests/support/game_folder.h"

namespace cli_testing {

namespace fs = std::filesystem;
using testing_support::GameFolder;
using testing_support::ItemsXml;
using testing_support::PlantsXml;
using testing_support::PowerXml;

// Catalogue paths carry backslashes on every platform. Three paths serve five rows: strawberry and
// potato share the plants file, fuel use and power output the generator file.
inline const std::string kPlants(ToggleOf(ToggleId::StrawberryHarvest).defPathA);
inline const std::string kPower(ToggleOf(ToggleId::GeneratorFuel).defPathA);
inline const std::string kItems(ToggleOf(ToggleId::SteelFlammability).defPathA);
// The label of a row whose file is absent, in the C locale's rows.
inline const std::string kMissing = "缺少文件";

struct Result {
  int code;
  std::string out;
  std::string err;
};

// Runs with RunQuillet's default languages and file services; a test that needs others calls
// RunQuillet itself.
inline Result Quillet(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunQuillet(args, out, err);
  return {code, out.str(), err.str()};
}

// The first three cells are read unchecked, so a row must have them: {"potato", "种土豆", "正常"} gives
// the three joined by tabs and a line end.
inline std::string Lines(const std::vector<std::vector<std::string>>& rows) {
  std::string text;
  for (const auto& row : rows) text += row[0] + '\t' + row[1] + '\t' + row[2] + '\n';
  return text;
}

inline const std::string kAllNormal = Lines({{"strawberry", "种草莓", "正常"},
                                             {"potato", "种土豆", "正常"},
                                             {"generator-fuel", "火电耗木材", "正常"},
                                             {"generator-power", "火电产电量", "正常"},
                                             {"steel-flammability", "钢铁可燃性", "正常"}});

// Takes any root, so a test can lay a second game below the fixture's own.
inline void WriteGame(const fs::path& root) {
  testing_support::WriteFileBytes(testing_support::UnderRoot(root, kPlants), PlantsXml());
  testing_support::WriteFileBytes(testing_support::UnderRoot(root, kPower), PowerXml());
  testing_support::WriteFileBytes(testing_support::UnderRoot(root, kItems), ItemsXml());
}

class CliTest : public testing::Test {
 protected:
  void SetUp() override { game.WriteNormalGame(); }

  // The three files, to check that nothing changed.
  std::vector<std::string> Snapshot() const {
    return {game.Read(kPlants), game.Read(kPower), game.Read(kItems)};
  }

  GameFolder game;
};

// A catalogue path as the command line shows it.
inline std::string Shown(std::string path) {
#ifndef _WIN32
  std::replace(path.begin(), path.end(), '\\', '/');
#endif
  return path;
}

// A path as the command line takes it: UTF-8 on every platform.
inline std::string Utf8(const fs::path& path) {
  // u8string gives char8_t units, copied one by one into a plain string; path.string() would use
  // the ANSI code page on Windows.
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace cli_testing
