#pragma once
// Small PNG files made by the tests: unfiltered rows, compressed with zlib.
#include <cstdint>
#include <optional>
#include <vector>

namespace vantrell::test {

struct PngLayout {
  int width = 1;
  int height = 1;
  std::uint8_t colourType = 6;
  std::uint8_t bitDepth = 8;
  std::vector<std::vector<std::uint8_t>> rows;  // each row's bytes without the filter byte
  std::vector<std::uint8_t> palette;            // red, green, blue per entry
  std::optional<std::vector<std::uint8_t>> transparency;
};

std::vector<std::uint8_t> EncodePng(const PngLayout& layout);

}  // namespace vantrell::test
