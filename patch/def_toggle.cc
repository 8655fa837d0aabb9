#include "patch/def_toggle.h"

namespace {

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
constexpr std::string_view kGeneratorAnchor = "<defName>FueledGenerator</defName>";
constexpr std::string_view kHarvestOpen = "<harvestedThingDef>";
constexpr std::string_view kHarvestClose = "</harvestedThingDef>";

}  // namespace

const std::array<DefToggle, kToggleCount> g_toggles = {{
    {ToggleId::StrawberryHarvest, 1000, 1011, 0, kPlantsW, kPlantsA,
     u"Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml.quillet-new",
     "Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml.quillet-new",
     "<defName>PlantStrawberry</defName>", kHarvestOpen, kHarvestClose, "RawBerries", u"RawBerries",
     "Chicken_Meat", u"Chicken_Meat", 6,
     u"Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm2.xml"},
    {ToggleId::PotatoHarvest, 1001, 1012, 1, kPlantsW, kPlantsA,
     u"Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml.quillet-new2",
     "Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml.quillet-new2",
     "<defName>PlantPotato</defName>", kHarvestOpen, kHarvestClose, "RawPotatoes", u"RawPotatoes",
     "Steel", u"Steel", 7, u"Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml2"},
    {ToggleId::GeneratorFuel, 1002, 1013, 2, kPowerW, kPowerA, kPowerTempW, kPowerTempA,
     kGeneratorAnchor, "<fuelConsumptionRate>", "</fuelConsumptionRate>", "22.0", u"22.0", "2.2",
     u"2.2", 8, kPowerFormerTempW},
    {ToggleId::GeneratorPower, 1003, 1014, 3, kPowerW, kPowerA, kPowerTempW, kPowerTempA,
     kGeneratorAnchor, "<basePowerConsumption>", "</basePowerConsumption>", "-1000", u"-1000",
     "-100000", u"-100000", 9, kPowerFormerTempW},
    {ToggleId::SteelFlammability, 1004, 1015, 4,
     u"Mods\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff.xml",
     "Mods\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff.xml",
     u"Mods\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff.xml.quillet-new",
     "Mods\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff.xml.quillet-new",
     "<defName>Steel</defName>", "<Flammability>", "</Flammability>", "0.2", u"0.2", "0.0", u"0.0",
     10, u"Mods\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff2.xml"},
}};

const std::array<std::u16string, kTextCount> g_texts = {
    u"种草莓", u"种土豆", u"火电耗木材", u"火电产电量", u"钢铁可燃性", u"正常",
    u"得鸡肉", u"得钢铁", u"1/10",       u"100倍",      u"不可燃",
};

const std::array<std::u16string_view, kMessageCount> g_messages = {
    u"找不到文件,请把修改器放在游戏程序所在目录下",
    u"文件无法打开",
    u"文件中找不到要修改的数值",
    u"文件无法写入",
    u"未找到",
};
