#include "graphics/png/row_conversion_simd.h"

#if defined(__SSE2__) && (defined(__x86_64__) || defined(_M_X64))
#define VANTRELL_CONVERT_SSE2 1
#include <emmintrin.h>

#include "graphics/png/word_access.h"
#endif

namespace vantrell {

#if defined(VANTRELL_CONVERT_SSE2)

std::uint32_t ConvertRgbaSimd(const std::uint8_t* raw, std::uint8_t* store, std::uint8_t* alpha, std::uint32_t count) {
  const __m128i greenAlpha = _mm_set1_epi32(static_cast<int>(0xFF00FF00u));
  const __m128i lowByte = _mm_set1_epi32(0xFF);
  const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
  const __m128i firstOfPair = _mm_set1_epi64x(0x00FFFFFF);
  const __m128i secondOfPair = _mm_set1_epi64x(0xFFFFFF000000);
  const __m128i firstSix = _mm_set_epi32(0, 0, 0xFFFF, -1);
  const __m128i nextSix = _mm_set_epi32(0, -1, static_cast<int>(0xFFFF0000u), 0);
  std::uint32_t done = 0;
  for (; done + 4 <= count; done += 4, raw += 16, store += 12) {
    __m128i rgba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(raw));
    // Red and blue change places in every pixel.
    __m128i bgra = _mm_or_si128(_mm_and_si128(rgba, greenAlpha),
                                _mm_or_si128(_mm_and_si128(_mm_srli_epi32(rgba, 16), lowByte),
                                             _mm_slli_epi32(_mm_and_si128(rgba, lowByte), 16)));
    __m128i opacity = _mm_srli_epi32(rgba, 24);
    opacity = _mm_packus_epi16(_mm_packs_epi32(opacity, opacity), opacity);
    StoreWord(alpha + done, static_cast<std::uint32_t>(_mm_cvtsi128_si32(opacity)));
    // Dropping the fourth byte: first the pixels of each 64-bit half, then the two halves.
    __m128i bgr = _mm_and_si128(bgra, colour);
    __m128i pairs = _mm_or_si128(_mm_and_si128(bgr, firstOfPair), _mm_and_si128(_mm_srli_epi64(bgr, 8), secondOfPair));
    __m128i packed = _mm_or_si128(_mm_and_si128(pairs, firstSix), _mm_and_si128(_mm_srli_si128(pairs, 2), nextSix));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(store), packed);
    StoreWord(store + 8, static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(packed, 8))));
  }
  return done;
}

#else

std::uint32_t ConvertRgbaSimd(const std::uint8_t*, std::uint8_t*, std::uint8_t*, std::uint32_t) { return 0; }

#endif

}  // namespace vantrell
