// The About box and a message dialog at the session's scale: the About box by its scaled
// definition, the message dialog by its font's measurements at that scale and a scaled icon.
#include <windows.h>
#include <gtest/gtest.h>

#include "app/win32/about_box.h"
#include "app/win32/message_dialog.h"
#include "win/app/scaling_fixture.h"
#include "win/support/main_window_fixture.h"
#include "win/support/window_fixture.h"

namespace vantrell {
namespace {

using test::Scaled;

class AboutBoxScalingTest : public test::MainWindowFixture {};

TEST_F(AboutBoxScalingTest, TheDefinitionScales) {
  TAboutBox& about = AboutBox();
  EXPECT_EQ(about.ScreenDpi(), test::SessionDpi());
  EXPECT_EQ(about.ClientWidth(), Scaled(298));
  EXPECT_EQ(about.ClientHeight(), Scaled(274));
  struct Case {
    const char* name;
    Bounds designed;
  };
  const Case kCases[] = {{"Panel1", {9, 8, 281, 218}},  {"LabelFX1", {3, 13, 273, 32}}, {"Copyright", {3, 45, 273, 13}},
                         {"Label1", {3, 62, 273, 13}},  {"Comments", {3, 81, 273, 13}}, {"Image1", {71, 104, 145, 105}},
                         {"BitBtn1", {117, 232, 75, 33}}};
  for (const Case& c : kCases) EXPECT_EQ(about.Get<Control>(c.name).GetBounds(), Scaled(c.designed)) << c.name;
  EXPECT_EQ(test::FontHeight(about.Get<Control>("LabelFX1").GetFont().Handle()), Scaled(-19));
  EXPECT_EQ(test::FontHeight(about.Get<Control>("Label1").GetFont().Handle()), Scaled(-11));
}

// The system's message font as the system gives it at its own scale.
int SystemMessageFontHeight() {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return metrics.lfMessageFont.lfHeight;
}

using MessageDialogScaling = test::WindowFixture;

TEST_F(MessageDialogScaling, IsLaidOutFromItsFontAtTheScreensScale) {
  MessageDialog dialog("Please enter a command name before you create an entry.", MessageDialogType::Information,
                       {true, true});
  EXPECT_EQ(dialog.ScreenDpi(), test::SessionDpi());
  // The system's font, to the pixel the scale's rounding allows.
  EXPECT_NEAR(test::FontHeight(dialog.GetFont().Handle()), SystemMessageFontHeight(), 1);
  const MessageDialogLayout& layout = dialog.Layout();
  ASSERT_TRUE(layout.icon.has_value());
  EXPECT_EQ(layout.icon->width, Scaled(kMessageIconSize));
  EXPECT_EQ(layout.icon->height, Scaled(kMessageIconSize));
  ASSERT_EQ(layout.buttons.size(), 2u);
  EXPECT_FALSE(test::Overlap(*layout.icon, layout.text));
  for (const Bounds& button : layout.buttons) {
    EXPECT_FALSE(test::Overlap(button, layout.text));
    EXPECT_FALSE(test::Overlap(button, *layout.icon));
    EXPECT_TRUE(test::InsideClient(button, layout.clientWidth, layout.clientHeight));
    // Button heights follow the font: 14 dialog units of an eighth of its character height.
    EXPECT_GE(button.height, -test::FontHeight(dialog.GetFont().Handle()));
  }
  EXPECT_FALSE(test::Overlap(layout.buttons[0], layout.buttons[1]));
  EXPECT_TRUE(test::InsideClient(layout.text, layout.clientWidth, layout.clientHeight));
}

}  // namespace
}  // namespace vantrell
