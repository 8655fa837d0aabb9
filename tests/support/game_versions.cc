/*
 * Produces whole game folders for a chosen version, taking definition names, normal values and
 * folders from the catalogue's layout of that version. WriteVersionedGame drives the rest: for
 * each of the three files it gets the path from DefPathIn and the text from DefContentOf, which
 * picks the XML builder and hands it the values of its rows. Values travel as one array indexed by
 * toggle id, usually made by NormalValuesOf and altered by With. No state is kept between calls,
 * and the root may be any folder.
 */
#include "tests/support/game_versions.h"

#include "tests/support/game_folder.h"

namespace testing_support {

namespace {

namespace fs = std::filesystem;

// The `<` ends the last hex escape; a hex digit in its place would be read as part of that escape.
constexpr std::string_view kHead = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n";

// Lists its versions one by one, so an enumerator added later counts as older than 1.0 until it is
// named here.
bool From1_0(GameVersion version) {
  return version == GameVersion::V1_0 || version == GameVersion::V1_1;
}

// The definition name inside a row's anchor of `version`.
std::string DefNameOf(GameVersion version, ToggleId id) {
  // The anchor must be a complete `<defName>…</defName>` element, since 9 characters are cut from
  // the front and 10 from the back without a check: `<defName>Steel</defName>` leaves `Steel`.
  std::string_view anchor = LayoutOf(id, version).anchor;
  anchor.remove_prefix(std::string_view("<defName>").size());
  anchor.remove_suffix(std::string_view("</defName>").size());
  return std::string(anchor);
}

}  // namespace

// Counts through the ids by number, so they must run from 0 without gaps up to kToggleCount.
RowValues NormalValuesOf(GameVersion version) {
  RowValues values;
  for (int i = 0; i < kToggleCount; ++i) {
    values[i] = std::string(LayoutOf(static_cast<ToggleId>(i), version).normalValueA);
  }
  return values;
}

// Works on its own copy, so the caller's array stays as it was and calls can be nested to change
// several rows.
RowValues With(RowValues values, ToggleId id, std::string_view value) {
  values[static_cast<int>(id)] = std::string(value);
  return values;
}

std::string VersionText(GameVersion version) {
  switch (version) {
    case GameVersion::V0_14:
      return "0.14.1241 rev1127";
    case GameVersion::V0_15:
      return "0.15.1284 rev1100";
    case GameVersion::V0_16:
      return "0.17.1557 rev1154";
    case GameVersion::V0_18:
      return "0.18.1722 rev1198";
    case GameVersion::V1_0:
      return "1.0.2059 rev1005";
    case GameVersion::V1_1:
      // Leaves the switch for the return below, so every path returns a text although there is no
      // default case.
      break;
  }
  return "1.5.4104 rev435";
}

// The abstract base definition at the top has a harvested element but no definition name, so the
// first such element in the text belongs to no row.
std::string VersionPlantsXml(GameVersion version, std::string_view strawberry,
                             std::string_view potato) {
  std::string x(kHead);
  x += "<Defs>\r\n\r\n";
  x += "  <ThingDef Name=\"PlantFarmBase\" ParentName=\"PlantBase\" Abstract=\"True\">\r\n";
  x += "    <plant>\r\n      <harvestedThingDef>RawRice</harvestedThingDef>\r\n";
  x += "    </plant>\r\n  </ThingDef>\r\n\r\n";
  x += "  <ThingDef ParentName=\"PlantFarmBase\">\r\n";
  // The name comes from the catalogue's anchor, so the text keeps matching what the row of this
  // version searches for.
  x += "\t\t<defName>" + DefNameOf(version, ToggleId::StrawberryHarvest) + "</defName>\r\n";
  x += "    <label>strawberry plant</label>\r\n";
  x += "\t\t<graphicData>\r\n      <texPath>Things/Plant/Strawberry</texPath>\r\n";
  x += "\t\t\t<shadowData />\r\n    </graphicData>\r\n";
  x += "    <blockWind/>\r\n";
  x += "\t\t<plant>\r\n      <growDays>5.5</growDays>\r\n";
  x += "\t\t\t<harvestedThingDef>" + std::string(strawberry) + "</harvestedThingDef>\r\n";
  x += "      <harvestYield>8</harvestYield>\r\n\t\t</plant>\r\n  </ThingDef>\r\n\r\n";
  x += "  <ThingDef Name=\"PlantPotatoBase\" ParentName=\"PlantFarmBase\">\r\n";
  x += "    <defName>" + DefNameOf(version, ToggleId::PotatoHarvest) + "</defName>\r\n";
  x += "\t\t<label>potato plant</label>\r\n";
  x += "    <sowTags />\r\n";
  x +=
      "    <plant>\r\n\t\t\t<harvestedThingDef>" + std::string(potato) + "</harvestedThingDef>\r\n";
  x += "      <harvestYield>11</harvestYield>\r\n    </plant>\r\n  </ThingDef>\r\n\r\n";
  // No row covers corn, so its name is chosen here by version. Its harvested element follows the
  // potato's, where a search that ran past the potato definition would land.
  x += "  <ThingDef ParentName=\"PlantFarmBase\">\r\n    <defName>" +
       std::string(From1_0(version) ? "Plant_Corn" : "PlantCorn") + "</defName>\r\n";
  x += "    <plant>\r\n      <harvestedThingDef>RawCorn</harvestedThingDef>\r\n";
  x += "    </plant>\r\n  </ThingDef>\r\n\r\n</Defs>\r\n";
  return x;
}

// Takes the fuel before the power, but writes the power first, each in its own component of the
// same definition.
std::string VersionPowerXml(GameVersion version, std::string_view fuel, std::string_view power) {
  std::string x(kHead);
  x += "<Defs>\r\n\r\n";
  x += "  <ThingDef ParentName=\"BuildingBase\">\r\n    <defName>SolarGenerator</defName>\r\n";
  x += "    <comps>\r\n      <li Class=\"CompProperties_Power\">\r\n";
  x += "        <basePowerConsumption>-1700</basePowerConsumption>\r\n";
  x += "      </li>\r\n    </comps>\r\n  </ThingDef>\r\n\r\n";
  x += "  <ThingDef ParentName=\"BuildingBase\" Name=\"GeneratorBase\">\r\n";
  x += "\t\t<defName>" + DefNameOf(version, ToggleId::GeneratorFuel) + "</defName>\r\n";
  x += "    <label>generator</label>\r\n";
  x += "\t\t<comps>\r\n";
  // A self-closed `li` among `li` elements with content: code that counts open tags must not wait
  // for an end tag here.
  x += "      <li Class=\"CompProperties_Flickable\"/>\r\n";
  x += "\t\t\t<li Class=\"CompProperties_Power\">\r\n";
  x += "        <compClass>CompPowerPlant</compClass>\r\n";
  x += "\t\t\t\t<basePowerConsumption>" + std::string(power) + "</basePowerConsumption>\r\n";
  x += "        <transmitsPower>true</transmitsPower>\r\n\t\t\t</li>\r\n";
  x += "      <li Class=\"CompProperties_Refuelable\">\r\n";
  x += "\t\t\t\t<fuelConsumptionRate>" + std::string(fuel) + "</fuelConsumptionRate>\r\n";
  x += "        <fuelCapacity>75.0</fuelCapacity>\r\n";
  x += "        <fuelFilter>\r\n          <thingDefs>\r\n            <li>WoodLog</li>\r\n";
  x += "          </thingDefs>\r\n        </fuelFilter>\r\n      </li>\r\n";
  x += "      <li Class=\"CompProperties_Glower\" />\r\n\t\t</comps>\r\n  </ThingDef>\r\n\r\n";
  // The neighbour after the row's definition has both elements as well, with -1000 and 4.5, so a
  // search for either that leaves the generator's definition still finds a match.
  x += "  <ThingDef Name=\"ChemfuelGeneratorBase\" ParentName=\"BuildingBase\">\r\n";
  x += "    <defName>ChemfuelPoweredGenerator</defName>\r\n    <comps>\r\n";
  x += "      <li Class=\"CompProperties_Power\">\r\n";
  x += "        <basePowerConsumption>-1000</basePowerConsumption>\r\n      </li>\r\n";
  x += "      <li Class=\"CompProperties_Refuelable\">\r\n";
  x += "        <fuelConsumptionRate>4.5</fuelConsumptionRate>\r\n      </li>\r\n";
  x += "    </comps>\r\n  </ThingDef>\r\n\r\n</Defs>\r\n";
  return x;
}

// The version changes only the name of the last definition; steel's name is written out and is the
// same for all versions.
std::string VersionItemsXml(GameVersion version, std::string_view flammability) {
  std::string x(kHead);
  x += "<Defs>\r\n\r\n";
  x += "  <ThingDef ParentName=\"ResourceBase\">\r\n    <defName>Silver</defName>\r\n";
  x += "    <statBases>\r\n      <Flammability>0.2</Flammability>\r\n    </statBases>\r\n";
  x += "  </ThingDef>\r\n\r\n";
  x += "  <ThingDef Name=\"MetalBase\" ParentName=\"ResourceBase\">\r\n";
  x += "\t\t<defName>Steel</defName>\r\n    <label>steel</label>\r\n";
  x += "\t\t<graphicData>\r\n      <texPath>Things/Item/Resource/Steel</texPath>\r\n";
  x += "\t\t</graphicData>\r\n    <useHitPoints />\r\n";
  x += "    <statBases>\r\n\t\t\t<MaxHitPoints>100</MaxHitPoints>\r\n";
  x += "      <Flammability>" + std::string(flammability) + "</Flammability>\r\n";
  x += "\t\t</statBases>\r\n";
  // A second MaxHitPoints, nested in another block of the same definition, shows that an element
  // name need not be unique within one.
  x += "    <stuffProps>\r\n      <statFactors>\r\n        <MaxHitPoints>1</MaxHitPoints>\r\n";
  x += "      </statFactors>\r\n    </stuffProps>\r\n  </ThingDef>\r\n\r\n";
  x += "  <ThingDef ParentName=\"ResourceBase\" Name=\"UraniumBase\">\r\n";
  x += "    <defName>" + std::string(From1_0(version) ? "Uranium" : "Plasteel") + "</defName>\r\n";
  x += "    <statBases>\r\n      <Flammability>0.2</Flammability>\r\n    </statBases>\r\n";
  // Ends right after the closing tag, without the final line end that the plants and power texts
  // have.
  x += "  </ThingDef>\r\n\r\n</Defs>";
  return x;
}

// The folder depends on the version, so the path is looked up through the layout rather than taken
// from the row's own defPathA.
std::string DefPathIn(GameVersion version, ToggleId id) {
  return std::string(FilesOf(id, LayoutOf(id, version).folder).defPathA);
}

// Two ids that share a file give the same text, which holds both values: asking for the strawberry
// or the potato row writes v[0] and v[1] alike. The fixed indexes must stay in step with the
// numbers of ToggleId, which With uses to store a value.
std::string DefContentOf(GameVersion version, ToggleId id, const RowValues& v) {
  switch (id) {
    case ToggleId::StrawberryHarvest:
    case ToggleId::PotatoHarvest:
      return VersionPlantsXml(version, v[0], v[1]);
    case ToggleId::GeneratorFuel:
    case ToggleId::GeneratorPower:
      return VersionPowerXml(version, v[2], v[3]);
    case ToggleId::SteelFlammability:
      break;
  }
  return VersionItemsXml(version, v[4]);
}

void WriteVersionedGame(const fs::path& root, GameVersion version, const RowValues& values,
                        bool withVersionFile) {
  // One id for each file is enough, because DefContentOf also fills in the value of the row that
  // shares it.
  for (const ToggleId id :
       {ToggleId::StrawberryHarvest, ToggleId::GeneratorFuel, ToggleId::SteelFlammability}) {
    WriteFileBytes(UnderRoot(root, DefPathIn(version, id)), DefContentOf(version, id, values));
  }
  // Writing the definitions creates only the folders on their own paths, so an empty `Mods` has to
  // be made separately. The strawberry row is asked on behalf of all rows, which relies on a
  // version keeping its files in one folder.
  if (LayoutOf(ToggleId::StrawberryHarvest, version).folder == DefFolder::Data) {
    fs::create_directories(root / "Mods");
  }
  // Without the flag, a Version.txt already in the folder is left in place, so a test that needs
  // none must start from a fresh root.
  if (withVersionFile) WriteFileBytes(root / "Version.txt", VersionText(version));
}

}  // namespace testing_support
