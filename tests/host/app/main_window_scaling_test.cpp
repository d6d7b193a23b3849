// The main window's creation arithmetic and least height at the common scales: the distances
// it adds are designed at 96 dpi and scale; the widths it starts from are already scaled.
#include <gtest/gtest.h>

#include "app/main_window_layout.h"

namespace vantrell {
namespace {

struct PlacementCase {
  int dpi;
  int outerWidth;  // the scaled design client width plus a 16-pixel frame
  int edt2Left, edt2Width, edt3Left, edt3Width, image2Left, lbl2Left;
};

TEST(MainWindowScaling, CreationArithmeticAddsScaledDistances) {
  const PlacementCase kCases[] = {
      // edt1 169 wide at 96: 189 = 169 + 20, edt3 at 1175 - 200, Create at 587 - 24.
      {96, 1175, 189, 975 - 189 - 5, 975, 180, 587 - 24, 587 - 16},
      // 211 + 25 = 236; 1465 - 250 = 1215; 1215 - 236 - 6 (5 x 1.25 = 6.25) = 973; 732 - 30, 732 - 20.
      {120, 1465, 236, 973, 1215, 225, 702, 712},
      // 254 + 30; 1755 - 300; 1455 - 284 - 8 (7.5 rounds up); 877 - 36, 877 - 24.
      {144, 1755, 284, 1163, 1455, 270, 841, 853},
      {192, 2334, 378, 1546, 1934, 360, 1167 - 48, 1167 - 32},
  };
  for (const PlacementCase& c : kCases) {
    const Bounds edt1 = ScaleBounds({17, 15, 169, 21}, c.dpi);
    const MainWindowPlacement designed{ScaleBounds({192, 15, 512, 21}, c.dpi), ScaleBounds({771, 14, 378, 21}, c.dpi),
                                       ScaleBounds({1100, 10, 48, 48}, c.dpi), ScaleBounds({1107, 61, 30, 13}, c.dpi)};
    const MainWindowPlacement placed = PlaceMainWindowControls(c.outerWidth, edt1, designed, c.dpi);
    EXPECT_EQ(placed.edt2.left, c.edt2Left) << c.dpi;
    EXPECT_EQ(placed.edt2.width, c.edt2Width) << c.dpi;
    EXPECT_EQ(placed.edt3.left, c.edt3Left) << c.dpi;
    EXPECT_EQ(placed.edt3.width, c.edt3Width) << c.dpi;
    EXPECT_EQ(placed.image2.left, c.image2Left) << c.dpi;
    EXPECT_EQ(placed.lbl2.left, c.lbl2Left) << c.dpi;
    // Heights and tops are the scaled design's.
    EXPECT_EQ(placed.edt2.height, ScaleToDpi(21, c.dpi)) << c.dpi;
    EXPECT_EQ(placed.image2.top, ScaleToDpi(10, c.dpi)) << c.dpi;
  }
}

TEST(MainWindowScaling, TheListKeepsRoomForItsRowsAtEveryScale) {
  const struct {
    int dpi;
    int listHeight;
  } kCases[] = {{96, 74}, {120, 93}, {144, 111}, {192, 148}};
  for (const auto& c : kCases) {
    MainWindowExtents extents;
    extents.topStripHeight = 100;
    extents.bottomStripHeight = 200;
    extents.dpi = c.dpi;
    EXPECT_EQ(MainWindowMinimumClientSize(extents).height, 100 + c.listHeight + 200) << c.dpi;
  }
}

}  // namespace
}  // namespace vantrell
