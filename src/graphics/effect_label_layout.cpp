#include "graphics/effect_label_layout.h"

#include <algorithm>

namespace vantrell {

LabelInsets MeasuredInsets(int distance, int blurCount) {
  return {std::min(0, distance - blurCount), std::max(0, distance + blurCount)};
}

TextRect EnlargeForShadow(TextRect measured, LabelInsets insets) {
  const int span = insets.rightBottom - insets.leftTop;
  return {measured.left, measured.top, measured.right + span, measured.bottom + span};
}

int WorkWidth(TextRect r) { return std::max(0, r.right - r.left); }
int WorkHeight(TextRect r) { return std::max(0, r.bottom - r.top); }

TextRect TextArea(TextRect r, LabelInsets insets) {
  return {r.left - insets.leftTop, r.top - insets.leftTop, r.right - insets.rightBottom,
          r.bottom - insets.rightBottom};
}

TextRect MaskArea(TextRect r, LabelInsets insets, int distance) {
  const TextRect text = TextArea(r, insets);
  return {text.left + distance, text.top + distance, text.right + distance, text.bottom + distance};
}

}  // namespace vantrell
