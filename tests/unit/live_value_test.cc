// Which bytes count as a row's value: only markup the game reads (no comment, CDATA section,
// processing instruction or declaration), only inside the definition whose own name is the anchor,
// only the first element of its name there, and only when that element holds plain text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "patch/toggle_action.h"
#include "patch/toggle_probe.h"
#include "tests/support/game_folder.h"
#include "tests/support/recording_dialog.h"

namespace {

using testing_support::GameFolder;
using testing_support::RecordingDialog;

// Must not occur in a case's text for any other purpose: its presence alone tells the test that
// the row is to be found.
constexpr std::string_view kValueMark = "{V}";

// One file and what the row must make of it. Cases without the mark leave `value` and `written`
// empty and expect the not-found label, as neither string is ever put into the file.
struct LiveCase {
  const char* name;
  // Picks the row, and through it the file written, the definition looked for and the status label
  // checked.
  ToggleId id;
  // The file, with {V} where the value the game reads stands; none when the row must not be found.
  std::string file;
  std::string value;     // the bytes at {V}
  std::u16string label;  // what the start-up probe shows
  // The opposite of `value` for that row: steel's "0.2" becomes "0.0" and "0.0" becomes "0.2", and
  // a strawberry giving "Chicken_Meat" goes back to "RawBerries".
  std::string written;   // what a press puts at {V}
};

// Gives both the file before the press and the one expected after it, so the two can differ only
// at the mark. With "0.2", "<Flammability>{V}</Flammability>" becomes
// "<Flammability>0.2</Flammability>".
std::string Filled(const LiveCase& c, std::string_view value) {
  std::string bytes = c.file;
  // Only the first mark is filled, so a case may hold just one; a second would stay in the file as
  // literal text.
  const std::size_t at = bytes.find(kValueMark);
  // Without the mark the text is returned as it is; replace() at npos would throw.
  if (at != std::string::npos) bytes.replace(at, kValueMark.size(), value);
  return bytes;
}

// Has no state of its own: each case builds its own game folder and dialogs in the test body, so
// no case can affect another.
class LiveValueTest : public testing::TestWithParam<LiveCase> {};

// Runs each case through both entry points, the start-up probe and then the press, on the same
// file. They must agree on which bytes are the value: a probe that showed one element while the
// press changed another would mislead the player.
TEST_P(LiveValueTest, ProbeAndPressSeeOnlyTheLiveValueOfTheRowsDefinition) {
  const LiveCase& c = GetParam();
  const DefToggle& row = ToggleOf(c.id);
  // Read from the unfilled text, since filling removes the mark.
  const bool found = c.file.find(kValueMark) != std::string::npos;
  GameFolder game;
  // The exact bytes on disk, kept so a refused press can be shown to have left them alone.
  const std::string before = Filled(c, c.value);
  game.Write(row.defPathA, before);
  // Without Version.txt steel's era is the plants file's: a game of the rows' own version.
  if (c.id == ToggleId::SteelFlammability) {
    // Written with the support folder's standard content; the case's own text goes to steel's
    // file, a different one. The strawberry and potato cases need no such help, as their own text
    // is the plants file.
    game.Write(ToggleOf(ToggleId::StrawberryHarvest).defPathA, testing_support::PlantsXml());
  }

  // The probe comes first because the press may change the file, and the expected label belongs to
  // the value before that change.
  RecordingDialog probe;
  ProbeToggle(probe, c.id);
  EXPECT_EQ(probe.labels[row.statusId], c.label);
  // Holds for the not-found cases too: at start-up a missing value is told by the label alone, and
  // only a press brings up a message.
  EXPECT_TRUE(probe.messages.empty());

  // A fresh dialog, so the labels and messages checked below can come from the press only and not
  // from the probe.
  RecordingDialog press;
  ApplyToggle(press, c.id);
  if (found) {
    EXPECT_TRUE(press.messages.empty());
    // Compares the whole file, not just the value. A press that changed the copy in a comment, a
    // neighbouring definition or any white space would fail here, even with the right value
    // written.
    EXPECT_EQ(game.Read(row.defPathA), Filled(c, c.written));
  } else {
    // Stops the test before the index below if no message came.
    ASSERT_EQ(press.messages.size(), 1u);
    EXPECT_EQ(press.messages[0], MessageText(MessageId::ValueNotFound));
    // A press that finds no value reports it by message and leaves the row's label as it was.
    EXPECT_TRUE(press.labels.empty());
    // The refusal must come before any write, so the file is the same byte for byte.
    EXPECT_EQ(game.Read(row.defPathA), before);
  }
  // Checked on both paths: neither a finished write nor a refused one may leave its temporary file
  // behind.
  EXPECT_TRUE(game.NoTemporaryFiles());
}

// The plain spelling, with no blank or attribute in either tag. Cases about other spellings write
// their tags out by hand, so changing this helper would not change what those test.
std::string Harvest(std::string_view value) {
  return "<harvestedThingDef>" + std::string(value) + "</harvestedThingDef>";
}
// The name is inserted unescaped, which lets a case put a comment or a CDATA section inside it.
// The body follows the name and brings its own indentation, but no final line break.
std::string Def(std::string_view name, std::string_view body) {
  return "  <ThingDef ParentName=\"PlantBase\">\n    <defName>" + std::string(name) +
         "</defName>\n" + std::string(body) + "\n  </ThingDef>\n";
}
// Adds the XML declaration and the root element. The steel cases use it too, with resource
// definitions inside. Since `defs` is placed as it is, a case can open a comment before a
// definition and close it after, or never close it.
std::string Plants(std::string_view defs) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Defs>\n" + std::string(defs) + "</Defs>\n";
}
// The row's own definition in most harvest cases, and the decoy when it stands inside a comment or
// next to the potato's.
std::string Strawberry(std::string_view body) { return Def("PlantStrawberry", body); }
// Often the neighbour with a proper value: if the strawberry definition has none, a search that
// ran past its end would wrongly stop at "RawPotatoes" here.
std::string Potato(std::string_view body) { return Def("PlantPotato", body); }
// Puts the element one level below the definition, so the value has to be found inside a child and
// not only directly under the definition.
std::string Plant(std::string_view harvest) {
  return "    <plant>" + Harvest(harvest) + "</plant>";
}

