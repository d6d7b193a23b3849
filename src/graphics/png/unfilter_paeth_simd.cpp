#include "graphics/png/unfilter_paeth_simd.h"

#include "graphics/png/paeth_runs.h"
#include "graphics/png/pixel_lanes.h"

namespace vantrell {

#if defined(VANTRELL_X86_VECTOR)

namespace {

// The lane operation that differs between levels. That of the higher level carries its
// target attribute, so that it inlines only into a row loop built for that level.
struct Sse2Lanes {
  // Per byte: ifSet where the mask is set, ifClear elsewhere.
  static __m128i Select(__m128i mask, __m128i ifClear, __m128i ifSet) {
    return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, ifClear));
  }
};

struct Sse41Lanes {
  [[gnu::target("sse4.1")]] static __m128i Select(__m128i mask, __m128i ifClear, __m128i ifSet) {
    return _mm_blendv_epi8(ifClear, ifSet, mask);
  }
};

// What Paeth needs from the row above alone, b above and c above and to the left, both
// widened: 3c - b. It can be made for several pixels at once, off the chain through a.
inline __m128i AboveTerm(__m128i b, __m128i c) { return _mm_sub_epi16(_mm_mullo_epi16(c, _mm_set1_epi16(3)), b); }

// The predictor of one pixel in 16-bit lanes: a to the left, b above, c above and to the
// left, aboveTerm from AboveTerm(b, c). The three distances of the usual form come down to two
// compares against t = 3c - a - b: with lo and hi the smaller and larger of a and b, the
// predictor is hi when t <= lo, else lo when hi <= t, else c (the same choice, ties
// included). Lanes past the pixel carry whatever came along and never reach the valid ones.
template <class Lanes>
[[gnu::always_inline]] inline __m128i PaethPredictor(__m128i a, __m128i b, __m128i c, __m128i aboveTerm) {
  __m128i t = _mm_sub_epi16(aboveTerm, a);
  __m128i lo = _mm_min_epi16(a, b);
  __m128i hi = _mm_max_epi16(a, b);
  __m128i loOrC = Lanes::Select(_mm_cmpgt_epi16(hi, t), lo, c);
  return Lanes::Select(_mm_cmpgt_epi16(t, lo), hi, loOrC);
}

// The filtered bytes x plus their predictor, modulo 256.
inline __m128i AddFiltered(__m128i x, __m128i predictor) {
  return _mm_and_si128(_mm_add_epi16(x, predictor), _mm_set1_epi16(0xFF));
}

template <class Lanes>
[[gnu::always_inline]] inline __m128i PaethPixel(__m128i x, __m128i a, __m128i b, __m128i c, __m128i aboveTerm) {
  return AddFiltered(x, PaethPredictor<Lanes>(a, b, c, aboveTerm));
}

// Four pixels of 4 bytes at raw, two to a register in 16-bit lanes: b, c, the above term
// and the filtered bytes are made for all four at once, and only the chain through a goes
// pixel by pixel, each pixel in its own half of a register. a comes and goes in the low half.
template <class Lanes>
[[gnu::always_inline]] inline void PaethFourPixels(std::uint8_t* raw, __m128i bBytes, __m128i cBytes, __m128i& a) {
  const __m128i zero = _mm_setzero_si128();
  __m128i xBytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(raw));
  __m128i b01 = _mm_unpacklo_epi8(bBytes, zero);
  __m128i b23 = _mm_unpackhi_epi8(bBytes, zero);
  __m128i c01 = _mm_unpacklo_epi8(cBytes, zero);
  __m128i c23 = _mm_unpackhi_epi8(cBytes, zero);
  __m128i x01 = _mm_unpacklo_epi8(xBytes, zero);
  __m128i x23 = _mm_unpackhi_epi8(xBytes, zero);
  __m128i term01 = AboveTerm(b01, c01);
  __m128i term23 = AboveTerm(b23, c23);
  // Each result is valid in one half; duplicating it puts it where the next pixel's a is.
  __m128i p0 = PaethPixel<Lanes>(x01, a, b01, c01, term01);
  __m128i a1 = _mm_unpacklo_epi64(p0, p0);
  __m128i p1 = PaethPixel<Lanes>(x01, a1, b01, c01, term01);
  __m128i a2 = _mm_unpackhi_epi64(p1, p1);
  __m128i p2 = PaethPixel<Lanes>(x23, a2, b23, c23, term23);
  __m128i a3 = _mm_unpacklo_epi64(p2, p2);
  __m128i p3 = PaethPixel<Lanes>(x23, a3, b23, c23, term23);
  a = _mm_unpackhi_epi64(p3, p3);
  __m128i pixels = _mm_packus_epi16(_mm_unpackhi_epi64(a1, p1), _mm_unpackhi_epi64(a3, p3));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(raw), pixels);
}

