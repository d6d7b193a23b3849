// The kit's designed distances at the common scales: a caption's gap and indent, and the
// effect label's shadow distance, reach and blur passes.
#include <gtest/gtest.h>

#include "controls/bound_label_layout.h"
#include "controls/effect_label_scaling.h"

namespace vantrell {
namespace {

struct CaptionCase {
  int dpi;
  TvCaptionLayout layout;
  int indent;
  Bounds expected;
};

TEST(KitScaling, CaptionGapsAndIndentsScale) {
  // A field 32 high at 144 dpi and a caption measured 60 by 20 in the scaled font.
  const Bounds field{300, 100, 200, 32};
  const CaptionCase kCases[] = {
      {96, cpLeft, 0, {236, 105, 60, 20}},    // 300 - 60 - 4; 100 + 6 - 1
      {144, cpLeft, 0, {234, 104, 60, 20}},   // the gap of 4 is 6, the lift of 1 is 2 (1.5)
      {192, cpLeft, 5, {222, 104, 60, 20}},   // 300 - 60 - 8 - 10
      {120, cpTopLeft, 5, {300, 74, 60, 20}}, // 100 - 20 - 6 (6.25)
      {144, cpTopLeft, -4, {300, 86, 60, 20}},
      {192, cpTopRight, 0, {440, 80, 60, 20}},  // right-aligned, flush on the field at every scale
  };
  for (const CaptionCase& c : kCases) {
    EXPECT_EQ(PlaceCaption(field, 60, 20, c.layout, c.indent, 0, c.dpi).bounds, c.expected) << c.dpi;
  }
  // MaxWidth is designed too: 50 is 75 at 144.
  EXPECT_EQ(PlaceCaption(field, 60, 20, cpTopLeft, 0, 50, 144).bounds.width, 75);
}

TEST(KitScaling, TheShadowsReachScalesAsALengthItsPassesAsASquare) {
  const struct {
    int dpi;
    int distance, reach, passes;
  } kCases[] = {{96, 1, 4, 4}, {120, 1, 5, 6}, {144, 2, 6, 9}, {192, 2, 8, 16}};
  const ShadowSettings designed;  // distance 1, blur 4
  for (const auto& c : kCases) {
    const ShadowSettings scaled = ShadowAtDpi(designed, c.dpi);
    EXPECT_EQ(scaled.distance, c.distance) << c.dpi;
    EXPECT_EQ(scaled.blurCount, c.reach) << c.dpi;
    EXPECT_EQ(scaled.color, designed.color) << c.dpi;
    EXPECT_EQ(BlurPassesAtDpi(designed.blurCount, c.dpi), c.passes) << c.dpi;
  }
  EXPECT_EQ(BlurPassesAtDpi(0, 192), 0);  // no blur stays none
}

}  // namespace
}  // namespace vantrell
