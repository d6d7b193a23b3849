// WM_DPICHANGED: the window is laid out again from its designed numbers at the new scale and
// takes the suggested rectangle; going back gives exactly the layout it had, so no rounding of
// rounded values builds up.
#include <windows.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/win32/about_box.h"
#include "win/app/scaling_fixture.h"
#include "win/support/main_window_fixture.h"

namespace vantrell {
namespace {

constexpr const char* kControls[] = {"pnl1", "lbl1", "image6", "image7", "lbl6", "lbl7", "pnl3", "lv1",
                                     "pnl2", "edt1", "edt2", "edt3", "stsbr1", "pnl4", "image3", "lbl3",
                                     "image4", "lbl4", "image5", "lbl5", "image2", "lbl2"};

// Another scale than the session's, so the message changes something.
int OtherDpi() { return test::SessionDpi() == 144 ? 192 : 144; }

RECT WindowRect(Form& form) {
  RECT rect;
  GetWindowRect(form.Handle(), &rect);
  return rect;
}

class DpiChangeTest : public test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    Open();
  }

  std::map<std::string, Bounds> Layout() {
    std::map<std::string, Bounds> layout;
    for (const char* name : kControls) layout[name] = form_->Get<Control>(name).GetBounds();
    return layout;
  }
};

TEST_F(DpiChangeTest, TheMainWindowIsLaidOutAgainAtTheNewScale) {
  const int dpi = OtherDpi();
  test::SendDpiChanged(form_->Handle(), dpi, WindowRect(*form_));
  EXPECT_EQ(form_->ScreenDpi(), dpi);
  EXPECT_EQ(form_->lv1().Dpi(), dpi);
  const Control& edt1 = form_->Get<Control>("edt1");
  EXPECT_EQ(edt1.GetBounds(), ScaleBounds({17, 15, 169, 21}, dpi));
  EXPECT_EQ(form_->Get<Control>("pnl1").Height(), ScaleToDpi(73, dpi));
  EXPECT_EQ(form_->Get<Control>("edt2").Left(), edt1.Width() + ScaleToDpi(20, dpi));
  EXPECT_EQ(test::FontHeight(form_->Get<Control>("lbl1").GetFont().Handle()), ScaleToDpi(-40, dpi));
  EXPECT_EQ(test::FontHeight(form_->lv1().GetFont().Handle()), ScaleToDpi(-11, dpi));
  // The anchors act at the window's size: edt3 still ends where it ended, a scaled margin from
  // the strip's right edge, and Create stays inside its strip.
  const Control& strip = form_->Get<Control>("pnl2");
  const Control& edt3 = form_->Get<Control>("edt3");
  EXPECT_LT(edt3.GetBounds().Right(), strip.Width());
  EXPECT_GT(edt3.Width(), 0);
  const Control& create = form_->Get<Control>("image2");
  EXPECT_TRUE(test::InsideClient(create.GetBounds(), form_->Get<Control>("pnl4").Width(),
                                 form_->Get<Control>("pnl4").Height()));
}

TEST_F(DpiChangeTest, GoingBackGivesTheLayoutItHad) {
  const std::map<std::string, Bounds> before = Layout();
  const RECT place = WindowRect(*form_);
  test::SendDpiChanged(form_->Handle(), OtherDpi(), place);
  test::SendDpiChanged(form_->Handle(), 120, place);
  test::SendDpiChanged(form_->Handle(), test::SessionDpi(), place);
  const std::map<std::string, Bounds> after = Layout();
  for (const char* name : kControls) EXPECT_EQ(after.at(name), before.at(name)) << name;
  EXPECT_EQ(test::FontHeight(form_->GetFont().Handle()), test::Scaled(-11));
}

class DialogDpiChangeTest : public test::MainWindowFixture {};

TEST_F(DialogDpiChangeTest, TakesTheSuggestedRectangle) {
  TAboutBox& about = AboutBox();
  const int dpi = OtherDpi();
  const RECT suggested{40, 30, 40 + ScaleToDpi(310, dpi), 30 + ScaleToDpi(300, dpi)};
  test::SendDpiChanged(about.Handle(), dpi, suggested);
  EXPECT_EQ(WindowRect(about).left, suggested.left);
  EXPECT_EQ(WindowRect(about).top, suggested.top);
  EXPECT_EQ(WindowRect(about).right, suggested.right);
  EXPECT_EQ(about.Get<Control>("BitBtn1").GetBounds(), ScaleBounds({117, 232, 75, 33}, dpi));
}

}  // namespace
}  // namespace vantrell
