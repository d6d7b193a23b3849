#include "graphics/effect_label_layout.h"

#include <algorithm>

namespace vantrell {

LabelInsets MeasuredInsets(int distance, int blur_count) {
  return {std::min(0, distance - blur_count), std::max(0, distance + blur_count)};
}

TextRect EnlargeForShadow(TextRect measured, LabelInsets insets) {
  const int span = insets.right_bottom - insets.left_top;
  return {measured.left, measured.top, measured.right + span, measured.bottom + span};
}

int WorkWidth(TextRect r) { return std::max(0, r.right - r.left); }
int WorkHeight(TextRect r) { return std::max(0, r.bottom - r.top); }

TextRect TextArea(TextRect r, LabelInsets insets) {
  return {r.left - insets.left_top, r.top - insets.left_top, r.right - insets.right_bottom,
          r.bottom - insets.right_bottom};
}

TextRect MaskArea(TextRect r, LabelInsets insets, int distance) {
  const TextRect text = TextArea(r, insets);
  return {text.left + distance, text.top + distance, text.right + distance, text.bottom + distance};
}

}  // namespace vantrell
