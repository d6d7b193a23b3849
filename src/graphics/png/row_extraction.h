#pragma once
// Building one raw (unfiltered) row of the image data from the pixel store, for saving:
// the mirror of the row conversion, chosen once per image.
#include <cstddef>
#include <cstdint>

namespace vantrell {

struct RowSource {
  const std::uint8_t* store;   // the image row in the pixel store
  const std::uint8_t* alpha;   // the image row in the alpha plane, or null
  std::uint32_t count;         // pixels in the raw row
  std::uint32_t startColumn;   // raw pixel k comes from startColumn + k * columnStep
  std::uint32_t columnStep;
  std::size_t rawRowSize;
  const std::uint8_t* inverseGamma;  // stored sample to file sample, for red, green and blue
};

using ExtractRoutine = void (*)(std::uint8_t* raw, const RowSource& source);

// Raw pixel k comes from store column startColumn + k * columnStep, so one routine serves
// progressive rows and every Adam7 pass. bitDepth is the depth written (two-bit stores are
// written at four bits). Null for a pixel format PNG forbids.
ExtractRoutine SelectExtractRoutine(std::uint8_t colourType, std::uint8_t bitDepth);

}  // namespace vantrell
