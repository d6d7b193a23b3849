// The main window as the user sizes it: what is on the screen after restore and maximise,
// a picture moved within its strip, and the smallest size the frame allows.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "controls/win32/tv_edit.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/pixel_canvas.h"
#include "win/support/registry_seed.h"

namespace vantrell {
namespace {

using test::PixelCanvas;

// The designed client area and strip heights of the main window's definition, and the list's
// share of a window at its smallest.
constexpr int kDesignedClientWidth = 1159;
constexpr int kTitleStripHeight = 73;
constexpr int kBottomStripHeight = 146;
constexpr int kSmallestListHeight = 74;

// The Create and Clear pictures are green discs.
bool IsGreen(COLORREF c) { return test::Green(c) > test::Red(c) + 40 && test::Green(c) > test::Blue(c) + 40; }

std::string Describe(const Control& c) {
  const Bounds& b = c.GetBounds();
  return c.Name() + " {" + std::to_string(b.left) + ", " + std::to_string(b.top) + ", " + std::to_string(b.width) +
         ", " + std::to_string(b.height) + "}";
}

class WindowSizingTest : public test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    test::SeedString("tool.exe", "", "C:\\Tools\\tool.exe");
    Open();
  }

  WinControl& Strip(const char* name) { return Form().Get<WinControl>(name); }

  void ShowAs(int command) {
    ShowWindow(Window(), command);
    Settle();
  }

