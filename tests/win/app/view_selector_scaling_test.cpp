// The view selector and its caption are made in code, not by the window definition: at every
// scale, and after the window moved to a screen of another scale and back, they stand in the
// title strip at their scaled designed place, clear of the Exit and About pictures.
#include <windows.h>
#include <gtest/gtest.h>

#include "win/app/scaling_fixture.h"
#include "win/support/main_window_fixture.h"

namespace vantrell {
namespace {

class ViewSelectorScalingTest : public test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    Open();
  }

  void ExpectInTheStripAt(int dpi) {
    const Control& strip = form_->Get<Control>("pnl1");
    const Bounds selector = form_->Get<Control>("btnView").GetBounds();
    const Bounds caption = form_->Get<Control>("lblView").GetBounds();
    EXPECT_EQ(selector.top, ScaleToDpi(24, dpi));
    EXPECT_EQ(selector.width, ScaleToDpi(200, dpi));
    EXPECT_EQ(selector.height, ScaleToDpi(21, dpi));
    // Designed numbers taken back from a scaled strip may be a pixel off.
    EXPECT_NEAR(strip.Width() - selector.Right(), ScaleToDpi(16, dpi), 1);
    EXPECT_TRUE(test::InsideClient(selector, strip.Width(), strip.Height()));
    EXPECT_TRUE(test::InsideClient(caption, strip.Width(), strip.Height()));
    EXPECT_LE(caption.Right(), selector.left);
    for (const char* designed : {"image6", "image7", "lbl6", "lbl7"}) {
      const Bounds other = form_->Get<Control>(designed).GetBounds();
      EXPECT_FALSE(test::Overlap(selector, other)) << designed;
      EXPECT_FALSE(test::Overlap(caption, other)) << designed;
    }
  }

  void SendDpiChanged(int dpi) {
    RECT place;
    GetWindowRect(form_->Handle(), &place);
    SendMessageA(form_->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&place));
    test::PumpMessages();
  }
};

TEST_F(ViewSelectorScalingTest, StandsInTheTitleStripAtTheScreensScale) { ExpectInTheStripAt(test::SessionDpi()); }

TEST_F(ViewSelectorScalingTest, FollowsAMoveToAnotherScaleAndBack) {
  const Bounds before = form_->Get<Control>("btnView").GetBounds();
  const int other = test::SessionDpi() == 144 ? 192 : 144;
  SendDpiChanged(other);
  ExpectInTheStripAt(other);
  SendDpiChanged(test::SessionDpi());
  ExpectInTheStripAt(test::SessionDpi());
  EXPECT_EQ(form_->Get<Control>("btnView").GetBounds(), before);
}

}  // namespace
}  // namespace vantrell
