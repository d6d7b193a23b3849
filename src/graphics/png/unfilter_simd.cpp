#include "graphics/png/unfilter_simd.h"

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstring>
#endif

namespace vantrell {

#if defined(__SSE2__)

namespace {

// One pixel of 3 or 4 bytes in the low lanes of a register; the other lanes are zero.
__m128i LoadPixel(const std::uint8_t* p, std::size_t step) {
  std::uint32_t v = 0;
  std::memcpy(&v, p, step);
  return _mm_cvtsi32_si128(static_cast<int>(v));
}

void StorePixel(std::uint8_t* p, __m128i pixel, std::size_t step) {
  auto v = static_cast<std::uint32_t>(_mm_cvtsi128_si32(pixel));
  std::memcpy(p, &v, step);
}

// Runs body(pixel, above) -> result over every whole pixel of the row, each result being
// the left neighbour of the next.
template <class Body>
void ForEachPixel(std::size_t step, std::uint8_t* raw, const std::uint8_t* above, std::size_t size, Body body) {
  __m128i left = _mm_setzero_si128();
  __m128i aboveLeft = _mm_setzero_si128();
  for (std::size_t i = 0; i + step <= size; i += step) {
    __m128i up = above ? LoadPixel(above + i, step) : _mm_setzero_si128();
    left = body(LoadPixel(raw + i, step), left, up, aboveLeft);
    aboveLeft = up;
    StorePixel(raw + i, left, step);
  }
}

// |x| for 16-bit lanes.
__m128i Abs16(__m128i x) {
  __m128i negative = _mm_srai_epi16(x, 15);
  return _mm_sub_epi16(_mm_xor_si128(x, negative), negative);
}

__m128i Widen(__m128i bytes) { return _mm_unpacklo_epi8(bytes, _mm_setzero_si128()); }

}  // namespace

bool UnfilterSubSimd(std::size_t step, std::uint8_t* raw, std::size_t size) {
  if (step != 3 && step != 4) return false;
  ForEachPixel(step, raw, nullptr, size,
               [](__m128i x, __m128i a, __m128i, __m128i) { return _mm_add_epi8(x, a); });
  return true;
}

bool UnfilterAverageSimd(std::size_t step, std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  if (step != 3 && step != 4) return false;
  ForEachPixel(step, raw, above, size, [](__m128i x, __m128i a, __m128i b, __m128i) {
    // avg rounds up; taking off the carry of (a ^ b) & 1 makes it round down.
    __m128i average = _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), _mm_set1_epi8(1)));
    return _mm_add_epi8(x, average);
  });
  return true;
}

bool UnfilterPaethSimd(std::size_t step, std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  if (step != 3 && step != 4) return false;
  ForEachPixel(step, raw, above, size, [](__m128i x, __m128i a8, __m128i b8, __m128i c8) {
    __m128i a = Widen(a8);
    __m128i b = Widen(b8);
    __m128i c = Widen(c8);
    __m128i pa = Abs16(_mm_sub_epi16(b, c));
    __m128i pb = Abs16(_mm_sub_epi16(a, c));
    __m128i pc = Abs16(_mm_add_epi16(_mm_sub_epi16(b, c), _mm_sub_epi16(a, c)));
    // a when pa <= pb and pa <= pc; else b when pb <= pc; else c.
    __m128i smallest = _mm_min_epi16(_mm_min_epi16(pa, pb), pc);
    __m128i pickA = _mm_cmpeq_epi16(smallest, pa);
    __m128i pickB = _mm_andnot_si128(pickA, _mm_cmpeq_epi16(smallest, pb));
    __m128i pickC = _mm_andnot_si128(_mm_or_si128(pickA, pickB), _mm_set1_epi16(-1));
    __m128i predictor = _mm_or_si128(_mm_or_si128(_mm_and_si128(pickA, a), _mm_and_si128(pickB, b)),
                                     _mm_and_si128(pickC, c));
    return _mm_add_epi8(x, _mm_packus_epi16(predictor, predictor));
  });
  return true;
}

#else

bool UnfilterSubSimd(std::size_t, std::uint8_t*, std::size_t) { return false; }
bool UnfilterAverageSimd(std::size_t, std::uint8_t*, const std::uint8_t*, std::size_t) { return false; }
bool UnfilterPaethSimd(std::size_t, std::uint8_t*, const std::uint8_t*, std::size_t) { return false; }

#endif

}  // namespace vantrell
