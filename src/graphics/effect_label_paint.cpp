#include "graphics/effect_label_paint.h"

namespace vantrell {

LabelPaint ChooseLabelPaint(const ShadowSettings& shadow, bool enabled, bool measuring) {
  if (shadow.mode == TvShadowMode::smNone) return LabelPaint::kPlain;
  if (!enabled) return LabelPaint::kEngraved;
  if (measuring || !CastsShadow(shadow)) return LabelPaint::kTextOnly;
  return LabelPaint::kShadowed;
}

bool CastsShadow(const ShadowSettings& shadow) { return shadow.color != kClNone && shadow.blur_count != 0; }

std::uint32_t LabelTextColour(TvKindType kind, std::uint32_t label_color, std::uint32_t kind_color) {
  return kind == TvKindType::ktStandard ? label_color : kind_color;
}

std::string LabelTextToDraw(const std::string& caption, bool measuring, bool show_accel_char) {
  if (measuring && (caption.empty() || (show_accel_char && caption == "&"))) return caption + " ";
  return caption;
}

Rgb8 ColourComponents(std::uint32_t color) {
  return {std::uint8_t(color), std::uint8_t(color >> 8), std::uint8_t(color >> 16)};
}

}  // namespace vantrell
