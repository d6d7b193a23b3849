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

TEST(Anchors, ARuleTakenInAParentOfNoSizeKeepsTheCentre) {
  Bounds image{100, 10, 48, 48};  // placed before its parent was laid out
  AnchorRule rule = CaptureAnchorRule(akTop, image, 0, 0);
  EXPECT_EQ(ApplyAnchorRule(rule, image, 1000, 80), image);
}

TEST(Anchors, NarrowestParentKeepsACentredControlClearOfItsLeftAndInsideItsRight) {
  struct Case {
    const char* name;
    AnchorSet anchors;
    Bounds control;
    int parentWidth;
    int clearOf;
    int clearOfRight;
    int narrowest;
  } cases[] = {
      // Create at 587 of 1157 clear of Refresh List's caption (right edge 247):
      // 587 * 533 / 1157 = 270.42 gives left 246; 587 * 534 / 1157 = 270.92 gives 247.
      {"Create picture", akTop, {563, 10, 48, 48}, 1157, 247, 0, 534},
      // Centre at 0.98 of the width: the right edge binds. 0.98 * 4975 = 4875.5 rounds to 4876,
      // one pixel too far; 0.98 * 4976 = 4876.48 rounds to 4876, right edge 4976.
      {"near the right edge", akTop, {880, 0, 200, 10}, 1000, 0, 0, 4976},
      // 200 kept free at the right: 587 * 453 / 1157 = 229.83 gives right edge 254, one past
      // 453 - 200; 587 * 454 / 1157 = 230.33 gives 254 = 454 - 200.
      {"clear of the right", akTop, {563, 10, 48, 48}, 1157, 0, 200, 454},
      // Room at the right that the left's bound already leaves changes nothing.
      {"clear of both, the left binding", akTop, {563, 10, 48, 48}, 1157, 247, 200, 534},
      {"anchored left", akLeft | akTop, {563, 10, 48, 48}, 1157, 247, 200, 1157},
      {"centre outside", akTop, {1150, 10, 48, 48}, 1157, 0, 0, 1157},
  };
  for (const Case& c : cases) {
    AnchorRule rule = CaptureAnchorRule(c.anchors, c.control, c.parentWidth, 80);
    EXPECT_EQ(NarrowestParentWidth(rule, c.control, c.clearOf, c.clearOfRight), c.narrowest) << c.name;
  }
}

TEST(MainWindowMinimum, TheTightestOfFieldsTitleAndCreateGivesTheWidth) {
  auto layout = [](Bounds folder, int folderMargin, int titleText, Bounds caption, int folderCaptionRight = 0,
                   int rightButtonsReach = 0) {
    MainWindowExtents extents;
    extents.titlePicturesRight = 152;
    extents.titleTextWidth = titleText;
    extents.buttonsRight = 247;
    extents.rightButtonsReach = rightButtonsReach;
    const Bounds picture{563, 10, 48, 48};
    extents.createPicture = {picture, CaptureAnchorRule(akTop, picture, 1157, 80)};
    extents.createCaption = {caption, CaptureAnchorRule(akTop, caption, 1157, 80)};
    extents.buttonStripInset = 2;
    extents.folderField = folder;
    extents.folderFieldMargin = folderMargin;
    extents.folderCaptionRight = folderCaptionRight;
    extents.topStripHeight = 73;
    extents.bottomStripHeight = 146;
    return extents;
  };
  const Bounds caption{571, 61, 30, 13};
  struct Case {
    const char* name;
    MainWindowExtents extents;
    int width;
  } cases[] = {
      {"the folder field as placed", layout({975, 14, 180, 21}, 4, 186, caption), 1159},
      // The caption does not shrink with its field: 193 wide at 967 needs 1160.
      {"the folder field's caption", layout({967, 14, 180, 21}, 12, 186, caption, 967 + 193), 1160},
      {"the title clear of the pictures", layout({100, 14, 50, 21}, 10, 300, caption), 2 * 152 + 300},
      {"the Create picture", layout({100, 14, 50, 21}, 10, 186, caption), 534 + 2},
      // 100 wide at 587: 587 * 585 / 1157 = 296.79 rounds to 297, left 247.
      {"a wide Create caption", layout({100, 14, 50, 21}, 10, 186, {537, 61, 100, 13}), 585 + 2},
      // The buttons at the strip's right keep 300 free: 587 * 657 / 1157 = 333.33 puts the
      // picture's right edge at 357 = 657 - 300 (the caption, centred at 586, needs only 638).
      {"Create clear of the buttons at the right", layout({100, 14, 50, 21}, 10, 186, caption, 0, 300), 657 + 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MainWindowMinimumClientSize(c.extents), (ClientSize{c.width, 73 + kMinimumListHeight + 146})) << c.name;
  }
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
