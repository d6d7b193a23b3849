// Scenarios of the list's keys and the fields: a key in the list fills the fields from the
// selected row whenever they no longer show that row's entry, however they were changed.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "e2e/app_paths_registry.h"
#include "e2e/dialogs.h"
#include "e2e/scenarios.h"
#include "e2e/user_actions.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"

namespace vantrell::e2e {

namespace {

// More than the window has controls that Tab stops at.
constexpr int kMostTabs = 12;

// Tab, as a person would, until the list has the focus; each Tab waits for the focus to move.
testing::AssertionResult TabToTheList(const MainWindowView& main) {
  for (int tab = 0; tab < kMostTabs && FocusedWindow(main.Program()) != main.List(); ++tab) {
    const HWND before = FocusedWindow(main.Program());
    PressKey(VK_TAB);
    if (auto moved = WaitFor([&] { return FocusedWindow(main.Program()) != before; }, "the focus moved by Tab"); !moved) {
      return moved;
    }
  }
  if (FocusedWindow(main.Program()) == main.List()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "Tab never reached the list";
}

}  // namespace

void ALetterInTheListRefillsFieldsChangedSince(Session& session) {
  SeedString(L"alpha.exe", L"", L"C:\\alpha.exe");
  SeedString(L"beta.exe", L"", L"C:\\beta.exe");
  MainWindowView& main = session.Start();
  struct Change {
    const char* how;
    std::function<void()> make;
  } const changes[] = {
      {"Clear Fields", [] { PressKeys({VK_CONTROL, 'N'}); }},
      {"typing in the executable field",
       [&] {
         main.ClickField(Field::Executable);
         TypeText(L"x");
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.how);
    SelectRow(main, 0);
    ASSERT_TRUE(main.WaitForFieldText(Field::Executable, L"C:\\alpha.exe"));
    change.make();
    ASSERT_TRUE(WaitFor([&] { return main.FieldText(Field::Executable) != L"C:\\alpha.exe"; }, "the changed field"));
    ASSERT_TRUE(TabToTheList(main));
    // The only row whose name starts with the letter: the selection stays, the fields come back.
    PressKey('A');
    EXPECT_TRUE(main.WaitForFieldText(Field::Executable, L"C:\\alpha.exe"));
    EXPECT_EQ(main.FieldText(Field::Name), L"alpha.exe");
    EXPECT_EQ(main.SelectedRow(), 0);
    PauseBetweenWords();
  }
}

}  // namespace vantrell::e2e
