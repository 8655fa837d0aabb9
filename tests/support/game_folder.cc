/*
 * Builds a throwaway game folder on disk and reads or writes definition files in it by catalogue
 * path. Paths go through UnderRoot, which makes them native, and then to ReadFileBytes or
 * WriteFileBytes, which throw on failure so that a broken fixture ends the test. The XML builders
 * return small texts with LF line ends, into which the caller's values are put unescaped.
 * GameFolder ties these together and changes the current directory of the whole process, so
 * folders alive at the same time must be destroyed in reverse order.
 */
#include "tests/support/game_folder.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace testing_support {

namespace fs = std::filesystem;

// Appends one piece per separator, so `Mods\Core\a.xml` adds `Mods`, `Core` and `a.xml` in turn. A
// leading separator yields an empty first piece, which keeps the result below `root`.
fs::path UnderRoot(const fs::path& root, std::string_view catalogPath) {
  fs::path out = root;
  std::size_t begin = 0;
  while (begin <= catalogPath.size()) {
    const std::size_t end = catalogPath.find('\\', begin);
    const std::size_t stop = end == std::string_view::npos ? catalogPath.size() : end;
    out /= std::string(catalogPath.substr(begin, stop - begin));
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  return out;
}

// Binary mode keeps CRLF and a byte-order mark as they are on disk, so tests can compare whole
// contents byte for byte.
std::string ReadFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Makes missing parent folders first, then replaces whatever content the file had.
void WriteFileBytes(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream in a failed state too, so this one test covers the open as
  // well as the write.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Rice before and corn after carry the same element as the two definitions that vary, so a change
// made in the wrong definition shows up in the text.
std::string PlantsXml(std::string_view strawberry, std::string_view potato) {
  std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Defs>\n";
  x += "  <ThingDef ParentName=\"PlantBase\">\n    <defName>PlantRice</defName>\n";
  x += "    <plant>\n      <harvestedThingDef>RawRice</harvestedThingDef>\n    </plant>\n";
  x += "  </ThingDef>\n";
  x += "  <ThingDef ParentName=\"PlantBase\">\n    <defName>PlantStrawberry</defName>\n";
  x += "    <plant>\n      <harvestedThingDef>";
  x += strawberry;
  x += "</harvestedThingDef>\n    </plant>\n  </ThingDef>\n";
  x += "  <ThingDef ParentName=\"PlantBase\">\n    <defName>PlantPotato</defName>\n";
  x += "    <plant>\n      <harvestedThingDef>";
  x += potato;
  x += "</harvestedThingDef>\n    </plant>\n  </ThingDef>\n";
  x += "  <ThingDef ParentName=\"PlantBase\">\n    <defName>PlantCorn</defName>\n";
  x += "    <plant>\n      <harvestedThingDef>RawCorn</harvestedThingDef>\n    </plant>\n";
  x += "  </ThingDef>\n</Defs>\n";
  return x;
}

// The fuel comes first in the parameters, but the power is written first. With the default
// arguments the chemfuel generator holds the same -1000 and 22.0 as the fueled one, so only the
// definition name tells them apart.
std::string PowerXml(std::string_view fuel, std::string_view power) {
  std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Defs>\n";
  x += "  <ThingDef ParentName=\"BuildingBase\">\n    <defName>SolarGenerator</defName>\n";
  x += "    <basePowerConsumption>-1700</basePowerConsumption>\n  </ThingDef>\n";
  x += "  <ThingDef ParentName=\"BuildingBase\">\n    <defName>FueledGenerator</defName>\n";
  x += "    <basePowerConsumption>";
  x += power;
  x += "</basePowerConsumption>\n    <fuelConsumptionRate>";
  x += fuel;
  x += "</fuelConsumptionRate>\n  </ThingDef>\n";
  x +=
      "  <ThingDef ParentName=\"BuildingBase\">\n    <defName>ChemfuelPoweredGenerator</defName>\n";
  x += "    <basePowerConsumption>-1000</basePowerConsumption>\n";
  x += "    <fuelConsumptionRate>22.0</fuelConsumptionRate>\n  </ThingDef>\n</Defs>\n";
  return x;
}

// Silver's 0.2 equals the default for steel, so looking for the value alone would find silver
// first.
std::string ItemsXml(std::string_view flammability) {
  std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Defs>\n";
  x += "  <ThingDef ParentName=\"ResourceBase\">\n    <defName>Silver</defName>\n";
  x += "    <statBases>\n      <Flammability>0.2</Flammability>\n    </statBases>\n  </ThingDef>\n";
  x += "  <ThingDef ParentName=\"ResourceBase\">\n    <defName>Steel</defName>\n";
  x += "    <statBases>\n      <Flammability>";
  x += flammability;
  x += "</Flammability>\n    </statBases>\n  </ThingDef>\n";
  x += "  <ThingDef ParentName=\"ResourceBase\">\n    <defName>Plasteel</defName>\n";
  x += "    <statBases>\n      <Flammability>0.0</Flammability>\n    </statBases>\n  </ThingDef>\n";
  x += "</Defs>\n";
  return x;
}

// The former directory is taken in the initializer, before the body changes it. The clock stamp
// keeps folders of different runs apart, and the counter those made within one process.
GameFolder::GameFolder() : previous_(fs::current_path()) {
  static std::atomic<unsigned> counter{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  root_ = fs::temp_directory_path() /
          ("quillet-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
  fs::create_directories(root_);
  fs::current_path(root_);
}

GameFolder::~GameFolder() {
  std::error_code ignored;
  // Leaves the folder before removing it, since Windows refuses to delete a process's current
  // directory.
  fs::current_path(previous_, ignored);
  // Read-only files would keep the folder from going away.
  for (const auto& entry : fs::recursive_directory_iterator(root_, ignored)) {
    // The `add` option keeps the other permission bits; without it the call would replace them
    // all.
    fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
  }
  fs::remove_all(root_, ignored);
}

// Three writes serve five rows: the plants text holds both harvest values and the power text both
// generator values.
void GameFolder::WriteNormalGame() {
  Write(ToggleOf(ToggleId::StrawberryHarvest).defPathA, PlantsXml());
  Write(ToggleOf(ToggleId::GeneratorFuel).defPathA, PowerXml());
  Write(ToggleOf(ToggleId::SteelFlammability).defPathA, ItemsXml());
}

// Built on the stored root and not on the current directory, so it still holds after a test
// changes directory.
fs::path GameFolder::PathOf(std::string_view catalogPath) const {
  return UnderRoot(root_, catalogPath);
}

void GameFolder::Write(std::string_view catalogPath, std::string_view bytes) {
  WriteFileBytes(PathOf(catalogPath), bytes);
}

// Throws when the file is missing, and so does DefOf, which reads through it.
std::string GameFolder::Read(std::string_view catalogPath) const {
  return ReadFileBytes(PathOf(catalogPath));
}

// Looks at the entry itself without following a link, so a symbolic link that leads nowhere still
// counts as present.
bool GameFolder::Exists(std::string_view catalogPath) const {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(PathOf(catalogPath), ignored));
}

bool GameFolder::NoTemporaryFiles() const {
  for (const DefToggle& toggle : g_toggles) {
    if (Exists(toggle.tempPathA)) return false;
    // Every catalogue path is ASCII.
    if (Exists(std::string(toggle.formerTempPathW.begin(), toggle.formerTempPathW.end())))
      return false;
    // The paths above come from the row itself; this one is the same row's temporary name when its
    // file lies in the `Data` folder.
    if (Exists(FilesOf(toggle.id, DefFolder::Data).tempPathA)) return false;
  }
  return true;
}

// Looks at one folder only, not below it, and returns bare names in no set order. The ending must
// match exactly: `a.xml.tmp` is left out. A missing folder throws.
std::vector<std::string> GameFolder::OtherXmlFilesBeside(std::string_view catalogPath) const {
  const fs::path path = PathOf(catalogPath);
  std::vector<std::string> others;
  for (const auto& entry : fs::directory_iterator(path.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".xml") && entry.path().filename() != path.filename()) {
      others.push_back(name);
    }
  }
  return others;
}

}  // namespace testing_support
