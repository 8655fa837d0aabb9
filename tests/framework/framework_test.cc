// The parts of the dialog framework that need no window: message-map routing, the application
// object's names and registry key, run-time classes and the visual manager.
#include "framework/framework.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks message routing by looking up a map entry and calling its handler directly, so no message
// is ever sent or posted. Deliver does the lookup and the call, and TestDialog's handlers append
// to a list that the tests compare, which proves both which handler ran and in what order. The
// application tests call InitModule before they read the names, since they pass the module handle
// there. The last test changes the default visual manager through static calls and does not put
// the earlier one back.
constexpr UINT kRowButton = 1000;
constexpr UINT kOtherButton = 1001;

class TestDialog : public CDialog {
 public:
  TestDialog() : CDialog(102) {}

  std::vector<std::string> calls;

  void OnOK() override { calls.push_back("OnOK"); }
  void OnCancel() override { calls.push_back("OnCancel"); }
  // Each row number makes a separate member function, so one body can stand in several map entries
  // while the entry itself fixes the row; the control id is not passed in.
  template <int row>
  void OnRowClicked() {
    calls.push_back("row " + std::to_string(row));
  }
  void OnCloseClicked() { calls.push_back("close"); }
  void OnPaint() { calls.push_back("paint"); }
  // The handle is a made-up number that is only compared, never used as a cursor; it shows that a
  // handle survives the trip through LRESULT.
  HCURSOR OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(static_cast<INT_PTR>(0x1234)); }
  LRESULT OnScaleChanged(WPARAM wParam, LPARAM lParam) {
    calls.push_back("scale " + std::to_string(HIWORD(wParam)));
    return lParam + 1;
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestDialog, CDialog)
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(kRowButton, &TestDialog::OnRowClicked<0>)
ON_BN_CLICKED(kOtherButton, &TestDialog::OnRowClicked<4>)
ON_BN_CLICKED(IDCANCEL, &TestDialog::OnCloseClicked)
ON_MESSAGE(WM_APP + 1, &TestDialog::OnScaleChanged)
END_MESSAGE_MAP()

// Runs the entry a message finds; false if it finds none.
bool Deliver(CCmdTarget& target, UINT message, UINT code = 0, UINT id = 0,
             LRESULT* result = nullptr) {
  const MessageMapEntry* entry = target.FindMessageEntry(message, code, id);
  if (entry == nullptr) return false;
  // The parameters are packed as WM_COMMAND carries them, id in the low word and notification code
  // in the high word, with a null control handle as lParam.
  const LRESULT r = entry->handler(target, MAKEWPARAM(id, code), 0);
  if (result != nullptr) *result = r;
  return true;
}

TEST(MessageMap, RoutesEachEntryToItsHandlerAndFallsBackToTheBaseMap) {
  TestDialog dialog;
  EXPECT_TRUE(Deliver(dialog, WM_COMMAND, BN_CLICKED, kRowButton));
  EXPECT_TRUE(Deliver(dialog, WM_COMMAND, BN_CLICKED, kOtherButton));
  EXPECT_TRUE(Deliver(dialog, WM_PAINT));
  // The dialog's own entry for IDCANCEL shadows the base class's; IDOK reaches the base class's
  // entry, which calls the virtual OnOK.
  EXPECT_TRUE(Deliver(dialog, WM_COMMAND, BN_CLICKED, IDCANCEL));
  EXPECT_TRUE(Deliver(dialog, WM_COMMAND, BN_CLICKED, IDOK));
  EXPECT_EQ(dialog.calls, (std::vector<std::string>{"row 0", "row 4", "paint", "close", "OnOK"}));

  LRESULT icon = 0;
  EXPECT_TRUE(Deliver(dialog, WM_QUERYDRAGICON, 0, 0, &icon));
  EXPECT_EQ(icon, 0x1234);
}

TEST(MessageMap, AMessageEntryGetsTheParametersAndGivesItsResult) {
  TestDialog dialog;
  const MessageMapEntry* entry = dialog.FindMessageEntry(WM_APP + 1, 0, 0);
  ASSERT_NE(entry, nullptr);
  // MAKEWPARAM puts 144 in the low word and 192 in the high word, so the handler records "scale
  // 192"; lParam 41 comes back as 42, which a dropped parameter or result would not give.
  EXPECT_EQ(entry->handler(dialog, MAKEWPARAM(144, 192), 41), 42);
  EXPECT_EQ(dialog.calls, (std::vector<std::string>{"scale 192"}));
}

