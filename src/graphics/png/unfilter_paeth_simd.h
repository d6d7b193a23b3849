#pragma once
// Vector forms of the Paeth unfilter for pixels of 2, 3, 4, 6 and 8 bytes, one per instruction
// set level: SSE2 everywhere on x86-64, also at the SSSE3 level; SSE4.1 adds a
// one-instruction select, AVX the encoding without register copies. Each answers false,
// leaving the row untouched, when the build has no vector code (the caller then runs the
// plain loop).
#include <cstddef>
#include <cstdint>

#include "graphics/png/simd_level.h"

namespace vantrell {

// kLevel is kSse2 or above; the caller makes sure the CPU has it.
template <std::size_t kStep, SimdLevel kLevel>
bool UnfilterPaethSimd(std::uint8_t* raw, const std::uint8_t* above, std::size_t size);

}  // namespace vantrell
