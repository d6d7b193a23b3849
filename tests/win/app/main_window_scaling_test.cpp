// The main window at the session's scale: every designed bound and font height scaled, the
// creation arithmetic done with scaled distances, captions on their fields, the columns
// splitting the list, nothing clipped or overlapping, the title's shadow in proportion.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include "controls/win32/combo_edit.h"
#include "controls/win32/effect_label.h"
#include "controls/win32/tv_edit.h"
#include "graphics/win32/gdi.h"
#include "win/app/scaling_fixture.h"
#include "win/support/main_window_fixture.h"
#include "win/support/pixel_canvas.h"

namespace vantrell {
namespace {

using test::Scaled;

class MainWindowScalingTest : public test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    Open();
  }

  Control& Named(const char* name) { return form_->Get<Control>(name); }
};

TEST_F(MainWindowScalingTest, TheWindowTakesTheScaleOfItsScreen) {
  const int screenDpi = GetDeviceCaps(WindowDc(nullptr).Get(), LOGPIXELSY);
  // Else the session did not set the scale and every other check here proves nothing.
  ASSERT_EQ(screenDpi, test::SessionDpi());
  EXPECT_EQ(form_->ScreenDpi(), test::SessionDpi());
  EXPECT_EQ(form_->lv1().Dpi(), test::SessionDpi());
}

struct DesignedSize {
  const char* name;
  int width;  // 0: not fixed by the design (aligned or placed at creation)
  int height;
};

TEST_F(MainWindowScalingTest, DesignedSizesScale) {
  const DesignedSize kCases[] = {
      {"pnl1", 0, 73},   {"pnl4", 0, 80},     {"stsbr1", 0, 19},   {"edt1", 169, 21}, {"edt2", 0, 21},
      {"edt3", 0, 21},   {"image6", 48, 48},  {"image7", 48, 48},  {"image3", 48, 48}, {"image4", 48, 48},
      {"image5", 48, 48}, {"image2", 48, 48},
  };
  for (const DesignedSize& c : kCases) {
    const Bounds bounds = Named(c.name).GetBounds();
    if (c.width) {
      EXPECT_EQ(bounds.width, Scaled(c.width)) << c.name;
    }
    EXPECT_EQ(bounds.height, Scaled(c.height)) << c.name;
  }
  // Where nothing moves them, the designed places scale too.
  EXPECT_EQ(Named("edt1").GetBounds(), Scaled(Bounds{17, 15, 169, 21}));
  EXPECT_EQ(Named("image3").GetBounds(), Scaled(Bounds{16, 10, 48, 48}));
  EXPECT_EQ(Named("lbl6").Left(), Scaled(34));
  // The browse buttons: the folder glyph drawn for the scale and the designed margin.
  for (const char* field : {"edt2", "edt3"}) {
    form_->Get<TvCustomComboEdit>(field).Handle();  // the glyph is chosen once the field has its window
    EXPECT_EQ(form_->Get<TvCustomComboEdit>(field).Button().Width(), Scaled(22)) << field;
  }
}

TEST_F(MainWindowScalingTest, FontsAreMadeAtTheScreensScale) {
  EXPECT_EQ(test::FontHeight(form_->GetFont().Handle()), Scaled(-11));
  EXPECT_EQ(test::FontHeight(form_->lv1().GetFont().Handle()), Scaled(-11));
  EXPECT_EQ(test::FontHeight(Named("lbl1").GetFont().Handle()), Scaled(-40));
  const TvEditLabel* caption = form_->Get<TvEdit>("edt3").BoundLabel().CaptionLabel();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(test::FontHeight(caption->GetFont().Handle()), Scaled(-11));
  // The window definition keeps what it designed.
  EXPECT_EQ(form_->GetFont().Attributes().height, -11);
}

TEST_F(MainWindowScalingTest, TheCreationArithmeticUsesScaledDistances) {
  const Bounds edt1 = Named("edt1").GetBounds();
  const Bounds edt2 = Named("edt2").GetBounds();
  const Bounds edt3 = Named("edt3").GetBounds();
  EXPECT_EQ(edt2.left, edt1.width + Scaled(20));
  // edt2 keeps the width worked out before the window was maximised: it ends 5 designed
  // pixels before where edt3 then began, and edt3 only stretched to the right since.
  EXPECT_LE(edt2.Right() + Scaled(5), edt3.left);
  EXPECT_GE(edt3.width, Scaled(180));
}