TEST(MessageMap, FindsNothingForUnmappedMessagesCodesAndControls) {
  TestDialog dialog;
  // The first two lookups each differ from a mapped entry in one part: an unused id with the right
  // code, then a mapped id with another code.
  EXPECT_FALSE(Deliver(dialog, WM_COMMAND, BN_CLICKED, 1002));
  EXPECT_FALSE(Deliver(dialog, WM_COMMAND, BN_SETFOCUS, kRowButton));
  EXPECT_FALSE(Deliver(dialog, WM_SIZE));
  EXPECT_TRUE(dialog.calls.empty());
}

class TestApp : public CWinApp {
 public:
  explicit TestApp(LPCWSTR name = nullptr) : CWinApp(name) {}

  int helpCalls = 0;
  void OnTestHelp() { ++helpCalls; }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestApp, CWinApp)
ON_COMMAND(ID_HELP, &TestApp::OnTestHelp)
END_MESSAGE_MAP()

TEST(Application, IsNamedAfterItsExecutableUnlessGivenAName) {
  wchar_t path[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, path, MAX_PATH), 0u);
  std::wstring stem = path;
  // Without a separator find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
  // string. A path ending in "\framework_tests.exe" becomes "framework_tests.exe", then
  // "framework_tests".
  stem = stem.substr(stem.find_last_of(L"\\/") + 1);
  stem = stem.substr(0, stem.find_last_of(L'.'));

  TestApp unnamed;
  EXPECT_EQ(AfxGetApp(), &unnamed);
  ASSERT_TRUE(unnamed.InitModule(GetModuleHandleW(nullptr), SW_SHOWNORMAL));
  EXPECT_EQ(std::wstring(unnamed.m_pszAppName), stem);
  // Ties the test to the name of its executable: renaming the test program means changing this
  // literal.
  EXPECT_EQ(std::wstring(unnamed.m_pszAppName), L"framework_tests");

  TestApp named(L"别名");
  ASSERT_TRUE(named.InitModule(GetModuleHandleW(nullptr), SW_SHOWNORMAL));
  EXPECT_EQ(std::wstring(named.m_pszAppName), L"别名");
}

TEST(Application, SetRegistryKeyKeepsTheNamesAndWritesNothing) {
  const std::wstring key = L"应用程序向导生成的本地应用程序";
  TestApp app;
  ASSERT_TRUE(app.InitModule(GetModuleHandleW(nullptr), SW_SHOWNORMAL));
  app.SetRegistryKey(key.c_str());
  EXPECT_EQ(std::wstring(app.m_pszRegistryKey), key);
  EXPECT_EQ(std::wstring(app.m_pszProfileName), std::wstring(app.m_pszAppName));

  HKEY opened = nullptr;
  const LONG status =
      RegOpenKeyExW(HKEY_CURRENT_USER, (L"Software\\" + key).c_str(), 0, KEY_READ, &opened);
  // Only a successful open yields a handle to close. The test needs the key to be absent
  // beforehand, as a key already there for this user fails it too.
  if (status == ERROR_SUCCESS) RegCloseKey(opened);
  EXPECT_EQ(status, ERROR_FILE_NOT_FOUND);
}

TEST(Application, TakesTheCommandsItsMapNames) {
  TestApp app;
  EXPECT_TRUE(app.OnCmdMsg(ID_HELP, 0));
  EXPECT_FALSE(app.OnCmdMsg(IDOK, 0));
  // A count of one shows that the refused IDOK did not reach the help handler.
  EXPECT_EQ(app.helpCalls, 1);
}

TEST(VisualManager, IsMadeFromARunTimeClassDerivedFromTheVisualManager) {
  EXPECT_TRUE(RUNTIME_CLASS(CMFCVisualManagerWindows)->IsDerivedFrom(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(
      RUNTIME_CLASS(CMFCVisualManager)->IsDerivedFrom(RUNTIME_CLASS(CMFCVisualManagerWindows)));

  ASSERT_TRUE(CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerWindows)));
  CMFCVisualManager* windows = CMFCVisualManager::GetInstance();
  EXPECT_NE(dynamic_cast<CMFCVisualManagerWindows*>(windows), nullptr);

  // A class that is no visual manager is refused and the default stays.
  EXPECT_FALSE(CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CObject)));
  // Comparing pointers shows that the refused call left the same instance in place, not merely
  // another of the same class.
  EXPECT_EQ(CMFCVisualManager::GetInstance(), windows);
}

}  // namespace
