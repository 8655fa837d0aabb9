// Two Quillet windows on one game, pressed at the same time: rows that share a file, and the same
// row in both. Each press waits for the other window's change; in the end both windows show what
// the files hold.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "patch/toggle_probe.h"
#include "tests/e2e/dialog_driver.h"
#include "tests/support/game_folder.h"

namespace {

namespace fs = std::filesystem;
using e2e::QuilletProcess;
using e2e::Utf8;
using e2e::WaitUntil;
using testing_support::GameFolder;

using Labels = std::array<std::string, kToggleCount>;

fs::path g_quillet;

// What each row's label should say for the files as they are now: the start-up probe's text.
// The read takes the writers' lock, so it never makes a press fail.
Labels LabelsForFiles() {
  Labels labels;
  for (const DefToggle& toggle : g_toggles) {
    const ToggleStatus status = ReadToggleStatus(toggle.id);
    std::u16string text = u"<unreadable>";
    if (status.outcome == ProbeOutcome::Found) {
      text = StatusText(toggle, status.state, status.value, status.valueCut);
    }
    labels[static_cast<int>(toggle.id)] = Utf8(std::wstring(text.begin(), text.end()));
  }
  return labels;
}

Labels LabelsOf(const QuilletProcess& quillet) {
  Labels labels;
  for (const DefToggle& toggle : g_toggles) {
    labels[static_cast<int>(toggle.id)] = quillet.Text(toggle.statusId);
  }
  return labels;
}

// Presses `rows` one after another in one window; each press is over when its label changes,
// which only this window's presses do to these rows.
void PressInTurn(const QuilletProcess& quillet, const std::vector<ToggleId>& rows,
                 std::vector<std::string>* failures) {
  for (const ToggleId id : rows) {
    const DefToggle& toggle = ToggleOf(id);
    const std::string before = quillet.Text(toggle.statusId);
    quillet.Click(toggle.buttonId);
    if (!WaitUntil([&] { return quillet.Text(toggle.statusId) != before; })) {
      failures->push_back("row " + std::to_string(static_cast<int>(id)) + " stayed " + before);
      return;
    }
  }
}

TEST(TwoWindows, PressedAtOnceBothEndShowingWhatTheFilesHold) {
  GameFolder game;
  game.WriteNormalGame();
  game.Write(ToggleOf(ToggleId::SteelFlammability).defPathA, testing_support::ItemsXml("0.5"));
  QuilletProcess first(g_quillet, game.root());
  QuilletProcess second(g_quillet, game.root());
  ASSERT_TRUE(first.WaitForDialog() && second.WaitForDialog());

  // Rows 0 and 1 share a file, and so do rows 2 and 3: every press meets the other window's.
  // An odd number of presses per row, so that no row ends where it began.
  std::vector<ToggleId> firstRows, secondRows;
  for (int i = 0; i < 7; ++i) {
    firstRows.push_back(ToggleId::StrawberryHarvest);
    firstRows.push_back(ToggleId::GeneratorPower);
    secondRows.push_back(ToggleId::PotatoHarvest);
    secondRows.push_back(ToggleId::GeneratorFuel);
  }
  std::vector<std::string> firstFailures, secondFailures;
  std::thread other([&] { PressInTurn(second, secondRows, &secondFailures); });
  PressInTurn(first, firstRows, &firstFailures);
  other.join();
  for (const std::string& f : firstFailures) ADD_FAILURE() << "first window: " << f;
  for (const std::string& f : secondFailures) ADD_FAILURE() << "second window: " << f;

  // And the same row in both at once, from a value of neither kind: the first press writes the
  // normal value, the second, after waiting for it, the modified one.
  const DefToggle& steel = ToggleOf(ToggleId::SteelFlammability);
  first.Click(steel.buttonId);
  second.Click(steel.buttonId);
  EXPECT_TRUE(WaitUntil([&] { return ReadToggleStatus(steel.id).state == ToggleState::Modified; }));

  const Labels expected = {"得鸡肉", "得钢铁", "1/10", "100倍", "不可燃"};
  EXPECT_EQ(LabelsForFiles(), expected);
  for (const QuilletProcess* quillet : {&first, &second}) {
    SCOPED_TRACE(quillet == &first ? "first window" : "second window");
    EXPECT_TRUE(
        WaitUntil([&] { return LabelsOf(*quillet) == expected; }, std::chrono::milliseconds(2000)));
    const Labels seen = LabelsOf(*quillet);
    for (int i = 0; i < kToggleCount; ++i) EXPECT_EQ(seen[i], expected[i]) << "row " << i;
    EXPECT_FALSE(quillet->FindMessageBox().has_value());
  }
  first.Click(IDCANCEL);
  second.Click(IDCANCEL);
  EXPECT_TRUE(first.WaitForExit() && second.WaitForExit());
  EXPECT_TRUE(game.NoTemporaryFiles());
}

}  // namespace

// Quillet.exe is staged beside this program (scripts/wine-run).
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  g_quillet = fs::path(self).parent_path() / L"Quillet.exe";
  if (!fs::exists(g_quillet)) {
    std::fprintf(stderr, "Quillet.exe not found beside %ls\n", self);
    return 1;
  }
  return RUN_ALL_TESTS();
}