// Pixels of 4 bytes, four a turn, up to the last 16 bytes of the row; answers where it
// stopped.
template <class Lanes>
[[gnu::always_inline]] inline std::size_t PaethFourAtATime(std::uint8_t* raw, const std::uint8_t* above,
                                                             std::size_t size, __m128i& a) {
  if (size < 16) return 0;
  __m128i bBytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above));
  PaethFourPixels<Lanes>(raw, bBytes, _mm_slli_si128(bBytes, 4), a);  // nothing above and to the left
  std::size_t i = 16;
  for (; i + 16 <= size; i += 16) {
    PaethFourPixels<Lanes>(raw + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i)),
                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i - 4)), a);
  }
  return i;
}

// The filtered bytes of the pixel at p: kStep bytes, or a whole word when kWideMove.
template <std::size_t kStep, bool kWideMove>
inline std::uint64_t LoadPixelWord(const std::uint8_t* p) {
  if constexpr (kWideMove && kWidePixelBytes<kStep> == 4) return LoadWord<std::uint32_t>(p);
  if constexpr (kWideMove && kWidePixelBytes<kStep> == 8) return LoadWord<std::uint64_t>(p);
  return LoadPixelBytes<kStep>(p);
}

// The pixels of a row from i on, one by one, while each can move as kWideMove says; answers
// where it stopped. The left (a) and upper-left (c) pixels stay widened to 16-bit lanes from
// one pixel to the next, and the choice is made with compare masks: the chain through a
// stays short. A wide move (pixels of 3 and 6 bytes as 4 and 8) takes the bytes past the
// pixel along and writes them back as they were, their predictor held at zero. kRuns: in
// rows of flat colour the zero runs are filled whole.
template <class Lanes, std::size_t kStep, bool kWideMove, bool kRuns>
[[gnu::always_inline]] inline std::size_t PaethSpan(std::uint8_t* raw, const std::uint8_t* above, std::size_t size,
                                                    std::size_t i, __m128i& a, __m128i& c, std::size_t& nextTry) {
  constexpr std::size_t kMove = kWideMove ? kWidePixelBytes<kStep> : kStep;
  constexpr std::uint64_t kPixelBits = ~0ull >> (64 - 8 * kStep);
  const __m128i pixelLanes = Widen(_mm_cvtsi64_si128(static_cast<long long>(kPixelBits)));
  while (i + kMove <= size) {
    std::uint64_t x = LoadPixelWord<kStep, kWideMove>(raw + i);
    if (kRuns && (x & kPixelBits) == 0 && i >= nextTry) {
      std::size_t end = FillPredictedRun<kStep>(raw, above, i, size, a, nextTry);
      if (end != i) {
        i = end;
        a = Widen(LoadPixel<kStep>(raw + i - kStep));
        c = Widen(LoadPixel<kStep>(above + i - kStep));
        continue;
      }
    }
    __m128i b = Widen(kWideMove ? LoadWidePixel<kStep>(above + i) : LoadPixel<kStep>(above + i));
    __m128i predictor = PaethPredictor<Lanes>(a, b, c, AboveTerm(b, c));
    if constexpr (kMove != kStep) predictor = _mm_and_si128(predictor, pixelLanes);
    a = AddFiltered(Widen(_mm_cvtsi64_si128(static_cast<long long>(x))), predictor);
    c = b;
    if constexpr (kWideMove) {
      StoreWidePixel<kStep>(raw + i, _mm_packus_epi16(a, a));
    } else {
      StorePixel<kStep>(raw + i, _mm_packus_epi16(a, a));
    }
    i += kStep;
  }
  return i;
}

