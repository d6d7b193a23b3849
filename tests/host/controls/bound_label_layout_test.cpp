#include "controls/bound_label_layout.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

struct PlacementCase {
  const char* name;
  Bounds control;
  int captionWidth;
  int captionHeight;
  TvCaptionLayout layout;
  int indent;
  int maxWidth;
  CaptionPlacement expected;
};

const PlacementCase kPlacementCases[] = {
    {"top-left field at 17,15 with a 13 px caption", {17, 15, 300, 21}, 150, 13, cpTopLeft, 0, 0,
     {{17, 2, 150, 13}, true, false}},
    {"left of a 21 px control: top + 3, right edge 4 left", {100, 50, 120, 21}, 40, 13, cpLeft, 0,
     0, {{56, 53, 40, 13}, true, false}},
    {"left with indent 5: right edge 9 left", {100, 50, 120, 21}, 40, 13, cpLeft, 5, 0,
     {{51, 53, 40, 13}, true, false}},
    {"left of a lower control: offset halved toward zero", {100, 50, 120, 10}, 40, 13, cpLeft, 0,
     0, {{56, 48, 40, 13}, true, false}},
    {"top indent 5 lifts 5 more", {17, 15, 300, 21}, 150, 13, cpTopLeft, 5, 0,
     {{17, -3, 150, 13}, true, false}},
    {"negative indent moves into the control", {17, 15, 300, 21}, 150, 13, cpTopLeft, -20, 0,
     {{17, 22, 150, 13}, true, false}},
    {"top centre", {10, 40, 101, 21}, 50, 13, cpTopCenter, 0, 0, {{35, 27, 50, 13}, true, false}},
    {"top centre, caption wider: halved toward zero", {10, 40, 31, 21}, 50, 13, cpTopCenter, 0, 0,
     {{1, 27, 50, 13}, true, false}},
    {"top right: right edges flush", {10, 40, 100, 21}, 30, 13, cpTopRight, 0, 0,
     {{80, 27, 30, 13}, true, false}},
    {"MaxWidth 50: fixed width, wraps, control height, single-line top",
     {17, 15, 300, 21}, 400, 13, cpTopLeft, 0, 50, {{17, 2, 50, 21}, false, true}},
    {"MaxWidth keeps a caption taller than the control", {17, 50, 300, 21}, 400, 30, cpTopLeft, 0,
     50, {{17, 20, 50, 30}, false, true}},
    {"MaxWidth on the left: left from the single-line width", {100, 50, 120, 21}, 300, 13, cpLeft,
     0, 50, {{-204, 53, 50, 21}, false, true}},
};

TEST(BoundLabelLayout, PlacesCaptionByLayoutIndentAndMaxWidth) {
  for (const PlacementCase& c : kPlacementCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceCaption(c.control, c.captionWidth, c.captionHeight, c.layout, c.indent,
                           c.maxWidth),
              c.expected);
  }
}

TEST(BoundLabelLayout, CaptionKeepsItsRelationWhenTheFieldMoves) {
  const Bounds field{17, 15, 300, 21};
  const Bounds moved{40, 90, 250, 21};
  const CaptionPlacement before = PlaceCaption(field, 150, 13, cpTopLeft, 0, 0);
  const CaptionPlacement after = PlaceCaption(moved, 150, 13, cpTopLeft, 0, 0);
  EXPECT_EQ(after.bounds.left - moved.left, before.bounds.left - field.left);
  EXPECT_EQ(moved.top - after.bounds.Bottom(), 0);
}

TEST(BoundLabelLayout, AlignmentFollowsLayout) {
  EXPECT_EQ(static_cast<int>(cpLeft), 0);
  EXPECT_EQ(static_cast<int>(cpTopRight), 3);
  const std::pair<TvCaptionLayout, CaptionAlignment> table[] = {
      {cpLeft, CaptionAlignment::taRightJustify},
      {cpTopLeft, CaptionAlignment::taLeftJustify},
      {cpTopCenter, CaptionAlignment::taCenter},
      {cpTopRight, CaptionAlignment::taRightJustify},
  };
  for (const auto& [layout, alignment] : table) {
    EXPECT_EQ(CaptionAlignmentFor(layout), alignment) << static_cast<int>(layout);
  }
}

}  // namespace
}  // namespace vantrell
