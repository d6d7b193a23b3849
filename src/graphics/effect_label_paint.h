#pragma once
// The decisions of the effect label's text routine that need no drawing: which way a paint
// goes, the text colour, and the caption that is drawn or measured.
#include <cstdint>
#include <string>

namespace vantrell {

enum class TvShadowMode { smNone, smCustom, smSkin1 };
enum class TvKindType { ktStandard, ktCustom, ktSkin };

// Colours are 0x00BBGGRR; clNone is the "no colour" value.
constexpr std::uint32_t kClNone = 0x1FFFFFFF;
constexpr std::uint32_t kClBlack = 0x000000;
constexpr std::uint32_t kClWhite = 0xFFFFFF;

struct ShadowSettings {
  TvShadowMode mode = TvShadowMode::smSkin1;
  std::uint32_t color = kClBlack;
  int blurCount = 4;
  int distance = 1;
};

enum class LabelPaint {
  Plain,     // smNone: exactly the plain label
  Engraved,  // disabled: highlight colour one pixel right and down, shadow colour in place
  TextOnly,  // measuring, or no shadow colour or no blur: the text alone in the text colour
  Shadowed,  // mask, blur, composite, then the text
  // The system's colours are in force: the text where a shadowed one goes, without its shadow,
  // which would blur the theme's contrast.
  TextWithoutShadow,
};

LabelPaint ChooseLabelPaint(const ShadowSettings& shadow, bool enabled, bool measuring, bool systemColours = false);

// True when a measured label keeps insets round its text for the shadow.
bool CastsShadow(const ShadowSettings& shadow);

// ktStandard takes the label's own colour; ktCustom and ktSkin the kind's colour.
std::uint32_t LabelTextColour(TvKindType kind, std::uint32_t labelColor, std::uint32_t kindColor);

// The text to draw: when measuring, an empty caption, or a lone "&" while ampersands mark
// accelerators, gets a space so that it measures as one character.
std::string LabelTextToDraw(const std::string& caption, bool measuring, bool showAccelChar);

struct Rgb8 {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb8&) const = default;
};

// Red, green and blue of an explicit 0x00BBGGRR colour.
Rgb8 ColourComponents(std::uint32_t color);

}  // namespace vantrell
