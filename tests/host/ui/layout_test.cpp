#include <gtest/gtest.h>

#include "app/main_window_layout.h"
#include "ui/anchors.h"
#include "ui/column_sizing.h"
#include "ui/text_layout.h"

namespace vantrell {
namespace {

std::vector<ColumnSpec> ThreeAutoColumns() { return {{true, 0, 50, 0}, {true, 0, 50, 0}, {true, 0, 50, 0}}; }

TEST(ColumnSizing, SharesClientWidthWithFirstColumnTakingTheRemainder) {
  struct Case {
    int clientWidth;
    std::vector<int> expected;
  } cases[] = {
      {1000, {334, 333, 333}}, {999, {333, 333, 333}}, {1001, {335, 333, 333}},
      {150, {50, 50, 50}},     {149, {50, 50, 50}},    {0, {50, 50, 50}},
      {152, {52, 50, 50}},     {-20, {50, 50, 50}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SizeColumns(c.clientWidth, ThreeAutoColumns()), c.expected) << c.clientWidth;
  }
}

TEST(ColumnSizing, FixedColumnsAndMaximumsLeaveTheRestToTheOthers) {
  std::vector<ColumnSpec> columns = {{false, 100, 0, 0}, {true, 0, 50, 200}, {true, 0, 50, 0}};
  // 900 - 100 = 800; the second column is clamped to 200, the third takes the other 600.
  EXPECT_EQ(SizeColumns(900, columns), (std::vector<int>{100, 200, 600}));
}

TEST(Anchors, TopOnlyKeepsTheCentreAtTheSameFractionOfTheParentWidth) {
  Bounds image{563, 10, 48, 48};  // centre 587 in a 1175-wide parent
  AnchorRule rule = CaptureAnchorRule(akTop, image, 1175, 80);
  EXPECT_EQ(ApplyAnchorRule(rule, image, 1175, 80), image);
  // 587 * 1920 / 1175 = 959.1 -> 959; minus 24.
  EXPECT_EQ(ApplyAnchorRule(rule, image, 1920, 80), (Bounds{935, 10, 48, 48}));
  // 587 * 1000 / 1175 = 499.57 -> 500 (rounded to nearest, not truncated).
  EXPECT_EQ(ApplyAnchorRule(rule, image, 1000, 80).left, 476);
}

TEST(Anchors, LeftAndRightKeepBothMarginsAndStretch) {
  Bounds field{975, 14, 180, 21};
  AnchorRule rule = CaptureAnchorRule(akLeft | akTop | akRight, field, 1159, 146);
  EXPECT_EQ(ApplyAnchorRule(rule, field, 1920, 146), (Bounds{975, 14, 180 + 761, 21}));
  EXPECT_EQ(ApplyAnchorRule(rule, field, 1159, 146), field);
}

TEST(Anchors, DefaultAnchorsKeepTheBounds) {
  Bounds b{17, 15, 169, 21};
  AnchorRule rule = CaptureAnchorRule(kDefaultAnchors, b, 1159, 146);
  EXPECT_EQ(ApplyAnchorRule(rule, b, 1920, 300), b);
}

TEST(MainWindowPlacement, CreationArithmeticUsesTheOuterWidth) {
  MainWindowPlacement designed{{192, 15, 512, 21}, {771, 14, 378, 21}, {1100, 10, 48, 48}, {1107, 61, 30, 13}};
  MainWindowPlacement placed = PlaceMainWindowControls(1175, {17, 15, 169, 21}, designed);
  EXPECT_EQ(placed.edt2, (Bounds{189, 15, 975 - 189 - 5, 21}));
  EXPECT_EQ(placed.edt3, (Bounds{975, 14, 180, 21}));
  EXPECT_EQ(placed.image2, (Bounds{587 - 24, 10, 48, 48}));
  EXPECT_EQ(placed.lbl2, (Bounds{587 - 16, 61, 30, 13}));
  // Odd widths: div rounds toward zero.
  EXPECT_EQ(PlaceMainWindowControls(1176, {17, 15, 169, 21}, designed).image2.left, 588 - 24);
}

TEST(TextLayout, CentreMovesByHalfTheFreeHeightBottomByAllOfIt) {
  struct Case {
    TextLayout layout;
    int labelHeight;
    int textHeight;
    int offset;
  } cases[] = {
      // The main title: 71 pixels high, 56 measured (48 of text and the shadow's 8).
      {TextLayout::Top, 71, 56, 0},
      {TextLayout::Center, 71, 56, 7},  // 15 free: div 2 rounds toward zero
      {TextLayout::Bottom, 71, 56, 15},
      {TextLayout::Center, 60, 20, 20},
      {TextLayout::Center, 56, 56, 0},
      // Text taller than the label moves up; the halving still rounds toward zero.
      {TextLayout::Center, 50, 57, -3},
      {TextLayout::Bottom, 50, 57, -7},
      {TextLayout::Top, 50, 57, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextLayoutOffset(c.layout, c.labelHeight, c.textHeight), c.offset)
        << int(c.layout) << " " << c.labelHeight << " " << c.textHeight;
  }
}

}  // namespace
}  // namespace vantrell
