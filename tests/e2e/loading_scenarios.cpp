// The list read off the window's thread, as a user meets it with many entries: the window is
// there and answers before its last row is in, the status counts the rows as they come, and
// ends as a full list's does.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "e2e/app_paths_registry.h"
#include "e2e/scenarios.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"

namespace vantrell::e2e {

namespace {

constexpr int kManyEntries = 8000;
// Reading this many entries takes seconds; the wait's base is scaled as every other.
constexpr unsigned kWholeListMs = 120000;

int ItemCount(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

}  // namespace

void TheWindowShowsBeforeTheLastRowOfALongList(Session& session) {
  for (int i = 0; i < kManyEntries; ++i) {
    const std::wstring name = L"many" + std::to_wstring(i) + L".exe";
    SeedString(name, L"", L"C:\\Many\\" + name);
  }
  const MainWindowView& main = session.Start();
  const std::wstring ready = L"Ready " + std::to_wstring(kManyEntries) + L" Application Paths Found";
  ASSERT_TRUE(main.Status().starts_with(ready)) << testing::PrintToString(main.Status());
  // F5 reads the whole list again: the window shows what is in and answers meanwhile. The
  // click gives the list the keyboard.
  main.ClickRow(0);
  PressKey(VK_F5);
  EXPECT_TRUE(WaitFor(
      [&] { return main.Status().starts_with(L"Loading... ") && ItemCount(main.List()) < kManyEntries; },
      "part of the list, the status saying Loading... N"))
      << testing::PrintToString(main.Status());
  DWORD_PTR answer = 0;
  EXPECT_NE(SendMessageTimeoutW(main.Window(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &answer), 0u);
  // The files the entries name are looked for once the list is in: their count may follow.
  const std::wstring reloaded = L"List was reloaded and refreshed";
  EXPECT_TRUE(WaitFor([&] { return main.Status().starts_with(reloaded); }, "the status of the whole list", kWholeListMs))
      << testing::PrintToString(main.Status());
  EXPECT_EQ(ItemCount(main.List()), kManyEntries);
  ClearAppPaths();
}

}  // namespace vantrell::e2e