TEST_F(MainWindowScalingTest, CaptionsStandOnTheirFieldsAndInsideTheStrip) {
  const Control& strip = Named("pnl2");
  for (const char* name : {"edt1", "edt2", "edt3"}) {
    TvEdit& field = form_->Get<TvEdit>(name);
    const TvEditLabel* caption = field.BoundLabel().CaptionLabel();
    ASSERT_NE(caption, nullptr) << name;
    EXPECT_EQ(caption->Left(), field.Left()) << name;
    EXPECT_EQ(caption->GetBounds().Bottom(), field.Top()) << name;
    // The caption is as tall as its text at this scale: a 1.5x font in a 1.5x strip.
    EXPECT_GE(caption->Height(), -Scaled(-11)) << name;
    EXPECT_GE(caption->Top(), 0) << name;
    EXPECT_TRUE(test::InsideClient(field.GetBounds(), strip.Width(), strip.Height())) << name;
  }
  EXPECT_FALSE(test::Overlap(Named("edt1").GetBounds(), Named("edt2").GetBounds()));
  EXPECT_FALSE(test::Overlap(Named("edt2").GetBounds(), Named("edt3").GetBounds()));
}

TEST_F(MainWindowScalingTest, PicturesAndTheirCaptionsDoNotOverlapAndStayInTheirStrips) {
  struct Button {
    const char* picture;
    const char* caption;
    const char* strip;
  };
  const Button kButtons[] = {{"image6", "lbl6", "pnl1"}, {"image7", "lbl7", "pnl1"}, {"image3", "lbl3", "pnl4"},
                             {"image4", "lbl4", "pnl4"}, {"image5", "lbl5", "pnl4"}, {"image2", "lbl2", "pnl4"}};
  for (const Button& b : kButtons) {
    const Bounds picture = Named(b.picture).GetBounds();
    const Bounds caption = Named(b.caption).GetBounds();
    const Control& strip = Named(b.strip);
    EXPECT_FALSE(test::Overlap(picture, caption)) << b.picture;
    EXPECT_TRUE(test::InsideClient(picture, strip.Width(), strip.Height())) << b.picture;
    EXPECT_TRUE(test::InsideClient(caption, strip.Width(), strip.Height())) << b.caption;
  }
}

TEST_F(MainWindowScalingTest, TheColumnsSplitTheListWidth) {
  HWND list = form_->lv1().Handle();
  RECT client;
  GetClientRect(list, &client);
  int sum = 0;
  int narrowest = client.right;
  for (int column = 0; column < 3; ++column) {
    const int width = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, column, 0));
    sum += width;
    narrowest = std::min(narrowest, width);
  }
  EXPECT_EQ(sum, client.right);
  EXPECT_GE(narrowest, Scaled(50));
  EXPECT_GE(narrowest, client.right / 3);
}

TEST_F(MainWindowScalingTest, TheBrowseButtonsStayInsideTheirFields) {
  for (const char* name : {"edt2", "edt3"}) {
    auto& field = form_->Get<WinControl>(name);
    ASSERT_FALSE(field.Children().empty()) << name;
    const Control& button = *field.Children().front();
    const Bounds client = field.ClientBounds();
    EXPECT_TRUE(test::InsideClient(button.GetBounds(), client.width, client.height)) << name;
    EXPECT_EQ(button.Height(), client.height) << name;
    EXPECT_GE(button.Width(), Scaled(20)) << name;
  }
}

// Pixels the shadow darkened for each pixel of white text: the same at every scale when the
// shadow's distance and blur grow with the text.
double ShadowPerTextPixel(TvLabelFX& label) {
  const COLORREF background = RGB(160, 180, 200);
  test::PixelCanvas canvas(label.Width(), label.Height(), background);
  label.Paint(canvas.Dc());
  const RECT all{0, 0, canvas.Width(), canvas.Height()};
  const int text = canvas.Count(all, [](COLORREF c) { return GetRValue(c) > 250 && GetGValue(c) > 250; });
  const int shadow = canvas.Count(all, [](COLORREF c) { return GetBValue(c) < 150; });
  return text > 0 ? double(shadow) / text : 0;
}

TEST_F(MainWindowScalingTest, TheTitlesShadowGrowsWithTheTitle) {
  auto& title = form_->Get<TvLabelFX>("lbl1");
  // The title as designed, on no form: at 96 dpi.
  TvLabelFX designed(nullptr);
  designed.SetFont(title.GetFont().Attributes());
  designed.SetCaption(title.Caption());
  designed.SetAutoSize(true);
  ASSERT_EQ(designed.Dpi(), kDesignDpi);
  const double atDesign = ShadowPerTextPixel(designed);
  ASSERT_GT(atDesign, 0);
  // The form's title measures 8 designed pixels more than its text, its shadow's room.
  const Bounds measured = title.MeasuredSize();
  RECT text{0, 0, 0, 0};
  {
    const WindowDc screen(nullptr);
    const SelectedObject font(screen.Get(), title.GetFont().Handle());
    DrawTextA(screen.Get(), title.Caption().c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE);
  }
  EXPECT_EQ(measured.height - text.bottom, Scaled(8));
  const double atScale = ShadowPerTextPixel(title);
  EXPECT_GT(atScale, atDesign * 0.8);
  EXPECT_LT(atScale, atDesign * 1.25);
}

}  // namespace
}  // namespace vantrell
