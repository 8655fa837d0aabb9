// End-to-end: a row whose definition lacks its element is not found in the dialog, and a press on
// it leaves the next definition's value alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/dialog_driver.h"
#include "tests/support/game_folder.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using testing_support::ItemsXml;
using testing_support::PowerXml;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

// Both rows under test read and change this one file, so a press on either could disturb the
// other's value.
constexpr char kPlants[] = "Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml";
constexpr char kPower[] = "Mods\\Core\\Defs\\ThingDefs_Buildings\\Buildings_Power.xml";
constexpr char kItems[] = "Mods\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff.xml";
constexpr int kStrawberryButton = 1000, kStrawberryLabel = 1011;
constexpr int kPotatoButton = 1001, kPotatoLabel = 1012;

// Quillet.exe and the folder for the cases stand beside this driver.
fs::path Beside(const wchar_t* name) {
  // A null module asks for the running executable's own path, so the result doesn't depend on the
  // current directory.
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  return fs::path(self).parent_path() / name;
}

// The strawberry has a plant element but no harvestedThingDef, and the potato's follows directly:
// a search that ran past the strawberry's closing tag would land on the potato's value. Only that
// value varies, so comparing whole files shows any other changed byte.
std::string Plants(const std::string& potatoValue) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Defs>\n"
         "  <ThingDef ParentName=\"PlantBase\">\n    <defName>PlantStrawberry</defName>\n"
         "    <label>strawberry plant</label>\n"
         "    <plant>\n      <growDays>4.1</growDays>\n    </plant>\n  </ThingDef>\n"
         "  <ThingDef ParentName=\"PlantBase\">\n    <defName>PlantPotato</defName>\n"
         "    <plant>\n      <harvestedThingDef>" +
         potatoValue + "</harvestedThingDef>\n    </plant>\n  </ThingDef>\n</Defs>\n";
}

TEST(LiveMarkup, DefinitionWithoutTheElementIsNotFoundAndTheNextPlantKeepsItsValue) {
  const fs::path game = Beside(L"e2e-cases") / L"live-markup-missing-element";
  // A failed ASSERT returns before the cleanup at the end, so an earlier run's folder may still be
  // here; a missing one is no error.
  fs::remove_all(game);
  WriteFileBytes(game / kPlants, Plants("RawPotatoes"));
  WriteFileBytes(game / kPower, PowerXml());
  WriteFileBytes(game / kItems, ItemsXml());

  QuilletProcess quillet(Beside(L"Quillet.exe"), game);
  ASSERT_TRUE(quillet.started()) << "CreateProcessW failed: " << quillet.startError();
  ASSERT_NE(quillet.WaitForDialog(), nullptr) << "no dialog";
  EXPECT_EQ(quillet.Text(kStrawberryLabel), "未找到");
  EXPECT_EQ(quillet.Text(kPotatoLabel), "正常");

  quillet.Click(kStrawberryButton);
  // The box is dereferenced below, hence ASSERT rather than EXPECT for its presence.
  const auto box = quillet.WaitForMessageBox();
  ASSERT_TRUE(box.has_value()) << "no message after pressing the strawberry row";
  EXPECT_EQ(box->text, "文件中找不到要修改的数值");
  EXPECT_TRUE(quillet.Answer(*box));
  EXPECT_EQ(quillet.Text(kStrawberryLabel), "未找到");
  EXPECT_EQ(ReadFileBytes(game / kPlants), Plants("RawPotatoes"));

  // The potato row still changes its own value, and only that.
  quillet.Click(kPotatoButton);
  EXPECT_TRUE(quillet.WaitForText(kPotatoLabel, "得钢铁"));
  // Equality with the "Steel" text also proves that the strawberry definition gained no element
  // from its refused press.
  EXPECT_EQ(ReadFileBytes(game / kPlants), Plants("Steel"));
  quillet.Click(IDCANCEL);
  EXPECT_TRUE(quillet.WaitForExit());
  // With an error code, remove_all reports a failed deletion there instead of throwing, so
  // leftovers don't fail the test.
  std::error_code ignored;
  fs::remove_all(game, ignored);
}

}  // namespace
}  // namespace e2e