// Same layout as Def with another parent name. The name is written in the plain spelling; Named is
// for the cases where that spelling is itself the point.
std::string Resource(std::string_view name, std::string_view body) {
  return "  <ThingDef ParentName=\"ResourceBase\">\n    <defName>" + std::string(name) +
         "</defName>\n" + std::string(body) + "\n  </ThingDef>\n";
}
// A resource definition whose name is given as the whole defName element, in any spelling.
std::string Named(std::string_view defName, std::string_view body) {
  return "  <ThingDef ParentName=\"ResourceBase\">\n    " + std::string(defName) + "\n" +
         std::string(body) + "\n  </ThingDef>\n";
}
// Takes markup, not a value, so a case can put several elements or an unusual tag in the block.
std::string Stats(std::string_view inside) {
  return "    <statBases>\n      " + std::string(inside) + "\n    </statBases>";
}
// Plain spelling only, the one form in which the value counts. "<Flammability >" written by hand
// is still the first element of that name, and makes the row not found even when a plain one
// follows.
std::string Flammability(std::string_view value) {
  return "<Flammability>" + std::string(value) + "</Flammability>";
}

// The label texts are spelled out here and not fetched through MessageText, so a change to what
// the player sees fails these cases. This one is expected for "RawBerries", "0.2" and "22.0", each
// on its own row.
const std::u16string kNormal = u"正常";
// Expected in every case without the mark, whatever the reason the value can't be used.
const std::u16string kNotFound = u"未找到";
// For the strawberry row when its value is "Chicken_Meat"; the press then puts "RawBerries" back.
const std::u16string kChicken = u"得鸡肉";
// For steel at "0.0", where a press restores "0.2".
const std::u16string kNotBurning = u"不可燃";

