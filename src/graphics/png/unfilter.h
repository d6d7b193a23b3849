#pragma once
// Undoing the scanline filters of one row in place.
#include <cstddef>
#include <cstdint>

namespace vantrell {

// row and previous point at a filter-type byte followed by size raw bytes; previous is the
// row above (all zero for the first row of an image or pass). step is the filter step, the
// distance to the same byte of the pixel to the left. Types 0 and above 4 leave the row as
// it is.
using UnfilterRoutine = void (*)(std::uint8_t* row, const std::uint8_t* previous, std::size_t size);

// Chosen once per image, for its filter step (1 to 8), in the vector forms that the active
// level allows.
UnfilterRoutine SelectUnfilter(std::size_t step);

}  // namespace vantrell
