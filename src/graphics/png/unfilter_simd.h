#pragma once
// Vector forms (SSE2) of the Sub and Average unfilters for pixels of 3, 4, 6 and 8 bytes,
// where the bytes of one pixel are independent and can be worked on together (the left
// neighbour makes the plain loops serial byte by byte). Each answers false, leaving the row
// untouched, when the build is not for 64-bit x86.
#include <cstddef>
#include <cstdint>

namespace vantrell {

template <std::size_t kStep>
bool UnfilterSubSimd(std::uint8_t* raw, std::size_t size);
template <std::size_t kStep>
bool UnfilterAverageSimd(std::uint8_t* raw, const std::uint8_t* above, std::size_t size);

constexpr bool HasSimdUnfilter(std::size_t step) { return step == 3 || step == 4 || step == 6 || step == 8; }

}  // namespace vantrell