  // Restored, then sized far below its minimum, as a drag of the frame would.
  void ShrinkToTheSmallest() {
    ShowAs(SW_RESTORE);
    SetWindowPos(Window(), nullptr, 0, 0, 112, 27, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    Settle();
  }

  // Paints everything that is waiting, as the message loop would.
  void Settle() {
    test::PumpMessages();
    RedrawWindow(Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }

  // What `control`'s window shows now.
  static std::unique_ptr<PixelCanvas> Capture(WinControl& control) {
    auto canvas = std::make_unique<PixelCanvas>(control.Width(), control.Height(), RGB(255, 0, 255));
    canvas->CopyFromWindow(control.Handle());
    return canvas;
  }

  static int GreenPixels(const PixelCanvas& canvas, const Bounds& b) {
    return canvas.Count({b.left, b.top, b.Right(), b.Bottom()}, IsGreen);
  }
};

TEST_F(WindowSizingTest, MaximisedFromTheSmallestWindowEveryStripIsPaintedAtItsNewSize) {
  ShrinkToTheSmallest();
  const int smallTitleWidth = Strip("pnl1").Width();
  const int smallButtonsWidth = Strip("pnl4").Width();
  const int smallStatusWidth = Strip("stsbr1").Width();
  ShowAs(SW_MAXIMIZE);
  ASSERT_TRUE(IsZoomed(Window()));
  ASSERT_GT(Strip("pnl4").Width(), smallButtonsWidth + 40) << "the screen is too narrow to see the change";

  // The Create picture is drawn where its anchor put it.
  Control& image2 = Form().Get<Control>("image2");
  auto buttons = Capture(Strip("pnl4"));
  EXPECT_GT(GreenPixels(*buttons, image2.GetBounds()), 400);

  // Where each strip's right bevel stood in the small window, the strip now looks as it does
  // a few pixels to the left: no stale line is left behind.
  struct StripCase {
    const char* name;
    int oldRight;
    int top, bottom;  // rows clear of pictures and text at that column
  };
  for (const StripCase& strip : {StripCase{"pnl1", smallTitleWidth, 2, kTitleStripHeight - 2},
                                 StripCase{"pnl4", smallButtonsWidth, 2, Strip("pnl4").Height() - 2}}) {
    auto canvas = Capture(Strip(strip.name));
    int stale = 0;
    for (int x = strip.oldRight - 2; x < strip.oldRight; ++x) {
      for (int y = strip.top; y < strip.bottom; ++y) stale += canvas->Pixel(x, y) != canvas->Pixel(x - 6, y);
    }
    EXPECT_EQ(stale, 0) << strip.name << " at x " << strip.oldRight - 1;
  }

  // The status bar draws no size grip: its right-hand corner, at the old width and at the
  // new one, is the bar's plain background inside the text part's 2-pixel frame.
  WinControl& status = Strip("stsbr1");
  EXPECT_EQ(GetWindowLongA(status.Handle(), GWL_STYLE) & SBARS_SIZEGRIP, 0);
  auto bar = Capture(status);
  const COLORREF background = bar->Pixel(status.Width() / 2, status.Height() / 2);
  for (int right : {smallStatusWidth, status.Width()}) {
    EXPECT_EQ(bar->Count({right - 16, 2, right - 3, status.Height() - 1}, [&](COLORREF c) { return c != background; }), 0)
        << "corner at " << right;
  }
}

TEST_F(WindowSizingTest, APictureMovedWithinItsStripIsDrawnAtItsNewPlaceOnly) {
  Control& image2 = Form().Get<Control>("image2");
  const Bounds old = image2.GetBounds();
  image2.SetLeft(old.left + 150);
  Settle();
  auto buttons = Capture(Strip("pnl4"));
  EXPECT_GT(GreenPixels(*buttons, image2.GetBounds()), 400);
  EXPECT_EQ(GreenPixels(*buttons, {old.left, old.top, 150, old.height}), 0);
}

TEST_F(WindowSizingTest, TheFrameStopsAtASizeWhereEveryControlKeepsItsPlace) {
  // The designed width, or wider where the folder field's caption, which keeps its measured
  // width, would pass the strip's right edge.
  const TvEditLabel* folderCaption = Form().Get<TvEdit>("edt3").BoundLabel().CaptionLabel();
  ASSERT_NE(folderCaption, nullptr);
  const int smallestWidth = std::max(kDesignedClientWidth, folderCaption->GetBounds().Right());
  RECT smallest{0, 0, smallestWidth, kTitleStripHeight + kSmallestListHeight + kBottomStripHeight};
  AdjustWindowRectEx(&smallest, GetWindowLongA(Window(), GWL_STYLE), FALSE, GetWindowLongA(Window(), GWL_EXSTYLE));
  MINMAXINFO limits{};
  SendMessageA(Window(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(limits.ptMinTrackSize.x, smallest.right - smallest.left);
  EXPECT_EQ(limits.ptMinTrackSize.y, smallest.bottom - smallest.top);

  // Sized far below it, the window stops there.
  ShrinkToTheSmallest();
  RECT client;
  GetClientRect(Window(), &client);
  EXPECT_EQ(client.right, smallestWidth);
  EXPECT_EQ(client.bottom, kTitleStripHeight + kSmallestListHeight + kBottomStripHeight);

  // Every control lies inside its parent and clear of its siblings. The title label fills its
  // strip by design, with the pictures standing on it.
  std::vector<WinControl*> parents{&Form()};
  for (std::size_t i = 0; i < parents.size(); ++i) {
    WinControl& parent = *parents[i];
    const Bounds area = parent.ClientBounds();
    std::vector<Control*> placed;
    for (Control* child : parent.Children()) {
      if (!child->Visible() || child->Name() == "lbl1") continue;
      placed.push_back(child);
      if (auto* windowed = dynamic_cast<WinControl*>(child)) parents.push_back(windowed);
      const Bounds& b = child->GetBounds();
      EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.Right() <= area.width && b.Bottom() <= area.height && b.width > 0 &&
                  b.height > 0)
          << Describe(*child) << " in " << parent.Name() << " of " << area.width << " x " << area.height;
    }
    for (std::size_t a = 0; a < placed.size(); ++a) {
      for (std::size_t b = a + 1; b < placed.size(); ++b) {
        EXPECT_FALSE(test::Overlap(placed[a]->GetBounds(), placed[b]->GetBounds()))
            << Describe(*placed[a]) << " and " << Describe(*placed[b]);
      }
    }
  }
  EXPECT_EQ(Strip("pnl3").Height(), kSmallestListHeight);
}

}  // namespace
}  // namespace vantrell
