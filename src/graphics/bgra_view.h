#pragma once
// A view of 32-bit pixels in bitmap byte order (blue, green, red, fourth byte), row by row.
// `stride` is the distance in bytes from one row to the next; a bottom-up bitmap is viewed
// from its last stored row with a negative stride.
#include <cstddef>
#include <cstdint>

namespace vantrell {

struct BgraView {
  std::uint8_t* bits = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;

  std::uint8_t* Row(int y) const { return bits + y * stride; }
};

}  // namespace vantrell
