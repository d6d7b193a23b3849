#pragma once
// Windows' MulDiv: number * numerator / denominator through a 64-bit product, rounded half away
// from zero. Like Windows it gives -1 for a zero denominator or a result outside the 32-bit range.
#include <cstdint>

namespace vantrell {

std::int32_t MulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator);

}  // namespace vantrell
