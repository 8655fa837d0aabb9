/*
 * Builds, from constant tables, the catalogue of game settings that can be switched between a
 * normal and a modified value in the definitions files. One table gives per row and game version
 * the folder, the anchor and both values; a second gives per row and folder the file and its
 * temporary file. Row joins the first layout of a row with that layout's paths to make a g_toggles
 * entry, while FilesOf and AnchorsOf answer for other folders and versions. A ToggleId cast to int
 * indexes the tables, so their row order must follow the enum's values.
 */
#include "patch/def_toggle.h"

namespace {

// The wide and the narrow constant spell one path twice; both must change together, or the two
// would name different files.
constexpr std::u16string_view kPlantsW =
    u"Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml";
constexpr std::string_view kPlantsA =
    "Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml";
constexpr std::u16string_view kPowerW =
    u"Mods\\Core\\Defs\\ThingDefs_Buildings\\Buildings_Power.xml";
constexpr std::string_view kPowerA = "Mods\\Core\\Defs\\ThingDefs_Buildings\\Buildings_Power.xml";
// The definitions name with a suffix of ours: the game loads every ".xml" file in these folders,
// and a temporary file that outlives a failure must not become one more definitions file. The
// two rows of the plants file keep two temporary files, the two of the power file share one.
constexpr std::u16string_view kPowerTempW =
    u"Mods\\Core\\Defs\\ThingDefs_Buildings\\Buildings_Power.xml.quillet-new";
constexpr std::string_view kPowerTempA =
    "Mods\\Core\\Defs\\ThingDefs_Buildings\\Buildings_Power.xml.quillet-new";
constexpr std::u16string_view kPowerFormerTempW =
    u"Mods\\Core\\Defs\\ThingDefs_Buildings\\Buildings_Power2.xml";
// Both generator rows use this entry, so in the Data folder too they share one temporary file, and
// work on one row must be finished with it before the other row's begins.
constexpr DefFiles kDataPowerFiles = {
    u"Data\\Core\\Defs\\ThingDefs_Buildings\\Buildings_Power.xml",
    "Data\\Core\\Defs\\ThingDefs_Buildings\\Buildings_Power.xml",
    u"Data\\Core\\Defs\\ThingDefs_Buildings\\Buildings_Power.xml.quillet-new",
    "Data\\Core\\Defs\\ThingDefs_Buildings\\Buildings_Power.xml.quillet-new"};
// An anchor is the whole element, closing tag included, so an exact byte search for Steel cannot
// stop at a definition whose name merely begins with Steel. Up to 0.16 the generator rows look for
// FueledGenerator, from 0.18 on for WoodFiredGenerator.
constexpr std::string_view kGeneratorAnchor = "<defName>FueledGenerator</defName>";
constexpr std::string_view kWoodGeneratorAnchor = "<defName>WoodFiredGenerator</defName>";
constexpr std::string_view kStrawberryAnchor = "<defName>PlantStrawberry</defName>";
constexpr std::string_view kStrawberryAnchor1 = "<defName>Plant_Strawberry</defName>";
constexpr std::string_view kPotatoAnchor = "<defName>PlantPotato</defName>";
constexpr std::string_view kPotatoAnchor1 = "<defName>Plant_Potato</defName>";
constexpr std::string_view kSteelAnchor = "<defName>Steel</defName>";
constexpr std::string_view kHarvestOpen = "<harvestedThingDef>";
constexpr std::string_view kHarvestClose = "</harvestedThingDef>";

}  // namespace

using enum GameVersion;
using enum DefFolder;

// Meat is `Chicken_Meat` up to 0.18 and `Meat_Chicken` from 1.0 on: the game makes the meat
// definitions from the animals at load time, so a name of another version resolves to nothing.
constexpr std::array<std::array<DefLayout, kVersionCount>, kToggleCount> Named(
    std::array<std::array<DefLayout, kVersionCount>, kToggleCount> layouts) {
  // The parameter is a copy, and both loops take references into it; iterating by value would set
  // the names on temporaries and return the layouts without them.
  for (auto& row : layouts) {
    for (DefLayout& layout : row) layout.name = VersionName(layout.version);
  }
  return layouts;
}

