#pragma once
// How a colour type and bit depth are held: the stored bits per pixel of the pixel store,
// whether it has a colour table and an alpha plane, and the raw row size and filter step
// of the filtered rows in the image data.
#include <cstddef>
#include <cstdint>

namespace vantrell {

enum PngColourType : std::uint8_t {
  kGreyscale = 0,
  kRgb = 2,
  kPalette = 3,
  kGreyscaleAlpha = 4,
  kRgbAlpha = 6,
};

struct PngRowLayout {
  std::size_t rawRowSize = 0;  // bytes of one filtered row without its filter-type byte
  std::size_t filterStep = 0;  // bytes of one complete pixel, at least 1
};

PngRowLayout RowLayout(std::uint8_t colourType, std::uint8_t bitDepth, std::uint32_t width);

// Colour types 2 and 6 are held at 24 bits; the others by bit depth: 1 -> 1, 2 and 4 -> 4,
// anything else -> 8.
unsigned StoredBitsPerPixel(std::uint8_t colourType, std::uint8_t bitDepth);
bool HasColourTable(std::uint8_t colourType);
bool HasAlphaPlane(std::uint8_t colourType);

// The colour type and bit depth pairs that PNG allows, and so the decoder decodes.
bool IsAllowedPixelFormat(std::uint8_t colourType, std::uint8_t bitDepth);

}  // namespace vantrell
