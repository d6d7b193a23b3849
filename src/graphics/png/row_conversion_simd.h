#pragma once
// Vector forms of the colour row conversions without gamma: red, green, blue (and alpha)
// samples of 8 or 16 bits into blue, green, red store bytes (and the alpha plane), several
// pixels at a time; 16-bit samples keep their high-order byte.
#include <cstdint>

#include "graphics/png/simd_level.h"

namespace vantrell {

// Each converts the leading pixels of the row that it can and answers how many that were
// (0 when the build has no vector code); the caller converts the rest. None reads past
// count pixels of raw samples or writes past count pixels of store and alpha bytes.
// kLevel is kSse2, kSsse3 (whose shuffles serve SSE4.1 too) or kAvx; the CPU must have it.
template <unsigned kSampleBytes, bool kAlpha, SimdLevel kLevel>
std::uint32_t ConvertColourSimd(const std::uint8_t* raw, std::uint8_t* store, std::uint8_t* alpha, std::uint32_t count);

}  // namespace vantrell