// A whole row: pixels of 4 bytes four at a time as far as they go, the others wide while
// the row allows it, the last ones narrow.
template <class Lanes, std::size_t kStep, bool kRuns>
[[gnu::always_inline]] inline void PaethRow(std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  __m128i a = _mm_setzero_si128();
  __m128i c = _mm_setzero_si128();
  std::size_t nextTry = kStep;  // the first pixel has no left neighbour to repeat
  std::size_t i = 0;
  if constexpr (kStep == 4 && !kRuns) {
    i = PaethFourAtATime<Lanes>(raw, above, size, a);
    if (i != 0) c = Widen(LoadPixel<kStep>(above + i - kStep));
  }
  i = PaethSpan<Lanes, kStep, true, kRuns>(raw, above, size, i, a, c, nextTry);
  if constexpr (kWidePixelBytes<kStep> != kStep) PaethSpan<Lanes, kStep, false, kRuns>(raw, above, size, i, a, c, nextTry);
}

template <class Lanes, std::size_t kStep>
[[gnu::always_inline]] inline void PaethAnyRow(std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  if (HasFlatBlocks<kStep>(raw, above, size)) {
    PaethRow<Lanes, kStep, true>(raw, above, size);
  } else {
    PaethRow<Lanes, kStep, false>(raw, above, size);
  }
}

template <std::size_t kStep>
void PaethSse2(std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  PaethAnyRow<Sse2Lanes, kStep>(raw, above, size);
}

template <std::size_t kStep>
[[gnu::target("sse4.1")]] void PaethSse41(std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  PaethAnyRow<Sse41Lanes, kStep>(raw, above, size);
}

template <std::size_t kStep>
[[gnu::target("avx")]] void PaethAvx(std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  PaethAnyRow<Sse41Lanes, kStep>(raw, above, size);
}

}  // namespace

template <std::size_t kStep, SimdLevel kLevel>
bool UnfilterPaethSimd(std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  if constexpr (kLevel == SimdLevel::kAvx) {
    PaethAvx<kStep>(raw, above, size);
  } else if constexpr (kLevel == SimdLevel::kSse41) {
    PaethSse41<kStep>(raw, above, size);
  } else {  // SSSE3 adds nothing that Paeth uses
    PaethSse2<kStep>(raw, above, size);
  }
  return true;
}

#else

template <std::size_t kStep, SimdLevel kLevel>
bool UnfilterPaethSimd(std::uint8_t*, const std::uint8_t*, std::size_t) {
  return false;
}

#endif

#define VANTRELL_PAETH_LEVELS(step)                                                                      \
  template bool UnfilterPaethSimd<step, SimdLevel::kSse2>(std::uint8_t*, const std::uint8_t*, std::size_t);  \
  template bool UnfilterPaethSimd<step, SimdLevel::kSsse3>(std::uint8_t*, const std::uint8_t*, std::size_t); \
  template bool UnfilterPaethSimd<step, SimdLevel::kSse41>(std::uint8_t*, const std::uint8_t*, std::size_t); \
  template bool UnfilterPaethSimd<step, SimdLevel::kAvx>(std::uint8_t*, const std::uint8_t*, std::size_t);
VANTRELL_PAETH_LEVELS(2)
VANTRELL_PAETH_LEVELS(3)
VANTRELL_PAETH_LEVELS(4)
VANTRELL_PAETH_LEVELS(6)
VANTRELL_PAETH_LEVELS(8)
#undef VANTRELL_PAETH_LEVELS

}  // namespace vantrell
