// The image control's destination rectangle.
#include <gtest/gtest.h>

#include "ui/image_destination.h"

namespace vantrell {
namespace {

struct DestinationCase {
  const char* name;
  int w, h, cw, ch;
  ImageFit fit;
  int left, top, right, bottom;
};

class Destination : public testing::TestWithParam<DestinationCase> {};

TEST_P(Destination, ScalesAndCentresAsTheControlSays) {
  const DestinationCase& c = GetParam();
  const Bounds d = ImageDestination(c.w, c.h, c.cw, c.ch, c.fit);
  EXPECT_EQ(d.left, c.left);
  EXPECT_EQ(d.top, c.top);
  EXPECT_EQ(d.Right(), c.right);
  EXPECT_EQ(d.Bottom(), c.bottom);
}

constexpr ImageFit kStretchProportional{true, true, false};
constexpr ImageFit kAllThree{true, true, true};
constexpr ImageFit kProportionalOnly{false, true, false};
constexpr ImageFit kStretchOnly{true, false, false};
constexpr ImageFit kNone{};

INSTANTIATE_TEST_SUITE_P(
    Image, Destination,
    testing::Values(DestinationCase{"wide_picture", 100, 50, 48, 48, kStretchProportional, 0, 0, 48, 24},
                    DestinationCase{"wide_picture_centred", 100, 50, 48, 48, kAllThree, 0, 12, 48, 36},
                    DestinationCase{"tall_picture", 50, 100, 48, 48, kStretchProportional, 0, 0, 24, 48},
                    DestinationCase{"tall_picture_centred", 50, 100, 48, 48, kAllThree, 12, 0, 36, 48},
                    DestinationCase{"main_window_buttons", 48, 48, 48, 48, kStretchProportional, 0, 0, 48, 48},
                    DestinationCase{"small_picture_stretched_up", 24, 12, 48, 48, kStretchProportional, 0, 0, 48, 24},
                    DestinationCase{"proportional_small_keeps_size", 24, 12, 48, 48, kProportionalOnly, 0, 0, 24, 12},
                    DestinationCase{"proportional_large_scaled_down", 96, 60, 48, 48, kProportionalOnly, 0, 0, 48, 30},
                    DestinationCase{"wide_limited_by_height", 100, 90, 48, 20, kStretchProportional, 0, 0, 22, 20},
                    DestinationCase{"tall_limited_by_width", 90, 100, 20, 48, kStretchProportional, 0, 0, 20, 22},
                    DestinationCase{"stretch_ignores_shape", 100, 50, 48, 48, kStretchOnly, 0, 0, 48, 48},
                    DestinationCase{"own_size_centred", 20, 10, 48, 48, {false, false, true}, 14, 19, 34, 29},
                    DestinationCase{"own_size_larger_than_control", 100, 50, 48, 48, kNone, 0, 0, 100, 50},
                    DestinationCase{"no_picture_stretched", 0, 0, 48, 48, kStretchProportional, 0, 0, 48, 48},
                    DestinationCase{"no_picture", 0, 0, 48, 48, kNone, 0, 0, 0, 0},
                    DestinationCase{"odd_space_centred_truncates", 48, 47, 48, 48, {false, false, true}, 0, 0, 48, 47}),
    [](const testing::TestParamInfo<DestinationCase>& param) { return std::string(param.param.name); });

TEST(Image, CoversClientOnlyWhenTheWholeControlIsDrawn) {
  EXPECT_TRUE(CoversClient({0, 0, 48, 48}, 48, 48));
  EXPECT_FALSE(CoversClient({0, 12, 48, 24}, 48, 48));
  EXPECT_FALSE(CoversClient({0, 0, 0, 0}, 48, 48));
  EXPECT_TRUE(CoversClient({0, 0, 100, 50}, 48, 48));
}

}  // namespace
}  // namespace vantrell
