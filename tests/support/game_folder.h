// Test fixtures: a fresh game folder per test, made the current directory (the catalogue's
// paths are relative to it), with small definition files written from the tests' own texts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "patch/def_toggle.h"

namespace testing_support {

// Native form of a catalogue path (`\` separators) below `root`.
std::filesystem::path UnderRoot(const std::filesystem::path& root, std::string_view catalogPath);

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

// Small definition files in the game's shape, with the values given.
std::string PlantsXml(std::string_view strawberry = "RawBerries",
                      std::string_view potato = "RawPotatoes");
std::string PowerXml(std::string_view fuel = "22.0", std::string_view power = "-1000");
std::string ItemsXml(std::string_view flammability = "0.2");

class GameFolder {
 public:
  // Creates an empty fresh folder and makes it the current directory.
  GameFolder();
  // Restores the former current directory and removes the folder.
  ~GameFolder();
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  // Writes all three definition files with their normal values.
  void WriteNormalGame();
  void Write(std::string_view catalogPath, std::string_view bytes);
  std::string Read(std::string_view catalogPath) const;
  bool Exists(std::string_view catalogPath) const;
  std::filesystem::path PathOf(std::string_view catalogPath) const;
  const std::filesystem::path& root() const { return root_; }

  std::string DefOf(ToggleId id) const { return Read(ToggleOf(id).defPathA); }
  // True when no temporary file of any row exists, under its current or its former name, below
  // `Mods` or `Data`.
  bool NoTemporaryFiles() const;
  // The files in the folder of `catalogPath` whose names end in ".xml", which the game would
  // read as definitions, other than `catalogPath` itself.
  std::vector<std::string> OtherXmlFilesBeside(std::string_view catalogPath) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path root_;
};

}  // namespace testing_support
