#include "png_facts.h"

#include <zlib.h>

#include <stdexcept>

namespace vantrell::bench {

namespace {

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

int Channels(int colourType) {
  switch (colourType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
  }
}

std::size_t RawRowSize(const PngFacts& facts, std::uint32_t width) {
  return (static_cast<std::size_t>(width) * Channels(facts.colourType) * facts.bitDepth + 7) / 8;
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
      facts.width = BigEndian32(data);
      facts.height = BigEndian32(data + 4);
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
  // The seven passes: starting column and row, column and row steps.
  constexpr std::uint32_t kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  for (const auto& pass : kPasses) {
    std::uint32_t width = (facts.width + pass[2] - pass[0] - 1) / pass[2];
    std::uint32_t rows = (facts.height + pass[3] - pass[1] - 1) / pass[3];
    countRows(width, rows);
  }
  return counts;
}

}  // namespace vantrell::bench