// The entries are not in version order: index 0 is 0.16 and index 1 is 0.14, so a layout must be
// picked by its version field, not by position. The first entry has a special role, since Own
// takes it as the row's default; moving another to the front changes the paths, anchor and values
// in g_toggles. Each value stands in narrow and wide form, which must agree. The values differ
// between versions: generator fuel goes from 12.0 to 1.2 in 0.14, but from 22.0 to 2.2 in 0.16.
constexpr std::array<std::array<DefLayout, kVersionCount>, kToggleCount> g_layouts = Named({{
    {{
        {V0_16, Mods, kStrawberryAnchor, "RawBerries", u"RawBerries", "Chicken_Meat",
         u"Chicken_Meat"},
        {V0_14, Mods, kStrawberryAnchor, "RawBerries", u"RawBerries", "Chicken_Meat",
         u"Chicken_Meat"},
        {V0_15, Mods, kStrawberryAnchor, "RawBerries", u"RawBerries", "Chicken_Meat",
         u"Chicken_Meat"},
        {V0_18, Mods, kStrawberryAnchor, "RawBerries", u"RawBerries", "Chicken_Meat",
         u"Chicken_Meat"},
        {V1_0, Mods, kStrawberryAnchor1, "RawBerries", u"RawBerries", "Meat_Chicken",
         u"Meat_Chicken"},
        {V1_1, Data, kStrawberryAnchor1, "RawBerries", u"RawBerries", "Meat_Chicken",
         u"Meat_Chicken"},
    }},
    {{
        {V0_16, Mods, kPotatoAnchor, "RawPotatoes", u"RawPotatoes", "Steel", u"Steel"},
        {V0_14, Mods, kPotatoAnchor, "RawPotatoes", u"RawPotatoes", "Steel", u"Steel"},
        {V0_15, Mods, kPotatoAnchor, "RawPotatoes", u"RawPotatoes", "Steel", u"Steel"},
        {V0_18, Mods, kPotatoAnchor, "RawPotatoes", u"RawPotatoes", "Steel", u"Steel"},
        {V1_0, Mods, kPotatoAnchor1, "RawPotatoes", u"RawPotatoes", "Steel", u"Steel"},
        {V1_1, Data, kPotatoAnchor1, "RawPotatoes", u"RawPotatoes", "Steel", u"Steel"},
    }},
    {{
        {V0_16, Mods, kGeneratorAnchor, "22.0", u"22.0", "2.2", u"2.2"},
        {V0_14, Mods, kGeneratorAnchor, "12.0", u"12.0", "1.2", u"1.2"},
        {V0_15, Mods, kGeneratorAnchor, "16.0", u"16.0", "1.6", u"1.6"},
        {V0_18, Mods, kWoodGeneratorAnchor, "22.0", u"22.0", "2.2", u"2.2"},
        {V1_0, Mods, kWoodGeneratorAnchor, "22.0", u"22.0", "2.2", u"2.2"},
        {V1_1, Data, kWoodGeneratorAnchor, "22.0", u"22.0", "2.2", u"2.2"},
    }},
    {{
        {V0_16, Mods, kGeneratorAnchor, "-1000", u"-1000", "-100000", u"-100000"},
        {V0_14, Mods, kGeneratorAnchor, "-1000", u"-1000", "-100000", u"-100000"},
        {V0_15, Mods, kGeneratorAnchor, "-1000", u"-1000", "-100000", u"-100000"},
        {V0_18, Mods, kWoodGeneratorAnchor, "-1000", u"-1000", "-100000", u"-100000"},
        {V1_0, Mods, kWoodGeneratorAnchor, "-1000", u"-1000", "-100000", u"-100000"},
        {V1_1, Data, kWoodGeneratorAnchor, "-1000", u"-1000", "-100000", u"-100000"},
    }},
    {{
        {V0_16, Mods, kSteelAnchor, "0.2", u"0.2", "0.0", u"0.0"},
        {V0_14, Mods, kSteelAnchor, "0.2", u"0.2", "0.0", u"0.0"},
        {V0_15, Mods, kSteelAnchor, "0.2", u"0.2", "0.0", u"0.0"},
        {V0_18, Mods, kSteelAnchor, "0.2", u"0.2", "0.0", u"0.0"},
        {V1_0, Mods, kSteelAnchor, "0.4", u"0.4", "0.0", u"0.0"},
        {V1_1, Data, kSteelAnchor, "0.4", u"0.4", "0.0", u"0.0"},
    }},
}});

