// Scenarios of the window: what is drawn after restore, maximise and resizing, where the
// hints show, how wide the delete question grows, and closing.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "e2e/app_paths_registry.h"
#include "e2e/control_reading.h"
#include "e2e/dialogs.h"
#include "e2e/scenarios.h"
#include "e2e/screen_pixels.h"
#include "e2e/user_actions.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"
#include "e2e/window_text.h"

namespace vantrell::e2e {

namespace {

constexpr Picture kAllPictures[] = {Picture::Exit, Picture::About, Picture::ClearFields, Picture::DeleteSelected,
                                    Picture::Create};
constexpr int kPictureSize = 48;

bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b); }

bool Overlap(const RECT& a, const RECT& b) {
  RECT common;
  return IntersectRect(&common, &a, &b);
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The caption under a picture is dark text on the strip's colour.
bool CaptionDrawnBelow(POINT picture) {
  const ScreenPixels band({picture.x - 30, picture.y + kPictureSize / 2 + 2, picture.x + 30,
                           picture.y + kPictureSize / 2 + 18});
  for (int y = 0; y < band.Height(); ++y) {
    for (int x = 0; x < band.Width(); ++x) {
      const Rgb pixel = band.At(x, y);
      if (pixel.red + pixel.green + pixel.blue < 200) return true;
    }
  }
  return false;
}

// Waits until every picture is drawn, the Create picture once and within a picture's width of
// the middle of its strip (it keeps its centre at the same fraction of the strip's width), with
// its caption under it.
void ExpectEveryPictureDrawn(const MainWindowView& main) {
  for (Picture picture : kAllPictures) {
    EXPECT_TRUE(WaitFor([&] { return main.PictureCentre(picture).has_value(); },
                        "picture " + std::to_string(static_cast<int>(picture)) + " drawn"));
  }
  const RECT strip = ScreenRectOf(main.CommandStrip());
  const auto createInTheMiddle = [&] {
    const std::vector<POINT> green = main.ShapesLike(Picture::Create);  // Clear Fields, then Create
    return green.size() == 2 && std::abs(green[1].x - (strip.left + strip.right) / 2) <= kPictureSize;
  };
  EXPECT_TRUE(WaitFor(createInTheMiddle, "Clear Fields and Create drawn, Create in the middle of its strip"))
      << main.ShapesLike(Picture::Create).size() << " green shapes where Clear Fields and Create should be";
  const std::optional<POINT> create = main.PictureCentre(Picture::Create);
  EXPECT_TRUE(create && WaitFor([&] { return CaptionDrawnBelow(*create); }, "the caption under Create"));
}

// Restores the maximised window and drags its corner as far as it goes.
void MakeSmallest(const MainWindowView& main) {
  ASSERT_TRUE(ToggleMaximised(main.Window()));
  const RECT before = ScreenRectOf(main.Window());
  DragToSmallest(main);
  ASSERT_TRUE(WaitFor([&] { return !Same(before, ScreenRectOf(main.Window())); }, "the window to change its size"));
  main.Program().Settle();
}

}  // namespace

void RestoreAndMaximiseRedrawEveryPicture(Session& session) {
  SeedString(L"tool.exe", L"", L"C:\\tool.exe");
  MainWindowView& main = session.Start();
  ASSERT_TRUE(IsZoomed(main.Window()));
  for (const char* state : {"restored", "maximised again"}) {
    SCOPED_TRACE(state);
    ASSERT_TRUE(ToggleMaximised(main.Window()));
    ExpectEveryPictureDrawn(main);
  }
}

void StatusBarCornerResizesNothing(Session& session) {
  MainWindowView& main = session.Start();
  ASSERT_TRUE(ToggleMaximised(main.Window()));
  // The window's own frame resizes it...
  const RECT designed = ScreenRectOf(main.Window());
  const auto handled = [&] { main.Program().Settle(); };
  DragFrom(FramePoint(main.Window(), HTBOTTOMRIGHT), {designed.right - 100, designed.bottom - 50}, handled);
  ASSERT_TRUE(WaitFor([&] { return !Same(designed, ScreenRectOf(main.Window())); }, "the window to change its size"));
  main.Program().Settle();
  // ...while a drag at the status bar's corner changes nothing.
  const RECT window = ScreenRectOf(main.Window());
  const RECT strip = ScreenRectOf(main.BottomStrip());
  const RECT status = ScreenRectOf(main.StatusBar());
  DragFrom({status.right - 3, status.bottom - 3}, {status.right - 120, status.bottom - 60}, handled);
  main.Program().Settle();
  EXPECT_TRUE(Same(strip, ScreenRectOf(main.BottomStrip()))) << "the bottom strip changed size";
  EXPECT_TRUE(Same(status, ScreenRectOf(main.StatusBar()))) << "the status bar changed size";
  EXPECT_TRUE(Same(window, ScreenRectOf(main.Window())));
}

