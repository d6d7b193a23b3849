#include "graphics/png/unfilter_simd.h"

// 64-bit x86 only, where SSE2 is always there and 64-bit moves to vector registers exist.
#if defined(__SSE2__) && (defined(__x86_64__) || defined(_M_X64))
#define VANTRELL_UNFILTER_SSE2 1
#include <emmintrin.h>

#include "graphics/png/word_access.h"
#endif

namespace vantrell {

#if defined(VANTRELL_UNFILTER_SSE2)

namespace {

// Reads and writes kStep bytes with loads and stores of whole widths (a byte count of 3 or 6
// given to memcpy goes through the stack, and the reload then stalls).
template <std::size_t kStep>
std::uint64_t LoadBytes(const std::uint8_t* p) {
  if constexpr (kStep == 3) return LoadWord<std::uint16_t>(p) | static_cast<std::uint32_t>(p[2]) << 16;
  if constexpr (kStep == 4) return LoadWord<std::uint32_t>(p);
  if constexpr (kStep == 6) return LoadWord<std::uint32_t>(p) | static_cast<std::uint64_t>(LoadWord<std::uint16_t>(p + 4)) << 32;
  if constexpr (kStep == 8) return LoadWord<std::uint64_t>(p);
}

template <std::size_t kStep>
void StoreBytes(std::uint8_t* p, std::uint64_t v) {
  if constexpr (kStep == 3) {
    StoreWord(p, static_cast<std::uint16_t>(v));
    p[2] = static_cast<std::uint8_t>(v >> 16);
  }
  if constexpr (kStep == 4) StoreWord(p, static_cast<std::uint32_t>(v));
  if constexpr (kStep == 6) {
    StoreWord(p, static_cast<std::uint32_t>(v));
    StoreWord(p + 4, static_cast<std::uint16_t>(v >> 32));
  }
  if constexpr (kStep == 8) StoreWord(p, v);
}

// One pixel in the low lanes of a register, the other lanes zero.
template <std::size_t kStep>
__m128i LoadPixel(const std::uint8_t* p) {
  return _mm_cvtsi64_si128(static_cast<long long>(LoadBytes<kStep>(p)));
}

template <std::size_t kStep>
void StorePixel(std::uint8_t* p, __m128i pixel) {
  StoreBytes<kStep>(p, static_cast<std::uint64_t>(_mm_cvtsi128_si64(pixel)));
}

// Runs body(pixel, left, above, aboveLeft) over every whole pixel of the row; each result
// is the left neighbour of the next pixel.
template <std::size_t kStep, bool kAbove, class Body>
void ForEachPixel(std::uint8_t* raw, const std::uint8_t* above, std::size_t size, Body body) {
  __m128i left = _mm_setzero_si128();
  __m128i aboveLeft = _mm_setzero_si128();
  for (std::size_t i = 0; i + kStep <= size; i += kStep) {
    __m128i up = kAbove ? LoadPixel<kStep>(above + i) : _mm_setzero_si128();
    left = body(LoadPixel<kStep>(raw + i), left, up, aboveLeft);
    aboveLeft = up;
    StorePixel<kStep>(raw + i, left);
  }
}

// |x| for 16-bit lanes.
__m128i Abs16(__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(_mm_setzero_si128(), x)); }

__m128i Widen(__m128i bytes) { return _mm_unpacklo_epi8(bytes, _mm_setzero_si128()); }

}  // namespace

template <std::size_t kStep>
bool UnfilterSubSimd(std::uint8_t* raw, std::size_t size) {
  ForEachPixel<kStep, false>(raw, nullptr, size,
                             [](__m128i x, __m128i a, __m128i, __m128i) { return _mm_add_epi8(x, a); });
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

template <std::size_t kStep>
bool UnfilterPaethSimd(std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  // The left (a) and upper-left (c) pixels stay widened to 16-bit lanes from one pixel to
  // the next, and the choice is made with compare masks: the chain through a stays short.
  const __m128i lowByte = _mm_set1_epi16(0xFF);
  __m128i a = _mm_setzero_si128();
  __m128i c = _mm_setzero_si128();
  for (std::size_t i = 0; i + kStep <= size; i += kStep) {
    __m128i b = Widen(LoadPixel<kStep>(above + i));
    __m128i x = Widen(LoadPixel<kStep>(raw + i));
    __m128i bc = _mm_sub_epi16(b, c);
    __m128i ac = _mm_sub_epi16(a, c);
    __m128i pa = Abs16(bc);
    __m128i pb = Abs16(ac);
    __m128i pc = Abs16(_mm_add_epi16(ac, bc));
    // a when pa <= pb and pa <= pc; else b when pb <= pc; else c.
    __m128i takeC = _mm_cmpgt_epi16(pb, pc);
    __m128i bOrC = _mm_or_si128(_mm_and_si128(takeC, c), _mm_andnot_si128(takeC, b));
    __m128i notA = _mm_cmpgt_epi16(pa, _mm_min_epi16(pb, pc));
    __m128i predictor = _mm_or_si128(_mm_and_si128(notA, bOrC), _mm_andnot_si128(notA, a));
    a = _mm_and_si128(_mm_add_epi16(x, predictor), lowByte);
    c = b;
    StorePixel<kStep>(raw + i, _mm_packus_epi16(a, a));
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
template <std::size_t kStep>
bool UnfilterPaethSimd(std::uint8_t*, const std::uint8_t*, std::size_t) {
  return false;
}

#endif

template bool UnfilterSubSimd<3>(std::uint8_t*, std::size_t);
template bool UnfilterAverageSimd<3>(std::uint8_t*, const std::uint8_t*, std::size_t);
template bool UnfilterPaethSimd<3>(std::uint8_t*, const std::uint8_t*, std::size_t);
template bool UnfilterSubSimd<4>(std::uint8_t*, std::size_t);
template bool UnfilterAverageSimd<4>(std::uint8_t*, const std::uint8_t*, std::size_t);
template bool UnfilterPaethSimd<4>(std::uint8_t*, const std::uint8_t*, std::size_t);
template bool UnfilterSubSimd<6>(std::uint8_t*, std::size_t);
template bool UnfilterAverageSimd<6>(std::uint8_t*, const std::uint8_t*, std::size_t);
template bool UnfilterPaethSimd<6>(std::uint8_t*, const std::uint8_t*, std::size_t);
template bool UnfilterSubSimd<8>(std::uint8_t*, std::size_t);
template bool UnfilterAverageSimd<8>(std::uint8_t*, const std::uint8_t*, std::size_t);
template bool UnfilterPaethSimd<8>(std::uint8_t*, const std::uint8_t*, std::size_t);

}  // namespace vantrell
