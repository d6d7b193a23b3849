#include "graphics/effect_label_paint.h"

namespace vantrell {

LabelPaint ChooseLabelPaint(const ShadowSettings& shadow, bool enabled, bool measuring, bool systemColours) {
  if (shadow.mode == TvShadowMode::smNone) return LabelPaint::Plain;
  if (!enabled) return LabelPaint::Engraved;
  // Measured with the shadow's room either way, so the label keeps its place as the theme changes.
  if (measuring || !CastsShadow(shadow)) return LabelPaint::TextOnly;
  return systemColours ? LabelPaint::TextWithoutShadow : LabelPaint::Shadowed;
}

bool CastsShadow(const ShadowSettings& shadow) { return shadow.color != kClNone && shadow.blurCount != 0; }

std::uint32_t LabelTextColour(TvKindType kind, std::uint32_t labelColor, std::uint32_t kindColor) {
  return kind == TvKindType::ktStandard ? labelColor : kindColor;
}

std::string LabelTextToDraw(const std::string& caption, bool measuring, bool showAccelChar) {
  if (measuring && (caption.empty() || (showAccelChar && caption == "&"))) return caption + " ";
  return caption;
}

Rgb8 ColourComponents(std::uint32_t color) {
  return {std::uint8_t(color), std::uint8_t(color >> 8), std::uint8_t(color >> 16)};
}

}  // namespace vantrell
