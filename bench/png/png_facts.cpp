#include "png_facts.h"

#include <zlib.h>

#include <stdexcept>

#include "graphics/png/adam7.h"
#include "graphics/png/byte_order.h"
#include "graphics/png/pixel_format.h"

namespace vantrell::bench {

namespace {

std::size_t RawRowSize(const PngFacts& facts, std::uint32_t width) {
  return RowLayout(static_cast<std::uint8_t>(facts.colourType), static_cast<std::uint8_t>(facts.bitDepth), width)
      .rawRowSize;
}

Bytes InflatedImageData(const Bytes& png) {
  Bytes compressed;
  ForEachChunk(png, [&](const std::string& type, const std::uint8_t* data, std::uint32_t length) {
    if (type == "IDAT") compressed.insert(compressed.end(), data, data + length);
  });
  Bytes out(1 << 20);
  z_stream z{};
  inflateInit(&z);
  z.next_in = compressed.data();
  z.avail_in = static_cast<uInt>(compressed.size());
  Bytes data;
  int result = Z_OK;
  while (result == Z_OK) {
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    result = inflate(&z, Z_NO_FLUSH);
    data.insert(data.end(), out.data(), z.next_out);
  }
  inflateEnd(&z);
  if (result != Z_STREAM_END) throw std::runtime_error("damaged image data");
  return data;
}

}  // namespace

PngFacts InspectPng(const Bytes& png) {
  PngFacts facts;
  ForEachChunk(png, [&](const std::string& type, const std::uint8_t* data, std::uint32_t length) {
    if (type == "IHDR" && length >= 13) {
      facts.width = ReadBigEndian32(data);
      facts.height = ReadBigEndian32(data + 4);
      facts.bitDepth = data[8];
      facts.colourType = data[9];
      facts.interlaced = data[12] == 1;
    }
    if (type == "tRNS") facts.hasTransparency = facts.hasTrnsChunk = true;
    if (type == "gAMA") facts.hasGamma = true;
  });
  if (facts.colourType == 4 || facts.colourType == 6) facts.hasTransparency = true;
  facts.rawRowSize = RawRowSize(facts, facts.width);
  return facts;
}

std::array<std::size_t, 5> FilterCounts(const Bytes& png) {
  PngFacts facts = InspectPng(png);
  Bytes data = InflatedImageData(png);
  std::array<std::size_t, 5> counts{};
  std::size_t at = 0;
  auto countRows = [&](std::uint32_t width, std::uint32_t rows) {
    if (width == 0) return;
    std::size_t stride = RawRowSize(facts, width) + 1;
    for (std::uint32_t y = 0; y < rows && at < data.size(); ++y, at += stride) {
      if (data[at] < 5) ++counts[data[at]];
    }
  };
  if (!facts.interlaced) {
    countRows(facts.width, facts.height);
    return counts;
  }
  for (const Adam7Pass& pass : kAdam7Passes) {
    std::uint32_t rows = (facts.height + pass.rowStep - pass.startRow - 1) / pass.rowStep;
    countRows(pass.Width(facts.width), rows);
  }
  return counts;
}

}  // namespace vantrell::bench
