#pragma once
// The predictors of the PNG scanline filters.
#include <cstdint>
#include <cstdlib>

namespace vantrell {

enum PngFilterType : std::uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

// a: the byte to the left, b: above, c: above and to the left.
inline std::uint8_t PaethPredictor(int a, int b, int c) {
  int pa = std::abs(b - c);
  int pb = std::abs(a - c);
  int pc = std::abs(a + b - 2 * c);
  if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

}  // namespace vantrell
