#include "graphics/png/unfilter_simd.h"

#include "graphics/png/pixel_lanes.h"

namespace vantrell {

#if defined(VANTRELL_X86_VECTOR)

template <std::size_t kStep>
bool UnfilterSubSimd(std::uint8_t* raw, std::size_t size) {
  __m128i left = _mm_setzero_si128();
  for (std::size_t i = 0; i + kStep <= size; i += kStep) {
    left = _mm_add_epi8(LoadPixel<kStep>(raw + i), left);
    StorePixel<kStep>(raw + i, left);
  }
  return true;
}

template <std::size_t kStep>
bool UnfilterAverageSimd(std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  // floor((a + b) / 2) is ~avg(~a, ~b), avg rounding up. Carrying the left neighbour as
  // its complement n = ~a, each result r = x + ~avg(n, ~b) gives the next n = avg(n, ~b) - x:
  // two dependent steps per pixel instead of four.
  const __m128i ones = _mm_set1_epi8(-1);
  __m128i notLeft = ones;
  for (std::size_t i = 0; i + kStep <= size; i += kStep) {
    __m128i notAbove = _mm_xor_si128(LoadPixel<kStep>(above + i), ones);
    notLeft = _mm_sub_epi8(_mm_avg_epu8(notLeft, notAbove), LoadPixel<kStep>(raw + i));
    StorePixel<kStep>(raw + i, _mm_xor_si128(notLeft, ones));
  }
  return true;
}

#else

template <std::size_t kStep>
bool UnfilterSubSimd(std::uint8_t*, std::size_t) {
  return false;
}
template <std::size_t kStep>
bool UnfilterAverageSimd(std::uint8_t*, const std::uint8_t*, std::size_t) {
  return false;
}

#endif

template bool UnfilterSubSimd<3>(std::uint8_t*, std::size_t);
template bool UnfilterAverageSimd<3>(std::uint8_t*, const std::uint8_t*, std::size_t);
template bool UnfilterSubSimd<4>(std::uint8_t*, std::size_t);
template bool UnfilterAverageSimd<4>(std::uint8_t*, const std::uint8_t*, std::size_t);
template bool UnfilterSubSimd<6>(std::uint8_t*, std::size_t);
template bool UnfilterAverageSimd<6>(std::uint8_t*, const std::uint8_t*, std::size_t);
template bool UnfilterSubSimd<8>(std::uint8_t*, std::size_t);
template bool UnfilterAverageSimd<8>(std::uint8_t*, const std::uint8_t*, std::size_t);

}  // namespace vantrell
