#pragma once
// Writing the benchmark's pictures with libpng, so that their filters are the ones an
// ordinary encoder chooses (adaptive unless told otherwise).
#include <png.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrell::bench {

using Bytes = std::vector<std::uint8_t>;

struct PngLayout {
  std::uint32_t width;
  std::uint32_t height;
  int bitDepth;
  int colourType;  // PNG_COLOR_TYPE_...
  bool interlaced = false;
};

struct WriteOptions {
  int filters = PNG_ALL_FILTERS;           // the filters libpng may choose among, per row
  int compressionLevel = 6;
  std::vector<png_color> palette;          // colour type 3
  std::vector<png_byte> paletteAlpha;      // tRNS of a palette image
  std::optional<png_color_16> keyColour;   // tRNS of a grey or RGB image
  std::uint32_t gamma = 0;                 // gAMA value (100000 times the gamma), 0 for none
  std::size_t idatSize = 0;                // largest IDAT data, 0 for libpng's own
  bool textAndTime = false;                // tEXt, zTXt and tIME chunks as well
};

// rows: the samples of each row in PNG layout (packed below 8 bits, 16-bit big-endian).
Bytes WritePng(const PngLayout& layout, const std::vector<Bytes>& rows, const WriteOptions& options = {});

// Bytes of one row of samples.
std::size_t RowBytes(const PngLayout& layout);

struct NamedPng {
  std::string name;
  Bytes png;
};

}  // namespace vantrell::bench
