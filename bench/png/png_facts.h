#pragma once
// What the benchmark needs to know of a PNG file before decoding it: its header, whether it
// carries transparency or gamma, and how many rows use each filter type.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/png/byte_order.h"
#include "png_writer.h"

namespace vantrell::bench {

struct PngFacts {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int bitDepth = 0;
  int colourType = 0;
  bool interlaced = false;
  bool hasTransparency = false;  // an alpha channel or a tRNS chunk
  bool hasTrnsChunk = false;
  bool hasGamma = false;
  std::size_t rawRowSize = 0;    // bytes of one filtered row of the whole width, without its filter-type byte

  // Channels of the peers' output: 8-bit RGBA with transparency, RGB without.
  int OutputChannels() const { return hasTransparency ? 4 : 3; }
};

PngFacts InspectPng(const Bytes& png);

// Rows of each filter type (0 to 4), all passes counted.
std::array<std::size_t, 5> FilterCounts(const Bytes& png);

// Calls visit(type, data, length) for every chunk, in file order.
template <class Visit>
void ForEachChunk(const Bytes& png, Visit visit) {
  for (std::size_t at = 8; at + 12 <= png.size();) {
    std::uint32_t length = ReadBigEndian32(png.data() + at);
    if (at + 12 + static_cast<std::size_t>(length) > png.size()) return;
    visit(std::string(png.begin() + static_cast<std::ptrdiff_t>(at + 4), png.begin() + static_cast<std::ptrdiff_t>(at + 8)),
          png.data() + at + 8, length);
    at += 12 + static_cast<std::size_t>(length);
  }
}

}  // namespace vantrell::bench
