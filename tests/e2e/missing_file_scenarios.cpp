// Scenarios of entries whose program is gone: the row drawn grey, its tooltip naming the
// path, the count in the status, and a file deleted while the program runs.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/app_paths_registry.h"
#include "e2e/control_reading.h"
#include "e2e/dialogs.h"
#include "e2e/list_marks.h"
#include "e2e/scenarios.h"
#include "e2e/status_texts.h"
#include "e2e/user_actions.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"

namespace vantrell::e2e {

namespace {

constexpr wchar_t kGonePath[] = L"C:\\vantrell-e2e-gone\\tool.exe";

std::wstring GonePath(int number) { return L"C:\\vantrell-e2e-gone\\tool" + std::to_wstring(number) + L".exe"; }

int TopRow(const MainWindowView& main) { return static_cast<int>(SendMessageW(main.List(), LVM_GETTOPINDEX, 0, 0)); }

// The row shown under the screen point, -1 when none is.
int RowAt(const MainWindowView& main, POINT point) {
  const int top = TopRow(main);
  const int shown = static_cast<int>(SendMessageW(main.List(), LVM_GETCOUNTPERPAGE, 0, 0));
  for (int row = top; row <= top + shown && row < RowCount(main.List()); ++row) {
    const RECT bounds = RowScreenRect(main.Program().Handle(), main.List(), row);
    if (PtInRect(&bounds, point)) return row;
  }
  return -1;
}

std::wstring NoteOfRow(const MainWindowView& main, int row) { return L"File not found: " + main.Cell(row, 1); }

std::wstring CopyOfTarget() {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring copy = std::wstring(folder) + L"vantrell-e2e-stale.exe";
  CopyFileW(TargetExePath().c_str(), copy.c_str(), FALSE);
  return copy;
}

}  // namespace

void MissingExecutablesAreGreyCountedAndNamedInTheirTooltip(Session& session) {
  SeedString(L"gone.exe", L"", kGonePath);
  SeedString(L"here.exe", L"", TargetExePath());
  MainWindowView& main = session.Start();
  ASSERT_TRUE(main.WaitForStatus(L"Ready 2 Application Paths Found; 1 entry points to a missing file"));
  EXPECT_EQ(main.Cell(0, 1), kGonePath);
  // The status counts the check's answer before the rows are painted again with it.
  EXPECT_TRUE(WaitFor([&] { return CaptionDrawnIn(main, 0, COLOR_GRAYTEXT, COLOR_WINDOWTEXT); },
                      "the missing file's row drawn grey"));
  EXPECT_TRUE(WaitFor([&] { return CaptionDrawnIn(main, 1, COLOR_WINDOWTEXT, COLOR_GRAYTEXT); },
                      "the present file's row drawn in the text colour"));

  const RECT gone = CaptionCell(main, 0);
  MovePointerTo({gone.left + 10, (gone.top + gone.bottom) / 2});
  EXPECT_TRUE(WaitFor([&] { return ShownTip(main.Program()) == std::wstring(L"File not found: ") + kGonePath; },
                      "the missing file's hint"))
      << testing::PrintToString(ShownTip(main.Program()));
  const RECT here = CaptionCell(main, 1);
  MovePointerTo({here.left + 10, (here.top + here.bottom) / 2});
  EXPECT_TRUE(WaitFor([&] { return ShownTip(main.Program()).find(L"File not found") == std::wstring::npos; },
                      "no missing-file hint over the present file"));
}

void ADeletedExecutableIsMarkedAfterRefresh(Session& session) {
  const std::wstring copy = CopyOfTarget();
  SeedString(L"copy.exe", L"", copy);
  SeedString(L"gone.exe", L"", kGonePath);
  MainWindowView& main = session.Start();
  ASSERT_TRUE(main.WaitForStatus(L"Ready 2 Application Paths Found; 1 entry points to a missing file"));
  ASSERT_TRUE(DeleteFileW(copy.c_str()));
  PressKey(VK_F5);
  EXPECT_TRUE(main.WaitForStatus(std::wstring(kReloaded) + L"; 2 entries point to missing files"));
  EXPECT_TRUE(WaitFor([&] { return CaptionDrawnIn(main, 0, COLOR_GRAYTEXT, COLOR_WINDOWTEXT); },
                      "the deleted file's row drawn grey"));
}

}  // namespace vantrell::e2e

