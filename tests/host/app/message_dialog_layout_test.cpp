#include "app/message_dialog_layout.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(MessageDialogLayout, AverageCharWidthIsRounded) {
  EXPECT_EQ(kAverageCharSample.size(), 52u);
  EXPECT_EQ(AverageCharWidth(330), 6);  // Tahoma -11
  EXPECT_EQ(AverageCharWidth(337), 6);
  EXPECT_EQ(AverageCharWidth(338), 7);  // 6.5
  EXPECT_EQ(MessageTextWrapWidth(1921), 960);
}

TEST(MessageDialogLayout, MetricsFromTahomaLikeFont) {
  const int x = AverageCharWidth(330);
  EXPECT_EQ(MessageDialogMetricsFor(x, 13, {15, 37}),
            (MessageDialogMetrics{12, 13, 15, 16, 75, 23, 6}));
  // A caption wider than 50 dialog units widens every button.
  EXPECT_EQ(MessageDialogMetricsFor(x, 13, {15, 80}).buttonWidth, 88);
}

TEST(MessageDialogLayout, PlacesIconTextAndButtons) {
  const MessageDialogMetrics metrics = MessageDialogMetricsFor(6, 13, {15, 37});
  struct Case {
    const char* name;
    int textWidth, textHeight, buttonCount;
    bool hasIcon;
    MessageDialogLayout expected;
  };
  const Case cases[] = {
      {"one button, text wider than the group, short text counts as 32 high",
       200, 13, 1, true,
       {Bounds{12, 13, 32, 32}, {59, 13, 200, 13}, {{98, 61, 75, 23}}, 271, 97}},
      {"two buttons centred as a group", 200, 13, 2, true,
       {Bounds{12, 13, 32, 32}, {59, 13, 200, 13}, {{57, 61, 75, 23}, {138, 61, 75, 23}}, 271,
        97}},
      {"button group wider than the text", 20, 13, 2, true,
       {Bounds{12, 13, 32, 32}, {59, 13, 20, 13}, {{12, 61, 75, 23}, {93, 61, 75, 23}}, 180,
        97}},
      {"no icon, tall text", 300, 52, 1, false,
       {std::nullopt, {12, 13, 300, 52}, {{124, 81, 75, 23}}, 324, 117}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LayoutMessageDialog(metrics, c.textWidth, c.textHeight, c.buttonCount, c.hasIcon),
              c.expected);
  }
}

}  // namespace
}  // namespace vantrell
