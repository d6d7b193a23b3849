// Designed numbers at the common scales (100, 125, 150 and 200 %): MulDiv rounding, half away
// from zero, each edge of a bounds on its own, and column limits that grow with the scale.
#include <gtest/gtest.h>

#include "ui/column_sizing.h"
#include "ui/dpi_scaling.h"

namespace vantrell {
namespace {

struct ScaleCase {
  int design;
  int dpi;
  int scaled;
};

TEST(DpiScaling, DesignedNumbersScaleWithMulDivRounding) {
  const ScaleCase kCases[] = {
      {21, 96, 21},   {21, 120, 26},  {21, 144, 32},  {21, 192, 42},   // 26.25, 31.5 rounds up
      {73, 120, 91},  {73, 144, 110}, {1, 144, 2},    {1, 120, 1},     // 91.25, 109.5, 1.5, 1.25
      {-11, 144, -17}, {-11, 120, -14}, {-40, 144, -60}, {0, 192, 0},  // negative halves go down
      {1159, 144, 1739}, {1159, 192, 2318},
  };
  for (const ScaleCase& c : kCases) EXPECT_EQ(ScaleToDpi(c.design, c.dpi), c.scaled) << c.design << " at " << c.dpi;
}

TEST(DpiScaling, BoundsScaleEachNumberOnItsOwn) {
  // The field keeps its scaled height wherever it stands (edges scaled would give 31 at 144).
  EXPECT_EQ(ScaleBounds({17, 15, 169, 21}, 144), (Bounds{26, 23, 254, 32}));
  EXPECT_EQ(ScaleBounds({17, 15, 169, 21}, 120), (Bounds{21, 19, 211, 26}));
  EXPECT_EQ(ScaleBounds({17, 15, 169, 21}, 192), (Bounds{34, 30, 338, 42}));
  EXPECT_EQ(ScaleBounds({17, 15, 169, 21}, 96), (Bounds{17, 15, 169, 21}));
}

TEST(DpiScaling, ColumnMinimumsScaleAndFixedWidthsStay) {
  struct Case {
    int dpi;
    int clientWidth;
    std::vector<int> widths;
  };
  const std::vector<ColumnSpec> designed{{true, 0, 50, 0}, {true, 0, 50, 0}, {false, 40, 0, 0}};
  const Case kCases[] = {
      {96, 1000, {480, 480, 40}},  {120, 100, {63, 63, 40}},  // 50 becomes 62.5: 63
      {144, 100, {75, 75, 40}},    {192, 100, {100, 100, 40}},
      {144, 1000, {480, 480, 40}},  // wide enough: the minimum does not act
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(SizeColumns(c.clientWidth, ColumnLimitsAtDpi(designed, c.dpi)), c.widths) << c.dpi;
  }
  const std::vector<ColumnSpec> withMaximum{{true, 0, 0, 100}, {true, 0, 0, 0}};
  EXPECT_EQ(SizeColumns(600, ColumnLimitsAtDpi(withMaximum, 192)), (std::vector<int>{200, 400}));
}

}  // namespace
}  // namespace vantrell
