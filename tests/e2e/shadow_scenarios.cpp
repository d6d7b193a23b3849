// Scenarios of the entries the shell takes from the current user's App Paths first: a machine
// entry of the same name as a user's is drawn in italic and says why in its tooltip, the user's
// entry says what it hides, and the status counts both, with both keys seeded from outside.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/app_paths_registry.h"
#include "e2e/dialogs.h"
#include "e2e/list_marks.h"
#include "e2e/scenarios.h"
#include "e2e/status_texts.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"

namespace vantrell::e2e {

namespace {

constexpr wchar_t kGonePath[] = L"C:\\vantrell-e2e-gone\\hidden.exe";
constexpr wchar_t kHidden[] = L"Hidden for this user by the Current user entry";
constexpr wchar_t kHides[] = L"Hides the This computer entry of the same name";

// Rests the pointer on the row's caption and waits until the tooltip reads `tip` (empty: none).
testing::AssertionResult TipOverRow(const MainWindowView& main, int row, const std::wstring& tip) {
  const RECT cell = CaptionCell(main, row);
  MovePointerTo({cell.left + 10, (cell.top + cell.bottom) / 2});
  // A tip may take a moment to go when the row before showed one.
  if (WaitFor([&] { return ShownTip(main.Program()) == tip; }, "the row's tooltip")) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "row " << row << " shows the tip "
                                     << testing::PrintToString(ShownTip(main.Program()));
}

void RemoveUserEntry(const std::wstring& name) {
  const std::wstring key = std::wstring(kUserAppPaths.subKey) + L"\\" + name;
  ASSERT_EQ(RegDeleteKeyW(kUserAppPaths.root, key.c_str()), ERROR_SUCCESS);
}

}  // namespace

void UserEntriesHideMachineEntriesOfTheSameName(Session& session) {
  UserAppPathsRemoved removed;
  SeedString(L"alpha.exe", L"", TargetExePath());
  SeedString(L"beta.exe", L"", TargetExePath());
  SeedString(L"gone.exe", L"", kGonePath);
  // The registry compares names without regard to letter case, and so does the shell.
  SeedString(kUserAppPaths, L"BETA.EXE", L"", TargetExePath());
  SeedString(kUserAppPaths, L"Gone.exe", L"", TargetExePath());
  SeedString(kUserAppPaths, L"only.exe", L"", TargetExePath());
  MainWindowView& main = session.Start();
  ASSERT_TRUE(main.WaitForStatus(L"Ready 3 Application Paths Found; 2 entries are hidden for this user by Current "
                                 L"user entries; 1 entry points to a missing file"));
  ASSERT_EQ(main.Rows(), (Rows{L"alpha.exe", L"beta.exe", L"gone.exe"}));
  EXPECT_TRUE(TipOverRow(main, 1, kHidden));
  EXPECT_TRUE(TipOverRow(main, 2, std::wstring(L"File not found: ") + kGonePath + L"; " + kHidden));
  EXPECT_TRUE(TipOverRow(main, 0, L""));
  // Italic, not grey: the hidden entry is as readable as any other.
  EXPECT_TRUE(WaitFor([&] { return CaptionDrawnIn(main, 1, COLOR_WINDOWTEXT, COLOR_GRAYTEXT); },
                      "the hidden entry drawn in the text colour"));
  const std::vector<bool> hiddenInk = CaptionInk(main, 1, COLOR_WINDOWTEXT);

  PressKeys({VK_CONTROL, '3'});
  ASSERT_TRUE(main.WaitForStatus(L"Ready 3 Application Paths Found in Current user; 2 entries hide This computer "
                                 L"entries"));
  ASSERT_EQ(main.Rows(), (Rows{L"BETA.EXE", L"Gone.exe", L"only.exe"}));
  EXPECT_TRUE(TipOverRow(main, 0, kHides));
  EXPECT_TRUE(TipOverRow(main, 1, kHides));
  EXPECT_TRUE(TipOverRow(main, 2, L""));

  // Once the user's entry is gone, the machine's is drawn upright: the same text, other shapes.
  RemoveUserEntry(L"BETA.EXE");
  PressKeys({VK_CONTROL, '1'});
  ASSERT_TRUE(main.WaitForStatus(L"Ready 3 Application Paths Found; 1 entry is hidden for this user by a Current "
                                 L"user entry; 1 entry points to a missing file"));
  EXPECT_TRUE(TipOverRow(main, 1, L""));
  EXPECT_TRUE(TipOverRow(main, 0, L""));  // the pointer off the row whose shapes are compared
  EXPECT_TRUE(WaitFor([&] { return CaptionDrawnIn(main, 1, COLOR_WINDOWTEXT, COLOR_GRAYTEXT); },
                      "the entry no longer hidden drawn in the text colour"));
  EXPECT_NE(CaptionInk(main, 1, COLOR_WINDOWTEXT), hiddenInk);
}

}  // namespace vantrell::e2e