// Most cases pair the live value with a decoy that a plain text search would take. In the first,
// the commented copy holds "Chicken_Meat" and the live one "RawBerries": the label must be the
// normal one, and the press must change only the second. The long comment puts 200,000 bytes
// before its decoy, so looking a short way back for "<!--" isn't enough. Where a name or first
// element is spelled unusually, the row is not found and no later plain one is taken instead. Case
// names become test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LiveValueTest,
    testing::Values(
        LiveCase{"anchor_in_comment_before_the_live_definition", ToggleId::StrawberryHarvest,
                 Plants("  <!--\n" + Strawberry(Plant("Chicken_Meat")) + "  -->\n" +
                        Strawberry(Plant("{V}"))),
                 "RawBerries", kNormal, "Chicken_Meat"},
        LiveCase{"long_comment_with_a_copy_far_from_its_start", ToggleId::StrawberryHarvest,
                 Plants("  <!--\n" + std::string(200000, 'x') + Strawberry(Plant("Chicken_Meat")) +
                        "  -->\n" + Strawberry(Plant("{V}"))),
                 "RawBerries", kNormal, "Chicken_Meat"},
        LiveCase{"opening_tag_only_in_a_comment", ToggleId::StrawberryHarvest,
                 Plants(Strawberry("    <!-- " + Harvest("Chicken_Meat") + " -->") +
                        Potato(Plant("RawPotatoes"))),
                 "", kNotFound, ""},
        LiveCase{
            "opening_tag_in_a_comment_before_the_live_one", ToggleId::StrawberryHarvest,
            Plants(Strawberry("    <!-- " + Harvest("Chicken_Meat") + " -->\n" + Plant("{V}"))),
            "RawBerries", kNormal, "Chicken_Meat"},
        // A comment inside the value is markup: no text the game reads can be named exactly.
        LiveCase{"closing_tag_in_a_comment", ToggleId::StrawberryHarvest,
                 Plants(Strawberry(Plant("<!-- was </harvestedThingDef> -->RawBerries"))), "",
                 kNotFound, ""},
        LiveCase{"definition_without_the_element_before_one_with_it", ToggleId::StrawberryHarvest,
                 Plants(Strawberry("    <label>strawberry plant</label>") +
                        Potato(Plant("RawPotatoes"))),
                 "", kNotFound, ""},
        LiveCase{"abstract_parent_without_a_defname_after_the_definition",
                 ToggleId::StrawberryHarvest,
                 Plants(Strawberry("    <label>strawberry plant</label>") +
                        "  <ThingDef Name=\"BerryBase\" Abstract=\"True\">\n" +
                        Plant("RawBerries") + "\n  </ThingDef>\n"),
                 "", kNotFound, ""},
        LiveCase{
            "element_of_the_next_definition_is_not_this_rows", ToggleId::PotatoHarvest,
            Plants(Potato("    <label>potato plant</label>") + Strawberry(Plant("RawBerries"))), "",
            kNotFound, ""},
        LiveCase{
            "nested_elements_of_the_same_name", ToggleId::StrawberryHarvest,
            Plants(Strawberry("    <comps><li><li>a</li><li/></li></comps>\n"
                              "    <modExtensions><ThingDef><x/></ThingDef></modExtensions>\n" +
                              Plant("{V}"))),
            "RawBerries", kNormal, "Chicken_Meat"},
        LiveCase{
            "slash_gt_inside_an_attribute_value", ToggleId::StrawberryHarvest,
            Plants(Strawberry("    <li Label=\"a/>b\" Note='c/>'><x /></li>\n" + Plant("{V}"))),
            "Chicken_Meat", kChicken, "RawBerries"},
        LiveCase{"gt_inside_an_attribute_value", ToggleId::StrawberryHarvest,
                 Plants(Strawberry("    <li Class=\"Comp>Fast\"/><li Class='a>b' />") +
                        Potato(Plant("RawPotatoes"))),
                 "", kNotFound, ""},
        LiveCase{"unterminated_comment_holds_the_anchor", ToggleId::StrawberryHarvest,
                 Plants("  <!-- old copy:\n" + Strawberry(Plant("RawBerries"))), "", kNotFound, ""},
        LiveCase{"unterminated_comment_inside_the_definition", ToggleId::StrawberryHarvest,
                 Plants(Strawberry("    <!-- " + Plant("RawBerries"))), "", kNotFound, ""},
        LiveCase{"cdata_in_the_definition", ToggleId::GeneratorFuel,
                 "<Defs>\n  <ThingDef>\n    <defName>FueledGenerator</defName>\n"
                 "    <description><![CDATA[<fuelConsumptionRate>2.2</fuelConsumptionRate>]]>"
                 "</description>\n    <fuelConsumptionRate>{V}</fuelConsumptionRate>\n"
                 "  </ThingDef>\n</Defs>\n",
                 "22.0", kNormal, "2.2"},
        LiveCase{"instruction_and_doctype_hide_their_texts", ToggleId::StrawberryHarvest,
                 "<?xml version=\"1.0\"?>\n<!DOCTYPE Defs [\n  <!ENTITY old "
                 "\"<defName>PlantStrawberry</defName>><harvestedThingDef>Chicken_Meat"
                 "</harvestedThingDef>\">\n  <!-- ]> -->\n]>\n<Defs>\n" +
                     Strawberry("    <?note " + Harvest("Chicken_Meat") + "?>\n" + Plant("{V}")) +
                     "</Defs>\n",
                 "RawBerries", kNormal, "Chicken_Meat"},
        LiveCase{"definition_that_never_closes", ToggleId::StrawberryHarvest,
                 "<Defs>\n  <ThingDef>\n    <defName>PlantStrawberry</defName>\n    <plant>"
                 "<harvestedThingDef>{V}</harvestedThingDef>",
                 "RawBerries", kNormal, "Chicken_Meat"},
        // A value that holds markup is not a value.
        LiveCase{"child_element_in_the_value", ToggleId::PotatoHarvest,
                 Plants(Potato(Plant("<li>RawPotatoes</li>")) + Strawberry(Plant("RawBerries"))),
                 "", kNotFound, ""},
        LiveCase{"same_name_nested_in_the_value", ToggleId::SteelFlammability,
                 Plants(Resource("Steel", Stats("<Flammability>0.2<Flammability>0.5"
                                                "</Flammability></Flammability>"))),
                 "", kNotFound, ""},
        LiveCase{"cdata_in_the_value", ToggleId::StrawberryHarvest,
                 Plants(Strawberry(Plant("<![CDATA[RawBerries]]>"))), "", kNotFound, ""},
        LiveCase{"instruction_in_the_value", ToggleId::SteelFlammability,
                 Plants(Resource("Steel", Stats(Flammability("0.2<?editor keep?>")))), "",
                 kNotFound, ""},
        // An end tag may hold white space before its ">"; the value ends there all the same.
        LiveCase{"end_tag_with_a_blank", ToggleId::SteelFlammability,
                 Plants(Resource("Steel", Stats("<Flammability>{V}</Flammability >")) +
                        Resource("Plasteel", Stats(Flammability("0.0")))),
                 "0.2", kNormal, "0.0"},
        LiveCase{"end_tag_with_a_line_break_and_a_tab", ToggleId::PotatoHarvest,
                 Plants(Potato("    <plant><harvestedThingDef>{V}</harvestedThingDef\r\n\t>"
                               "</plant>") +
                        Strawberry(Plant("RawBerries"))),
                 "Steel", u"得钢铁", "RawPotatoes"},
        // A form feed is no XML white space: that end tag is no end tag of the element.
        LiveCase{"end_tag_with_a_form_feed", ToggleId::SteelFlammability,
                 Plants(Resource("Steel", Stats("<Flammability>0.2</Flammability\f>")) +
                        Resource("Plasteel", Stats(Flammability("0.0")))),
                 "", kNotFound, ""},
        // The first element of the name is the one the game reads, whatever its form.
        LiveCase{"first_element_with_an_attribute", ToggleId::SteelFlammability,
                 Plants(Resource("Steel", Stats("<Flammability Inherit=\"False\">0.5"
                                                "</Flammability>") +
                                              "\n    <comps><li>" + Flammability("0.2") +
                                              "</li></comps>")),
                 "", kNotFound, ""},
        LiveCase{"first_element_empty", ToggleId::PotatoHarvest,
                 Plants(Potato("    <plant><harvestedThingDef IsNull=\"True\"/></plant>\n"
                               "    <comps><li>" +
                               Harvest("RawPotatoes") + "</li></comps>")),
                 "", kNotFound, ""},
        LiveCase{"first_element_with_a_blank_before_gt", ToggleId::SteelFlammability,
                 Plants(Resource("Steel", Stats("<Flammability >0.5</Flammability>") +
                                              "\n    <comps><li>" + Flammability("0.2") +
                                              "</li></comps>")),
                 "", kNotFound, ""},
        LiveCase{"first_element_with_a_line_break_before_gt", ToggleId::StrawberryHarvest,
                 Plants(Strawberry("    <plant><harvestedThingDef\n>RawBerries</harvestedThingDef>"
                                   "</plant>\n" +
                                   Plant("RawBerries"))),
                 "", kNotFound, ""},
        LiveCase{"element_before_the_defname", ToggleId::SteelFlammability,
                 Plants("  <ThingDef ParentName=\"ResourceBase\">\n" + Stats(Flammability("{V}")) +
                        "\n    <defName>Steel</defName>\n" + "  </ThingDef>\n" +
                        Resource("Plasteel", Stats(Flammability("0.2")))),
                 "0.2", kNormal, "0.0"},
        LiveCase{"element_before_the_defname_not_spelled_exactly", ToggleId::SteelFlammability,
                 Plants("  <ThingDef>\n" + Stats("<Flammability\t>0.5</Flammability>") +
                        "\n    <defName>Steel</defName>\n" + Stats(Flammability("0.2")) +
                        "\n  </ThingDef>\n"),
                 "", kNotFound, ""},
        LiveCase{"longer_name_is_another_element", ToggleId::SteelFlammability,
                 Plants(Resource("Steel", Stats("<FlammabilityFactor>0.5</FlammabilityFactor>" +
                                                Flammability("{V}")))),
                 "0.0", kNotBurning, "0.2"},
        // A definition's own name has at most the root and the definition around it.
        LiveCase{"defname_in_a_list_item_of_an_earlier_definition", ToggleId::SteelFlammability,
                 Plants(Resource("Components", "    <li><defName>Steel</defName>" +
                                                   Flammability("0.0") + "</li>") +
                        Resource("Steel", Stats(Flammability("{V}")))),
                 "0.2", kNormal, "0.0"},
        LiveCase{"defname_only_in_a_sub_element", ToggleId::SteelFlammability,
                 Plants(Resource("Components", "    <comps><li><defName>Steel</defName>" +
                                                   Flammability("0.2") + "</li></comps>")),
                 "", kNotFound, ""},
        LiveCase{"definition_without_a_root", ToggleId::SteelFlammability,
                 Resource("Steel", Stats(Flammability("{V}"))), "0.0", kNotBurning, "0.2"},
        // The game keeps the first definition of a name however it is spelled: a later one of
        // that name is not the row's value.
        LiveCase{"defname_with_a_blank_in_its_start_tag", ToggleId::SteelFlammability,
                 Plants(Named("<defName >Steel</defName>", Stats(Flammability("0.0"))) +
                        Resource("Steel", Stats(Flammability("0.2")))),
                 "", kNotFound, ""},
        LiveCase{"defname_with_a_blank_in_its_end_tag", ToggleId::SteelFlammability,
                 Plants(Named("<defName>Steel</defName\n>", Stats(Flammability("0.0"))) +
                        Resource("Steel", Stats(Flammability("0.2")))),
                 "", kNotFound, ""},
        LiveCase{"defname_with_a_comment_inside", ToggleId::SteelFlammability,
                 Plants(Named("<defName>Ste<!-- -->el</defName>", Stats(Flammability("0.0"))) +
                        Resource("Steel", Stats(Flammability("0.2")))),
                 "", kNotFound, ""},
        LiveCase{
            "defname_in_cdata", ToggleId::PotatoHarvest,
            Plants(Def("<![CDATA[PlantPotato]]>", Plant("Steel")) + Potato(Plant("RawPotatoes"))),
            "", kNotFound, ""},
        LiveCase{"defname_with_blanks_around_the_name", ToggleId::GeneratorFuel,
                 "<Defs>\n  <ThingDef>\n    <defName>\r\n\tFueledGenerator </defName>\n"
                 "    <fuelConsumptionRate>2.2</fuelConsumptionRate>\n  </ThingDef>\n"
                 "  <ThingDef>\n    <defName>FueledGenerator</defName>\n"
                 "    <fuelConsumptionRate>22.0</fuelConsumptionRate>\n  </ThingDef>\n</Defs>\n",
                 "", kNotFound, ""},
        // Another version's name of the row counts as well.
        LiveCase{"other_versions_defname_with_a_comment_inside", ToggleId::StrawberryHarvest,
                 Plants(Def("Plant_<!-- 1.0 -->Strawberry", Plant("Meat_Chicken")) +
                        Def("Plant_Strawberry", Plant("RawBerries"))),
                 "", kNotFound, ""},
        LiveCase{"other_spelling_of_another_name", ToggleId::SteelFlammability,
                 Plants(Named("<defName> Steel<!-- -->Bar </defName>", Stats(Flammability("0.0"))) +
                        Resource("Steel", Stats(Flammability("{V}")))),
                 "0.2", kNormal, "0.0"},
        LiveCase{"other_spelling_in_a_list_item", ToggleId::SteelFlammability,
                 Plants(Resource("Components", "    <li><defName >Steel</defName></li>") +
                        Resource("Steel", Stats(Flammability("{V}")))),
                 "0.2", kNormal, "0.0"}),
    [](const testing::TestParamInfo<LiveCase>& info) { return std::string(info.param.name); });

}  // namespace
