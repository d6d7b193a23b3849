#include "graphics/png/unfilter_simd.h"

#include "graphics/png/pixel_lanes.h"

namespace vantrell {

#if defined(VANTRELL_X86_VECTOR)

namespace {

// The last pixel of 16 bytes repeated over all of them.
template <std::size_t kStep>
__m128i RepeatLastPixel(__m128i x) {
  if constexpr (kStep == 1) return _mm_shuffle_epi32(_mm_shufflehi_epi16(_mm_unpackhi_epi8(x, x), 0xFF), 0xFF);
  if constexpr (kStep == 2) return _mm_shuffle_epi32(_mm_shufflehi_epi16(x, 0xFF), 0xFF);
  if constexpr (kStep == 4) return _mm_shuffle_epi32(x, 0xFF);
  if constexpr (kStep == 8) return _mm_unpackhi_epi64(x, x);
}

// Each byte plus every byte a whole number of pixels to its left within the 16.
template <std::size_t kStep>
__m128i RunningSum(__m128i x) {
  x = _mm_add_epi8(x, _mm_slli_si128(x, kStep));
  if constexpr (kStep <= 4) x = _mm_add_epi8(x, _mm_slli_si128(x, 2 * kStep));
  if constexpr (kStep <= 2) x = _mm_add_epi8(x, _mm_slli_si128(x, 4 * kStep));
  if constexpr (kStep == 1) x = _mm_add_epi8(x, _mm_slli_si128(x, 8));
  return x;
}

}  // namespace

template <std::size_t kStep>
std::size_t UnfilterSubSimd(std::uint8_t* raw, std::size_t size) {
  std::size_t i = 0;
  if constexpr (kStep == 3 || kStep == 6) {
    __m128i left = _mm_setzero_si128();
    for (; i + kStep <= size; i += kStep) {
      left = _mm_add_epi8(LoadPixel<kStep>(raw + i), left);
      StorePixel<kStep>(raw + i, left);
    }
  } else {
    __m128i carry = _mm_setzero_si128();  // the last pixel so far, repeated
    for (; i + 16 <= size; i += 16) {
      __m128i x = _mm_add_epi8(RunningSum<kStep>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(raw + i))), carry);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(raw + i), x);
      carry = RepeatLastPixel<kStep>(x);
    }
  }
  return i;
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
std::size_t UnfilterSubSimd(std::uint8_t*, std::size_t) {
  return 0;
}
template <std::size_t kStep>
bool UnfilterAverageSimd(std::uint8_t*, const std::uint8_t*, std::size_t) {
  return false;
}

#endif

template std::size_t UnfilterSubSimd<1>(std::uint8_t*, std::size_t);
template std::size_t UnfilterSubSimd<2>(std::uint8_t*, std::size_t);
template std::size_t UnfilterSubSimd<3>(std::uint8_t*, std::size_t);
template bool UnfilterAverageSimd<2>(std::uint8_t*, const std::uint8_t*, std::size_t);
template bool UnfilterAverageSimd<3>(std::uint8_t*, const std::uint8_t*, std::size_t);
template std::size_t UnfilterSubSimd<4>(std::uint8_t*, std::size_t);
template bool UnfilterAverageSimd<4>(std::uint8_t*, const std::uint8_t*, std::size_t);
template std::size_t UnfilterSubSimd<6>(std::uint8_t*, std::size_t);
template bool UnfilterAverageSimd<6>(std::uint8_t*, const std::uint8_t*, std::size_t);
template std::size_t UnfilterSubSimd<8>(std::uint8_t*, std::size_t);
template bool UnfilterAverageSimd<8>(std::uint8_t*, const std::uint8_t*, std::size_t);

}  // namespace vantrell
