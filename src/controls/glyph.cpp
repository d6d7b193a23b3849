#include "controls/glyph.h"

#include <algorithm>

namespace vantrell {

namespace {
constexpr int kStateImages = 3;
constexpr int kEmptyGlyphWidth = 16;
}  // namespace

GlyphSource ChooseGlyphSource(bool useDefaultGlyph, BitmapSize customGlyph) {
  return useDefaultGlyph || customGlyph.width < 1 ? GlyphSource::DefaultGlyph
                                                  : GlyphSource::CustomGlyph;
}

BitmapSize GlyphSizeOf(bool useDefaultGlyph, std::optional<BitmapSize> currentGlyph,
                       BitmapSize customGlyph) {
  if (useDefaultGlyph && currentGlyph) {
    return {currentGlyph->width / kStateImages, currentGlyph->height / 2};
  }
  const int width = customGlyph.width == 0 ? kEmptyGlyphWidth : customGlyph.width / kStateImages;
  return {width, customGlyph.height / 2};
}

int GlyphButtonWidth(int glyphWidth) { return glyphWidth >= 1 ? glyphWidth + 2 : 0; }

int GlyphStateImage(bool buttonDown) { return buttonDown ? 2 : 1; }

GlyphPlacement PlaceGlyph(BitmapSize glyph, int stateImage, BitmapSize button) {
  return {{glyph.width * stateImage, 0},
          {(button.width - glyph.width) / 2, (button.height - glyph.height) / 2},
          glyph};
}

std::uint8_t BlendGlyphChannel(std::uint8_t background, std::uint8_t glyph, std::uint8_t mask) {
  // Equal to (background * mask + glyph * (256 - mask)) / 256, never negative.
  return static_cast<std::uint8_t>(((background - glyph) * mask + glyph * 256) >> 8);
}

void BlendGlyph(const ConstBgr24Bitmap& glyphBitmap, const GlyphPlacement& placement,
                const Bgr24Bitmap& button) {
  const int maskOffset = placement.glyph.height;
  // Clip the image to the button, and to the part of the glyph bitmap whose mask exists.
  const int firstX = std::max({0, -placement.destination.x, -placement.source.x});
  const int firstY = std::max({0, -placement.destination.y, -placement.source.y});
  const int endX = std::min({placement.glyph.width, button.width - placement.destination.x,
                             glyphBitmap.width - placement.source.x});
  const int endY = std::min({placement.glyph.height, button.height - placement.destination.y,
                             glyphBitmap.height - maskOffset - placement.source.y});
  for (int y = firstY; y < endY; ++y) {
    for (int x = firstX; x < endX; ++x) {
      const std::uint8_t* image = glyphBitmap.Pixel(placement.source.x + x, placement.source.y + y);
      const std::uint8_t* mask =
          glyphBitmap.Pixel(placement.source.x + x, placement.source.y + y + maskOffset);
      std::uint8_t* target = button.Pixel(placement.destination.x + x, placement.destination.y + y);
      for (int channel = 0; channel < 3; ++channel) {
        target[channel] = BlendGlyphChannel(target[channel], image[channel], mask[channel]);
      }
    }
  }
}

}  // namespace vantrell
