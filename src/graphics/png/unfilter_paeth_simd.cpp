#include "graphics/png/unfilter_paeth_simd.h"

#include "graphics/png/paeth_runs.h"
#include "graphics/png/pixel_lanes.h"

namespace vantrell {

#if defined(VANTRELL_X86_VECTOR)

namespace {

// The lane operations that differ between levels. Those of the higher levels carry their
// target attribute, so that they inline only into a row loop built for that level.
struct Sse2Lanes {
  static __m128i Abs16(__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(_mm_setzero_si128(), x)); }
  // Per byte: ifSet where the mask is set, ifClear elsewhere.
  static __m128i Select(__m128i mask, __m128i ifClear, __m128i ifSet) {
    return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, ifClear));
  }
};

struct Ssse3Lanes : Sse2Lanes {
  [[gnu::target("ssse3")]] static __m128i Abs16(__m128i x) { return _mm_abs_epi16(x); }
};

struct Sse41Lanes : Ssse3Lanes {
  [[gnu::target("sse4.1")]] static __m128i Select(__m128i mask, __m128i ifClear, __m128i ifSet) {
    return _mm_blendv_epi8(ifClear, ifSet, mask);
  }
};

// One pixel in 16-bit lanes: x filtered, a to the left, b above, c above and to the left.
// Lanes past the pixel carry whatever came along and never reach the valid ones.
template <class Lanes>
[[gnu::always_inline]] inline __m128i PaethPixel(__m128i x, __m128i a, __m128i b, __m128i c) {
  __m128i bc = _mm_sub_epi16(b, c);
  __m128i ac = _mm_sub_epi16(a, c);
  __m128i pa = Lanes::Abs16(bc);
  __m128i pb = Lanes::Abs16(ac);
  __m128i pc = Lanes::Abs16(_mm_add_epi16(ac, bc));
  // a when pa <= pb and pa <= pc; else b when pb <= pc; else c.
  __m128i bOrC = Lanes::Select(_mm_cmpgt_epi16(pb, pc), b, c);
  __m128i predictor = Lanes::Select(_mm_cmpgt_epi16(pa, _mm_min_epi16(pb, pc)), a, bOrC);
  return _mm_and_si128(_mm_add_epi16(x, predictor), _mm_set1_epi16(0xFF));
}

// The left (a) and upper-left (c) pixels stay widened to 16-bit lanes from one pixel to the
// next, and the choice is made with compare masks: the chain through a stays short. Pixels
// of 3 and 6 bytes move with single wide loads and stores while the next pixel can be
// loaded wide.
template <class Lanes, std::size_t kStep>
[[gnu::always_inline]] inline void PaethRow(std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  constexpr std::size_t kWide = kWidePixelBytes<kStep>;
  __m128i a = _mm_setzero_si128();
  __m128i c = _mm_setzero_si128();
  std::size_t i = 0;
  if (kWide > kStep && size >= kWide) {
    __m128i x = LoadWidePixel<kStep>(raw);
    for (; i + kStep + kWide <= size; i += kStep) {
      __m128i next = LoadWidePixel<kStep>(raw + i + kStep);
      __m128i b = Widen(LoadWidePixel<kStep>(above + i));
      a = PaethPixel<Lanes>(Widen(x), a, b, c);
      c = b;
      StoreWidePixel<kStep>(raw + i, _mm_packus_epi16(a, a));
      x = next;
    }
    // x holds this pixel as it was before the last wide store reached into it.
    __m128i b = Widen(LoadPixel<kStep>(above + i));
    a = PaethPixel<Lanes>(Widen(x), a, b, c);
    c = b;
    StorePixel<kStep>(raw + i, _mm_packus_epi16(a, a));
    i += kStep;
  }
#pragma GCC unroll 4
  for (; i + kStep <= size; i += kStep) {
    __m128i b = Widen(LoadPixel<kStep>(above + i));
    a = PaethPixel<Lanes>(Widen(LoadPixel<kStep>(raw + i)), a, b, c);
    c = b;
    StorePixel<kStep>(raw + i, _mm_packus_epi16(a, a));
  }
}

// Rows of flat colour: the zero runs are filled whole, the other pixels go one by one.
template <class Lanes, std::size_t kStep>
[[gnu::always_inline]] inline void PaethRowWithRuns(std::uint8_t* raw, const std::uint8_t* above,
                                                        std::size_t size) {
  __m128i a = _mm_setzero_si128();
  __m128i c = _mm_setzero_si128();
  std::size_t nextTry = kStep;  // the first pixel has no left neighbour to repeat
  for (std::size_t i = 0; i + kStep <= size;) {
    std::uint64_t x = LoadPixelBytes<kStep>(raw + i);
    if (x == 0 && i >= nextTry) {
      std::size_t end = FillPredictedRun<kStep>(raw, above, i, size, a, nextTry);
      if (end != i) {
        i = end;
        a = Widen(LoadPixel<kStep>(raw + i - kStep));
        c = Widen(LoadPixel<kStep>(above + i - kStep));
        continue;
      }
    }
    __m128i b = Widen(LoadPixel<kStep>(above + i));
    a = PaethPixel<Lanes>(Widen(_mm_cvtsi64_si128(static_cast<long long>(x))), a, b, c);
    c = b;
    StorePixel<kStep>(raw + i, _mm_packus_epi16(a, a));
    i += kStep;
  }
}

template <class Lanes, std::size_t kStep>
[[gnu::always_inline]] inline void PaethAnyRow(std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  if (HasFlatBlocks<kStep>(raw, above, size)) {
    PaethRowWithRuns<Lanes, kStep>(raw, above, size);
  } else {
    PaethRow<Lanes, kStep>(raw, above, size);
  }
}

template <std::size_t kStep>
void PaethSse2(std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  PaethAnyRow<Sse2Lanes, kStep>(raw, above, size);
}

template <std::size_t kStep>
[[gnu::target("ssse3")]] void PaethSsse3(std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  PaethAnyRow<Ssse3Lanes, kStep>(raw, above, size);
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
  } else if constexpr (kLevel == SimdLevel::kSsse3) {
    PaethSsse3<kStep>(raw, above, size);
  } else {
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
