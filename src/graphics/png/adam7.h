#pragma once
// The seven passes of Adam7 interlacing.
#include <cstdint>

namespace vantrell {

struct Adam7Pass {
  std::uint32_t startRow;
  std::uint32_t startColumn;
  std::uint32_t rowStep;
  std::uint32_t columnStep;

  std::uint32_t Width(std::uint32_t imageWidth) const {
    return (imageWidth + columnStep - startColumn - 1) / columnStep;
  }
};

inline constexpr Adam7Pass kAdam7Passes[7] = {
    {0, 0, 8, 8}, {0, 4, 8, 8}, {4, 0, 8, 4}, {0, 2, 4, 4}, {2, 0, 4, 2}, {0, 1, 2, 2}, {1, 0, 2, 1},
};

}  // namespace vantrell
