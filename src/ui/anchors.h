#pragma once
// How an anchored control follows its parent's size. Captured when the control is placed,
// applied whenever the parent is resized afterwards.
#include "ui/geometry.h"

namespace vantrell {

enum Anchor : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using AnchorSet = unsigned;
inline constexpr AnchorSet kDefaultAnchors = akLeft | akTop;

struct AnchorRule {
  AnchorSet anchors = kDefaultAnchors;
  int parentWidth = 0;    // parent client size when the rule was captured
  int parentHeight = 0;
  int centreX = 0;        // left + width div 2, for a control anchored neither left nor right
  int centreY = 0;
  int rightMargin = 0;    // parent width - right, for a control anchored left and right
  int bottomMargin = 0;
};

AnchorRule CaptureAnchorRule(AnchorSet anchors, const Bounds& control, int parentWidth, int parentHeight);

// The narrowest parent in which a control anchored to neither side still lies wholly right of
// `clearOf` and inside the parent, at least `clearOfRight` left of the parent's right edge. The
// rule's own width for any other control, and for one whose centre was not inside its parent.
int NarrowestParentWidth(const AnchorRule& rule, const Bounds& control, int clearOf, int clearOfRight = 0);

// The control's bounds for the parent's new client size. A control anchored left and right
// keeps both margins and stretches; one anchored to neither side keeps its centre at the same
// fraction of the parent's width (rounded to nearest). Vertically alike.
Bounds ApplyAnchorRule(const AnchorRule& rule, const Bounds& control, int parentWidth, int parentHeight);

}  // namespace vantrell
