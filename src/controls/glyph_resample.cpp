#include "controls/glyph_resample.h"

#include <algorithm>
#include <cstddef>

#include "controls/glyph.h"

namespace vantrell {

namespace {

std::size_t Offset(const BgraPixels& pixels, int x, int y) { return (std::size_t(y) * pixels.width + x) * 4; }
std::uint8_t* PixelAt(BgraPixels& pixels, int x, int y) { return &pixels.bytes[Offset(pixels, x, y)]; }
const std::uint8_t* PixelAt(const BgraPixels& pixels, int x, int y) { return &pixels.bytes[Offset(pixels, x, y)]; }

}  // namespace

BgraPixels ResampleGlyphSheet(const BgraPixels& sheet, int cellWidth, int cellHeight) {
  // The images with their masks turned into opacity (mask 0 covers, 255 lets through).
  const int half = sheet.height / 2;
  BgraPixels images{sheet.width, half, {}};
  images.bytes.assign(std::size_t(images.width) * half * 4, 0);
  for (int y = 0; y < half; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      std::uint8_t* image = PixelAt(images, x, y);
      const std::uint8_t* colour = PixelAt(sheet, x, y);
      std::copy(colour, colour + 3, image);
      image[3] = std::uint8_t(255 - PixelAt(sheet, x, y + half)[0]);
    }
  }
  BgraPixels resized = ResampleCells(images, kStateImages, 1, cellWidth, cellHeight);
  BgraPixels out{resized.width, 2 * cellHeight, {}};
  out.bytes.assign(std::size_t(out.width) * out.height * 4, 0);
  for (int y = 0; y < cellHeight; ++y) {
    for (int x = 0; x < out.width; ++x) {
      const std::uint8_t* image = PixelAt(resized, x, y);
      std::uint8_t* top = PixelAt(out, x, y);
      if (image[3] > 0) std::copy(image, image + 3, top);  // black where nothing covers
      top[3] = 255;
      std::uint8_t* mask = PixelAt(out, x, y + cellHeight);
      mask[0] = mask[1] = mask[2] = std::uint8_t(255 - image[3]);
      mask[3] = 255;
    }
  }
  return out;
}

}  // namespace vantrell