namespace {

// Each row's file and temporary file in each folder: below `Data\Core\Defs` the same sub-folders,
// file names and temporary names as below `Mods\Core\Defs`.
constexpr std::array<std::array<DefFiles, kFolderCount>, kToggleCount> kRowFiles = {{
    {{{kPlantsW, kPlantsA,
       u"Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml.quillet-new",
       "Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml.quillet-new"},
      {u"Data\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml",
       "Data\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml",
       u"Data\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml.quillet-new",
       "Data\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml.quillet-new"}}},
    {{{kPlantsW, kPlantsA,
       u"Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml.quillet-new2",
       "Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml.quillet-new2"},
      {u"Data\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml",
       "Data\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml",
       u"Data\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml.quillet-new2",
       "Data\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml.quillet-new2"}}},
    {{{kPowerW, kPowerA, kPowerTempW, kPowerTempA}, kDataPowerFiles}},
    {{{kPowerW, kPowerA, kPowerTempW, kPowerTempA}, kDataPowerFiles}},
    {{{u"Mods\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff.xml",
       "Mods\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff.xml",
       u"Mods\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff.xml.quillet-new",
       "Mods\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff.xml.quillet-new"},
      {u"Data\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff.xml",
       "Data\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff.xml",
       u"Data\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff.xml.quillet-new",
       "Data\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff.xml.quillet-new"}}},
}};

// The row as the catalogue has it is its first layout, in that layout's folder.
constexpr const DefLayout& Own(int row) { return g_layouts[row][0]; }
constexpr const DefFiles& OwnFiles(int row) {
  // The folder's numeric value picks the column, so the pairs in kRowFiles must keep the enum's
  // order, Mods before Data. Every first layout is in Mods, which makes these the Mods paths.
  return kRowFiles[row][static_cast<int>(Own(row).folder)];
}

// The texts the row shows and says.
struct RowTexts {
  TextId caption;
  TextId modified;
  TextId what;
};

// A row of the catalogue: what only it has, and the rest from its first layout. The dialog's
// identifiers follow the row's number.
constexpr DefToggle Row(ToggleId id, std::string_view name, RowTexts texts,
                        std::string_view openTag, std::string_view closeTag,
                        std::u16string_view formerTempPathW) {
  // The row comes from the id, not from the place of the call in g_toggles, so an entry put in the
  // wrong place there still gets its own data but sits at another index.
  const int row = static_cast<int>(id);
  const DefFiles& files = OwnFiles(row);
  const DefLayout& own = Own(row);
  // The values are matched to the fields by position. Neighbours of one type, such as the anchor
  // and the two tags, or the two identifiers, could be swapped without a compile error. Row 2 gets
  // identifiers 1002 and 1013; the two ranges stay apart for up to eleven rows, as row 11 would
  // get 1011, which row 0 already has as its second.
  return {id,
          name,
          1000 + row,
          1011 + row,
          texts.caption,
          files.defPathW,
          files.defPathA,
          files.tempPathW,
          files.tempPathA,
          own.anchor,
          openTag,
          closeTag,
          own.normalValueA,
          own.normalValueW,
          own.modifiedValueA,
          own.modifiedValueW,
          texts.modified,
          texts.what,
          formerTempPathW};
}

}  // namespace

// The paths, anchor and values here are those of the 0.16 layout; for another version they can be
// wrong, as with steel, whose normal value is 0.2 here but 0.4 from 1.0 on. The two generator rows
// share file and anchor, and only their tags tell their values apart.
const std::array<DefToggle, kToggleCount> g_toggles = {{
    Row(ToggleId::StrawberryHarvest, "strawberry",
        {TextId::StrawberryCaption, TextId::StrawberryModified, TextId::StrawberryWhat},
        kHarvestOpen, kHarvestClose,
        u"Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm2.xml"),
    Row(ToggleId::PotatoHarvest, "potato",
        {TextId::PotatoCaption, TextId::PotatoModified, TextId::PotatoWhat}, kHarvestOpen,
        kHarvestClose, u"Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml2"),
    Row(ToggleId::GeneratorFuel, "generator-fuel",
        {TextId::GeneratorFuelCaption, TextId::GeneratorFuelModified, TextId::GeneratorFuelWhat},
        "<fuelConsumptionRate>", "</fuelConsumptionRate>", kPowerFormerTempW),
    Row(ToggleId::GeneratorPower, "generator-power",
        {TextId::GeneratorPowerCaption, TextId::GeneratorPowerModified, TextId::GeneratorPowerWhat},
        "<basePowerConsumption>", "</basePowerConsumption>", kPowerFormerTempW),
    Row(ToggleId::SteelFlammability, "steel-flammability",
        {TextId::SteelCaption, TextId::SteelModified, TextId::SteelWhat}, "<Flammability>",
        "</Flammability>", u"Mods\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff2.xml"),
}};

// Neither index is checked, so both arguments must be real enumerators of the tables.
DefFiles FilesOf(ToggleId id, DefFolder folder) {
  return kRowFiles[static_cast<int>(id)][static_cast<int>(folder)];
}

namespace {

// Gathers the different anchors of a row in the order its layouts first use them. For
// strawberries, five of the six layouts up to 1.0 and 1.1 reduce to two anchors: PlantStrawberry
// first, then Plant_Strawberry; steel has just one. The order matters to a search like
// LocateValueIn, where the first anchor found decides.
constexpr RowAnchors AnchorsOfLayouts(int row) {
  RowAnchors anchors;
  for (const DefLayout& layout : g_layouts[row]) {
    bool known = false;
    for (std::size_t i = 0; i < anchors.count; ++i)
      known = known || anchors.list[i] == layout.anchor;
    // Only the first count entries of the list are filled, so readers must stop there.
    if (!known) anchors.list[anchors.count++] = layout.anchor;
  }
  return anchors;
}

// Computed during compilation, where a write beyond the end of an anchor list is an error: a row
// with more different anchors than the list can hold fails to build.
constexpr std::array<RowAnchors, kToggleCount> kRowAnchors = [] {
  std::array<RowAnchors, kToggleCount> anchors{};
  for (int row = 0; row < kToggleCount; ++row) {
    anchors[static_cast<std::size_t>(row)] = AnchorsOfLayouts(row);
  }
  return anchors;
}();

}  // namespace

// The reference is to a constant table that lasts as long as the program, so callers may keep it.
const RowAnchors& AnchorsOf(ToggleId id) { return kRowAnchors[static_cast<int>(id)]; }