namespace vantrell::e2e {

void PlainTextReferencesAreMarkedLikeMissingFiles(Session& session) {
  // A file that is there once the reference is expanded, so the row is marked for its type alone.
  const std::wstring text = L"%SystemRoot%\\notepad.exe";
  SeedString(L"expands.exe", L"", text, REG_EXPAND_SZ);
  SeedString(L"literal.exe", L"", text, REG_SZ);
  MainWindowView& main = session.Start();
  ASSERT_TRUE(main.WaitForStatus(
      L"Ready 2 Application Paths Found; 1 entry has a %NAME% reference the shell will not expand"))
      << testing::PrintToString(main.Status());
  ASSERT_EQ(main.Rows(), (Rows{L"expands.exe", L"literal.exe"}));
  const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
  EXPECT_EQ(PixelsOfColour(CaptionCell(main, 0), grey), 0);
  EXPECT_GT(PixelsOfColour(CaptionCell(main, 1), grey), 20);

  const RECT literal = CaptionCell(main, 1);
  MovePointerTo({literal.left + 10, (literal.top + literal.bottom) / 2});
  const std::wstring note =
      L"The executable path holds %SystemRoot% but is stored as REG_SZ, so the shell will not expand it";
  EXPECT_TRUE(WaitFor([&] { return ShownTip(main.Program()) == note; }))
      << testing::PrintToString(ShownTip(main.Program()));
}

}  // namespace vantrell::e2e

namespace vantrell::e2e {

void RowTooltipsFollowTheRowsWhenTheListScrolls(Session& session) {
  constexpr int kEntries = 150;  // more than a screen holds
  for (int number = 100; number < 100 + kEntries; ++number) {
    SeedString(L"tool" + std::to_wstring(number) + L".exe", L"", GonePath(number));
  }
  MainWindowView& main = session.Start();
  const std::wstring count = std::to_wstring(kEntries);
  ASSERT_TRUE(main.WaitForStatus(L"Ready " + count + L" Application Paths Found; " + count +
                                 L" entries point to missing files"));
  SelectRow(main, 0);
  const RECT cell = CaptionCell(main, 3);
  POINT resting{cell.left + 10, (cell.top + cell.bottom) / 2};

  // Each scrolls the list; where several keys do, the last one's row is waited for.
  struct Scroll {
    const char* name;
    std::vector<WORD> keys;
    int selectedAfter = -1;
    int wheelNotches = 0;
  };
  const Scroll scrolls[] = {
      {"End", {VK_END}, kEntries - 1},
      {"Home", {VK_HOME}, 0},
      {"type-ahead", {'T', 'O', 'O', 'L', '2', '3', '0'}, 130},
      {"Page Down", {VK_NEXT}},
      {"the wheel", {}, -1, 3},
  };
  for (const Scroll& scroll : scrolls) {
    SCOPED_TRACE(scroll.name);
    // A move of one pixel shows the tip of the row under the pointer, which then rests.
    resting.x += 1;
    MovePointerTo(resting);
    ASSERT_TRUE(WaitFor([&] { return ShownTip(main.Program()) == NoteOfRow(main, RowAt(main, resting)); }))
        << testing::PrintToString(ShownTip(main.Program()));
    const int topBefore = TopRow(main);
    if (scroll.keys.size() > 1) PauseBetweenWords();
    for (WORD key : scroll.keys) PressKey(key);
    if (scroll.wheelNotches) TurnWheel(scroll.wheelNotches);
    ASSERT_TRUE(WaitFor([&] {
      return TopRow(main) != topBefore && (scroll.selectedAfter < 0 || main.SelectedRow() == scroll.selectedAfter);
    })) << "the list did not scroll";
    main.Program().Settle();
    const std::wstring tip = ShownTip(main.Program());
    EXPECT_TRUE(tip.empty() || tip == NoteOfRow(main, RowAt(main, resting)))
        << testing::PrintToString(tip) << " over row " << RowAt(main, resting);
  }
}

}  // namespace vantrell::e2e
