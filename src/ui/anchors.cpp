#include "ui/anchors.h"

#include "ui/mul_div.h"

namespace vantrell {

namespace {

// The centre keeps its fraction of the parent's size; a rule taken in a parent of no size has
// no fraction to keep, and the centre stays.
int ScaleCentre(int centre, int newParent, int oldParent) {
  return oldParent == 0 ? centre : MulDiv(centre, newParent, oldParent);
}

struct Axis {
  int start;
  int size;
};

Axis ApplyAxis(bool anchoredStart, bool anchoredEnd, Axis current, int centre, int endMargin, int oldParent,
               int newParent) {
  if (anchoredStart && anchoredEnd) return {current.start, newParent - endMargin - current.start};
  if (anchoredEnd) return {newParent - endMargin - current.size, current.size};
  if (!anchoredStart) return {ScaleCentre(centre, newParent, oldParent) - current.size / 2, current.size};
  return current;
}

}  // namespace

AnchorRule CaptureAnchorRule(AnchorSet anchors, const Bounds& control, int parentWidth, int parentHeight) {
  AnchorRule rule;
  rule.anchors = anchors;
  rule.parentWidth = parentWidth;
  rule.parentHeight = parentHeight;
  rule.centreX = control.left + control.width / 2;
  rule.centreY = control.top + control.height / 2;
  rule.rightMargin = parentWidth - control.Right();
  rule.bottomMargin = parentHeight - control.Bottom();
  return rule;
}

Bounds ApplyAnchorRule(const AnchorRule& rule, const Bounds& control, int parentWidth, int parentHeight) {
  Axis x = ApplyAxis(rule.anchors & akLeft, rule.anchors & akRight, {control.left, control.width}, rule.centreX,
                     rule.rightMargin, rule.parentWidth, parentWidth);
  Axis y = ApplyAxis(rule.anchors & akTop, rule.anchors & akBottom, {control.top, control.height}, rule.centreY,
                     rule.bottomMargin, rule.parentHeight, parentHeight);
  return {x.start, y.start, x.size, y.size};
}

int NarrowestParentWidth(const AnchorRule& rule, const Bounds& control, int clearOf, int clearOfRight) {
  // Only a centre inside the parent moves right, and away from the right edge, as it widens.
  const bool centred = (rule.anchors & (akLeft | akRight)) == 0;
  if (!centred || rule.centreX <= 0 || rule.centreX >= rule.parentWidth) return rule.parentWidth;
  for (int width = clearOf + control.width + clearOfRight;; ++width) {
    const Bounds placed = ApplyAnchorRule(rule, control, width, rule.parentHeight);
    if (placed.left >= clearOf && placed.Right() <= width - clearOfRight) return width;
  }
}

}  // namespace vantrell