void SmallestWindowKeepsEveryControlApart(Session& session) {
  SeedString(L"tool.exe", L"", L"C:\\tool.exe");
  MainWindowView& main = session.Start();
  MakeSmallest(main);
  // The drag stops at the smallest size the window announces, and every control keeps its place.
  const RECT window = ScreenRectOf(main.Window());
  // Filled first as the system fills it before it asks the window.
  MINMAXINFO limits{};
  limits.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  SendMessageW(main.Window(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(window.right - window.left, limits.ptMinTrackSize.x);
  EXPECT_EQ(window.bottom - window.top, limits.ptMinTrackSize.y);

  const RECT client = ClientScreenRectOf(main.Window());
  const Field fields[] = {Field::Name, Field::Executable, Field::Folder};
  for (size_t i = 0; i < 3; ++i) {
    const RECT field = ScreenRectOf(main.FieldWindow(fields[i]));
    EXPECT_TRUE(Inside(field, client)) << "field " << i << " runs out of the window";
    EXPECT_GT(field.right - field.left, 22) << "field " << i << " has no room for its text";
    for (size_t j = i + 1; j < 3; ++j) {
      EXPECT_FALSE(Overlap(field, ScreenRectOf(main.FieldWindow(fields[j])))) << "fields " << i << " and " << j;
    }
  }
  ExpectEveryPictureDrawn(main);
  std::vector<RECT> pictures;
  for (Picture picture : kAllPictures) {
    if (const std::optional<POINT> centre = main.PictureCentre(picture)) {
      const RECT box{centre->x - kPictureSize / 2, centre->y - kPictureSize / 2, centre->x + kPictureSize / 2,
                     centre->y + kPictureSize / 2};
      for (const RECT& other : pictures) EXPECT_FALSE(Overlap(box, other)) << "picture " << static_cast<int>(picture);
      pictures.push_back(box);
    }
  }
}

void ColumnsFillTheListAfterReMaximising(Session& session) {
  // Enough rows for a vertical scroll bar in the small window, and none when maximised.
  for (int entry = 0; entry < 30; ++entry) SeedString(L"tool" + std::to_wstring(entry) + L".exe", L"", L"C:\\tool.exe");
  MainWindowView& main = session.Start();
  MakeSmallest(main);
  ASSERT_TRUE(ToggleMaximised(main.Window()));
  main.Program().Settle();
  HWND list = main.List();
  RECT client;
  GetClientRect(list, &client);
  const std::vector<int> widths = ColumnWidths(list);
  ASSERT_EQ(widths.size(), 3u);
  const int share = client.right / 3;
  EXPECT_EQ(widths, (std::vector<int>{share + client.right % 3, share, share}));
  EXPECT_EQ(GetWindowLongW(list, GWL_STYLE) & WS_HSCROLL, 0) << "a horizontal scroll bar is shown";
}

void TitleStripIsCompositedToItsLastRow(Session& session) {
  MainWindowView& main = session.Start();
  const RECT strip = ClientScreenRectOf(main.HeaderStrip());
  // Right of the title text and left of the controls right of it (in the gap between the
  // Computer button and its caption), the strip is its own colour down to its last rows: the
  // label composites its whole rectangle over it, with no seam.
  const int x = ScreenRectOf(main.ComputerButton()).left - 3;
  const ScreenPixels column({x, strip.top, x + 1, strip.bottom});
  const Rgb reference = column.At(0, column.Height() / 2);
  const auto sameColour = [&](int y) {
    const Rgb pixel = column.At(0, y);
    return pixel.red == reference.red && pixel.green == reference.green && pixel.blue == reference.blue;
  };
  int y = column.Height() / 2;
  while (y < column.Height() - 2 && sameColour(y)) ++y;
  EXPECT_EQ(y, column.Height() - 2) << "a seam at row " << y << " of " << column.Height();
}

void BrowseButtonsShowTheirFieldsHints(Session& session) {
  struct HintCase {
    Field field;
    bool overButton;
    const wchar_t* hint;
  };
  const wchar_t* const executableHint = L"Type, paste or browse to the executable file (full path; may start with %NAME%)";
  const HintCase cases[] = {
      {Field::Name, false, L"Enter Command Name (no spaces, no \"exe\")"},
      {Field::Executable, false, executableHint},
      {Field::Executable, true, executableHint},
      {Field::Folder, true, L"Type, paste or browse to a dependancy folder (optional; several separated by ;)"},
  };
  MainWindowView& main = session.Start();
  const auto shownTip = [&] {
    for (HWND window : session.Program().OtherWindows()) {
      if (ClassOf(window) == TOOLTIPS_CLASSW) return CurrentTipText(session.Program().Handle(), window);
    }
    return std::wstring();
  };
  for (const HintCase& hint : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(hint.hint)) + (hint.overButton ? " over the button" : ""));
    MovePointerTo(CentreOf(ScreenRectOf(main.List())));
    ASSERT_TRUE(WaitFor([&] { return shownTip().empty(); }, "no hint over the list"));
    const RECT field = ScreenRectOf(main.FieldWindow(hint.field));
    MovePointerTo(hint.overButton ? CentreOf(ScreenRectOf(main.BrowseButton(hint.field)))
                                  : POINT{field.left + 8, (field.top + field.bottom) / 2});
    EXPECT_TRUE(WaitFor([&] { return shownTip() == hint.hint; }, "the hint"));
  }
}

void LongNameQuestionStaysOnTheScreen(Session& session) {
  SeedString(std::wstring(251, L'w') + L".exe", L"", L"C:\\w.exe");
  MainWindowView& main = session.Start();
  SelectRow(main, 0);
  HWND question = AskToDelete(main);
  ASSERT_TRUE(question);
  RECT workArea;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  const RECT dialog = ScreenRectOf(question);
  EXPECT_TRUE(Inside(dialog, workArea)) << "the question spans " << dialog.left << ".." << dialog.right;
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(session.Program().WaitUntilClosed(question));
  EXPECT_TRUE(EntryExists(std::wstring(251, L'w') + L".exe"));
}

void ExitPictureEndsTheProgram(Session& session) {
  MainWindowView& main = session.Start();
  main.ClickPicture(Picture::Exit);
  ASSERT_TRUE(session.Program().WaitForExit(kDefaultWaitMs));
  EXPECT_EQ(session.Program().ExitCode(), 0u);
}

}  // namespace vantrell::e2e
