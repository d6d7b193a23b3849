#include "graphics/png/pixel_format.h"

namespace vantrell {

PngRowLayout RowLayout(std::uint8_t colourType, std::uint8_t bitDepth, std::uint32_t width) {
  std::uint64_t w = width;
  std::uint64_t d = bitDepth;
  switch (colourType) {
    case kGreyscale: return {static_cast<std::size_t>((w * d + 7) / 8), d == 16 ? 2u : 1u};
    case kPalette: return {static_cast<std::size_t>((w * d + 7) / 8), 1};
    case kRgb: return {static_cast<std::size_t>(w * d * 3 / 8), static_cast<std::size_t>(d * 3 / 8)};
    case kGreyscaleAlpha: return {static_cast<std::size_t>(w * d * 2 / 8), static_cast<std::size_t>(d / 4)};
    case kRgbAlpha: return {static_cast<std::size_t>(w * d * 4 / 8), static_cast<std::size_t>(d / 2)};
    default: return {};
  }
}

unsigned StoredBitsPerPixel(std::uint8_t colourType, std::uint8_t bitDepth) {
  if (colourType == kRgb || colourType == kRgbAlpha) return 24;
  switch (bitDepth) {
    case 1: return 1;
    case 2:
    case 4: return 4;
    default: return 8;
  }
}

bool HasColourTable(std::uint8_t colourType) {
  return colourType == kGreyscale || colourType == kPalette || colourType == kGreyscaleAlpha;
}

bool HasAlphaPlane(std::uint8_t colourType) {
  return colourType == kGreyscaleAlpha || colourType == kRgbAlpha;
}

bool IsAllowedPixelFormat(std::uint8_t colourType, std::uint8_t bitDepth) {
  switch (colourType) {
    case kGreyscale: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case kPalette: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    case kRgb:
    case kGreyscaleAlpha:
    case kRgbAlpha: return bitDepth == 8 || bitDepth == 16;
    default: return false;
  }
}

}  // namespace vantrell
