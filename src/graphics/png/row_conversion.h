#pragma once
// Converting one unfiltered raw row into the pixel store (and the alpha plane): the routine
// is chosen once per image from its colour type and bit depth.
#include <cstddef>
#include <cstdint>

namespace vantrell {

struct RowTarget {
  std::uint8_t* store;         // the image row in the pixel store
  std::uint8_t* alpha;         // the image row in the alpha plane, or null
  std::uint32_t count;         // pixels in the raw row
  std::uint32_t startColumn;   // where pixel k goes: startColumn + k * columnStep
  std::uint32_t columnStep;
  std::size_t rawRowSize;
  const std::uint8_t* gamma;   // file sample to stored sample, for red, green and blue
};

using RowRoutine = void (*)(const std::uint8_t* raw, const RowTarget& target);

// interlaced: the routine honours startColumn and columnStep (one routine for all seven
// passes); otherwise pixel k goes to column k. Null for a pixel format PNG forbids.
RowRoutine SelectRowRoutine(std::uint8_t colourType, std::uint8_t bitDepth, bool interlaced, bool gammaIsIdentity);

}  // namespace vantrell
