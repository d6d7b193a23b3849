#include "controls/glyph.h"

#include <algorithm>

#include "ui/dpi_scaling.h"

namespace vantrell {

namespace {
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

int GlyphButtonWidth(int glyphWidth, int dpi) {
  constexpr int kDesignedMargin = 2;
  return glyphWidth >= 1 ? glyphWidth + ScaleToDpi(kDesignedMargin, dpi) : 0;
}

int GlyphStateImage(bool buttonDown) { return buttonDown ? 2 : 1; }

GlyphPlacement PlaceGlyph(BitmapSize glyph, int stateImage, BitmapSize button) {
  return {{glyph.width * stateImage, 0, glyph.width, glyph.height},
          {(button.width - glyph.width) / 2, (button.height - glyph.height) / 2, glyph.width,
           glyph.height}};
}

std::uint8_t BlendGlyphChannel(std::uint8_t background, std::uint8_t glyph, std::uint8_t mask) {
  // Equal to (background * mask + glyph * (256 - mask)) / 256, never negative.
  return static_cast<std::uint8_t>(((background - glyph) * mask + glyph * 256) >> 8);
}

void BlendGlyph(const ConstBgr24Bitmap& glyphBitmap, const GlyphPlacement& placement,
                const Bgr24Bitmap& button) {
  const Bounds& source = placement.source;
  const Bounds& destination = placement.destination;
  const int maskOffset = source.height;
  // Clip the image to the button, and to the part of the glyph bitmap whose mask exists.
  const int firstX = std::max({0, -destination.left, -source.left});
  const int firstY = std::max({0, -destination.top, -source.top});
  const int endX = std::min({source.width, destination.width, button.width - destination.left,
                             glyphBitmap.width - source.left});
  const int endY = std::min({source.height, destination.height, button.height - destination.top,
                             glyphBitmap.height - maskOffset - source.top});
  for (int y = firstY; y < endY; ++y) {
    for (int x = firstX; x < endX; ++x) {
      const std::uint8_t* image = glyphBitmap.Pixel(source.left + x, source.top + y);
      const std::uint8_t* mask = glyphBitmap.Pixel(source.left + x, source.top + y + maskOffset);
      std::uint8_t* target = button.Pixel(destination.left + x, destination.top + y);
      for (int channel = 0; channel < 3; ++channel) {
        target[channel] = BlendGlyphChannel(target[channel], image[channel], mask[channel]);
      }
    }
  }
}

}  // namespace vantrell
