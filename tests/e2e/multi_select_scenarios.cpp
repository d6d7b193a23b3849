// Scenarios of several rows selected at once: Ctrl+click, Shift+click and Shift+arrows select
// them, the fields then show none, Delete asks once and removes them all, and Ctrl+Z brings
// them all back in one step, as another program reads the registry.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/app_paths_registry.h"
#include "e2e/dialogs.h"
#include "e2e/scenarios.h"
#include "e2e/status_texts.h"
#include "e2e/user_actions.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"

namespace vantrell::e2e {

namespace {

const Rows kFive = {L"a.exe", L"b.exe", L"c.exe", L"d.exe", L"e.exe"};

void SeedFive() {
  for (const std::wstring& name : kFive) SeedString(name, L"", L"C:\\" + name);
}

int SelectedCount(const MainWindowView& main) {
  return static_cast<int>(SendMessageW(main.List(), LVM_GETSELECTEDCOUNT, 0, 0));
}

struct HeldClick {
  int row;
  int selected;  // rows selected once it is handled
};

// Selects the anchor row, then clicks each row with the modifier key held, and waits until the
// rows selected are as many as each click makes; the fields, which describe one entry only, are
// then empty. The pointer comes to a row before the key goes down, as a hand brings it. Under
// Wine a key held by this driver is known to Wine alone, never to the X server, and a pointer
// report from the X server can let go of it before the click is handled: when this driver sees
// its own key let go and the click did not select what it should, the selection is made again
// from the anchor. A click handled wrongly with the key still held fails.
void SelectHolding(const MainWindowView& main, int anchor, WORD modifier, const std::vector<HeldClick>& clicks) {
  constexpr int kAttempts = 3;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    SelectRow(main, anchor);
    bool letGo = false;
    for (const HeldClick& click : clicks) {
      main.PointAtRow(click.row);
      main.Program().Settle();
      HoldKey(modifier);
      main.ClickRow(click.row);
      main.Program().Settle();
      letGo = (GetAsyncKeyState(modifier) & 0x8000) == 0;
      ReleaseKey(modifier);
      if (letGo && SelectedCount(main) != click.selected && attempt < kAttempts) break;
      letGo = false;
      ASSERT_TRUE(WaitFor([&] { return SelectedCount(main) == click.selected; }, "the rows selected"))
          << SelectedCount(main) << " selected";
    }
    if (!letGo) break;
  }
  EXPECT_TRUE(main.WaitForFieldText(Field::Name, L""));
  EXPECT_TRUE(main.WaitForFieldText(Field::Executable, L""));
}

}  // namespace

void CtrlClickedRowsAreDeletedAndUndoneAsOne(Session& session) {
  SeedFive();
  SeedString(L"c.exe\\Shell", L"verb", L"open");
  MainWindowView& main = session.Start();
  SelectHolding(main, 0, VK_CONTROL, {{2, 2}, {4, 3}});
  PressKey(VK_DELETE);
  HWND question = WaitForMessageDialog(main.Program(), L"Confirm");
  ASSERT_TRUE(question);
  EXPECT_EQ(CopiedMessage(question), L"Delete 3 Application Paths ?");
  PressKey(VK_RETURN);
  ASSERT_TRUE(main.Program().WaitUntilClosed(question));
  ASSERT_TRUE(main.WaitForStatus(L"3 Application Paths were Deleted"));
  EXPECT_EQ(EntryNames(), (Rows{L"b.exe", L"d.exe"}));
  EXPECT_EQ(main.Rows(), (Rows{L"b.exe", L"d.exe"}));

  FocusListAt(main, 0);
  PressKeys({VK_CONTROL, 'Z'});
  ASSERT_TRUE(main.WaitForStatus(L"Undone: the deletion of 3 entries"));
  EXPECT_EQ(EntryNames(), kFive);
  EXPECT_EQ(main.Rows(), kFive);
  for (const std::wstring& name : kFive) EXPECT_EQ(ReadString(name, L""), L"C:\\" + name);
  EXPECT_EQ(ReadString(L"c.exe\\Shell", L"verb"), L"open");
  // The one step is undone whole: the next Ctrl+Z has nothing left.
  PressKeys({VK_CONTROL, 'Z'});
  EXPECT_TRUE(main.WaitForStatus(L"No change to undo"));
}

void ShiftClickedRangeIsKeptWhenTheQuestionIsEscaped(Session& session) {
  SeedFive();
  MainWindowView& main = session.Start();
  SelectHolding(main, 1, VK_SHIFT, {{3, 3}});
  for (int row = 1; row <= 3; ++row) {
    EXPECT_TRUE(ListView_GetItemState(main.List(), row, LVIS_SELECTED) & LVIS_SELECTED) << row;
  }
  HWND question = AskToDelete(main);
  ASSERT_TRUE(question);
  EXPECT_EQ(CopiedMessage(question), L"Delete 3 Application Paths ?");
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(main.Program().WaitUntilClosed(question));
  main.Program().Settle();
  EXPECT_EQ(EntryNames(), kFive);
  EXPECT_EQ(main.Rows(), kFive);
}

void ShiftArrowsSelectSeveralAndArrowsAndLettersOne(Session& session) {
  SeedFive();
  MainWindowView& main = session.Start();
  FocusListAt(main, 0);
  PressKeys({VK_SHIFT, VK_DOWN});
  PressKeys({VK_SHIFT, VK_DOWN});
  ASSERT_TRUE(WaitFor([&] { return SelectedCount(main) == 3; }, "three rows selected by Shift+Down"));
  EXPECT_TRUE(main.WaitForFieldText(Field::Name, L""));
  // An arrow alone selects one row again, which fills the fields.
  PressKey(VK_DOWN);
  EXPECT_TRUE(main.WaitForFieldText(Field::Name, L"d.exe"));
  EXPECT_EQ(SelectedCount(main), 1);
  PressKeys({VK_SHIFT, VK_UP});
  ASSERT_TRUE(WaitFor([&] { return SelectedCount(main) == 2; }, "two rows selected by Shift+Up"));
  EXPECT_TRUE(main.WaitForFieldText(Field::Name, L""));
  PauseBetweenWords();
  PressKey('B');
  EXPECT_TRUE(main.WaitForFieldText(Field::Name, L"b.exe"));
  EXPECT_EQ(SelectedCount(main), 1);
  EXPECT_EQ(main.SelectedRow(), 1);
}

}  // namespace vantrell::e2e
