#pragma once
// Vector forms (SSE2) of the Sub and Average unfilters. The left neighbour makes the plain
// loops serial byte by byte; Sub is a running sum, which 16 bytes at a time take in a few
// shifted adds for pixels of 1, 2, 4 and 8 bytes, and pixel by pixel for 3 and 6. Average
// works on the bytes of one pixel together, for pixels of 2, 3, 4, 6 and 8 bytes, and answers
// false, leaving the row untouched, when the build is not for 64-bit x86.
#include <cstddef>
#include <cstdint>

namespace vantrell {

// Answers how many leading bytes of the row it unfiltered (0 without vector code); the caller
// does the rest.
template <std::size_t kStep>
std::size_t UnfilterSubSimd(std::uint8_t* raw, std::size_t size);
template <std::size_t kStep>
bool UnfilterAverageSimd(std::uint8_t* raw, const std::uint8_t* above, std::size_t size);

// Average and Paeth have vector forms for pixels of 2 bytes and more.
constexpr bool HasSimdUnfilter(std::size_t step) { return step >= 2; }

}  // namespace vantrell
