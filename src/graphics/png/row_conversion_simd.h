#pragma once
// The vector form of the commonest row conversion: 8-bit RGBA without gamma into blue, green,
// red store bytes and the alpha plane, four pixels at a time.
#include <cstdint>

namespace vantrell {

// Converts the first count pixels rounded down to a multiple of four and answers how many
// that were (0 when the build is not for 64-bit x86). Writes exactly 3 store bytes and one
// alpha byte per pixel converted.
std::uint32_t ConvertRgbaSimd(const std::uint8_t* raw, std::uint8_t* store, std::uint8_t* alpha, std::uint32_t count);

}  // namespace vantrell
