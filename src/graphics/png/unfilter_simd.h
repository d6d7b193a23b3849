#pragma once
// Vector forms of the Sub, Average and Paeth unfilters for 3- and 4-byte pixels, where the
// bytes of one pixel are independent and can be worked on together. Each answers false
// when it has no form for the step (or the build has no SSE2), leaving the row untouched.
#include <cstddef>
#include <cstdint>

namespace vantrell {

bool UnfilterSubSimd(std::size_t step, std::uint8_t* raw, std::size_t size);
bool UnfilterAverageSimd(std::size_t step, std::uint8_t* raw, const std::uint8_t* above, std::size_t size);
bool UnfilterPaethSimd(std::size_t step, std::uint8_t* raw, const std::uint8_t* above, std::size_t size);

}  // namespace vantrell
