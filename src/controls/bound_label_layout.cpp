#include "controls/bound_label_layout.h"

#include <algorithm>

namespace vantrell {

CaptionAlignment CaptionAlignmentFor(TvCaptionLayout layout) {
  switch (layout) {
    case cpTopLeft:
      return CaptionAlignment::taLeftJustify;
    case cpTopCenter:
      return CaptionAlignment::taCenter;
    case cpLeft:
    case cpTopRight:
      break;
  }
  return CaptionAlignment::taRightJustify;
}

CaptionPlacement PlaceCaption(const Bounds& control, int captionWidth, int captionHeight,
                              TvCaptionLayout layout, int designIndent, int designMaxWidth, int dpi) {
  const int indent = ScaleToDpi(designIndent, dpi);
  const int maxWidth = ScaleToDpi(designMaxWidth, dpi);
  CaptionPlacement placement;
  Bounds& caption = placement.bounds;
  caption.width = captionWidth;
  caption.height = captionHeight;

  // C++ division truncates toward zero, which is the rounding the placement wants.
  const int aboveTop = control.top - captionHeight - indent;
  switch (layout) {
    case cpLeft:
      caption.left = control.left - captionWidth - ScaleToDpi(4, dpi) - indent;
      caption.top = control.top + (control.height - captionHeight) / 2 - ScaleToDpi(1, dpi);
      break;
    case cpTopLeft:
      caption.left = control.left;
      caption.top = aboveTop;
      break;
    case cpTopCenter:
      caption.left = control.left + (control.width - captionWidth) / 2;
      caption.top = aboveTop;
      break;
    case cpTopRight:
      caption.left = control.left + control.width - captionWidth;
      caption.top = aboveTop;
      break;
  }

  if (maxWidth != 0) {
    placement.autoSize = false;
    placement.wordWrap = true;
    caption.width = maxWidth;
    caption.height = std::max(captionHeight, control.height);
  }
  return placement;
}

}  // namespace vantrell
