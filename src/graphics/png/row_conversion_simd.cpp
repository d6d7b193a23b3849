#include "graphics/png/row_conversion_simd.h"

#include "graphics/png/word_access.h"
#include "graphics/png/x86_vector.h"

namespace vantrell {

#if defined(VANTRELL_X86_VECTOR)

namespace {

__m128i Load16(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// The high-order bytes of sixteen big-endian 16-bit samples (the low byte of each
// little-endian lane).
__m128i HighBytes(const std::uint8_t* samples) {
  const __m128i lowByte = _mm_set1_epi16(0xFF);
  return _mm_packus_epi16(_mm_and_si128(Load16(samples), lowByte), _mm_and_si128(Load16(samples + 16), lowByte));
}

// What differs between the levels: the byte moves within one register.
struct Sse2Shuffles {
  // Five RGB pixels in the first 15 bytes become blue, green, red; the 16th byte is left
  // as it came (it belongs to the next pixel, which is written later).
  static __m128i SwapRedAndBlue(__m128i rgb) {
    const __m128i firsts = _mm_setr_epi8(-1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, 0);
    const __m128i middles = _mm_setr_epi8(0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, -1);
    const __m128i lasts = _mm_setr_epi8(0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0);
    return _mm_or_si128(_mm_or_si128(_mm_and_si128(_mm_srli_si128(rgb, 2), firsts), _mm_and_si128(rgb, middles)),
                        _mm_and_si128(_mm_slli_si128(rgb, 2), lasts));
  }

  // Four RGBA pixels: 12 store bytes and 4 alpha bytes.
  static void StoreRgbaPixels(__m128i rgba, std::uint8_t* store, std::uint8_t* alpha) {
    const __m128i greenAlpha = _mm_set1_epi32(static_cast<int>(0xFF00FF00u));
    const __m128i lowByte = _mm_set1_epi32(0xFF);
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    const __m128i firstOfPair = _mm_set1_epi64x(0x00FFFFFF);
    const __m128i secondOfPair = _mm_set1_epi64x(0xFFFFFF000000);
    const __m128i firstSix = _mm_set_epi32(0, 0, 0xFFFF, -1);
    const __m128i nextSix = _mm_set_epi32(0, -1, static_cast<int>(0xFFFF0000u), 0);
    // Red and blue change places in every pixel.
    __m128i bgra = _mm_or_si128(_mm_and_si128(rgba, greenAlpha),
                                _mm_or_si128(_mm_and_si128(_mm_srli_epi32(rgba, 16), lowByte),
                                             _mm_slli_epi32(_mm_and_si128(rgba, lowByte), 16)));
    __m128i opacity = _mm_srli_epi32(rgba, 24);
    opacity = _mm_packus_epi16(_mm_packs_epi32(opacity, opacity), opacity);
    StoreWord(alpha, static_cast<std::uint32_t>(_mm_cvtsi128_si32(opacity)));
    // Dropping the fourth byte: first the pixels of each 64-bit half, then the two halves.
    __m128i bgr = _mm_and_si128(bgra, colour);
    __m128i pairs = _mm_or_si128(_mm_and_si128(bgr, firstOfPair), _mm_and_si128(_mm_srli_epi64(bgr, 8), secondOfPair));
    __m128i packed = _mm_or_si128(_mm_and_si128(pairs, firstSix), _mm_and_si128(_mm_srli_si128(pairs, 2), nextSix));
    StoreTwelve(store, packed);
  }

  // Eight RGBA pixels: 24 store bytes and 8 alpha bytes.
  static void StoreRgbaPixels8(__m128i first, __m128i second, std::uint8_t* store, std::uint8_t* alpha) {
    StoreRgbaPixels(first, store, alpha);
    StoreRgbaPixels(second, store + 12, alpha + 4);
  }

  static void StoreTwelve(std::uint8_t* store, __m128i bytes) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(store), bytes);
    StoreWord(store + 8, static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(bytes, 8))));
  }
};

// SSSE3 moves any bytes within a register in one shuffle.
struct Ssse3Shuffles {
  [[gnu::target("ssse3")]] static __m128i SwapRedAndBlue(__m128i rgb) {
    return _mm_shuffle_epi8(rgb, _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, 15));
  }

  [[gnu::target("ssse3")]] static void StoreRgbaPixels(__m128i rgba, std::uint8_t* store, std::uint8_t* alpha) {
    const __m128i toBgr = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    const __m128i toAlpha = _mm_setr_epi8(3, 7, 11, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    StoreWord(alpha, static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi8(rgba, toAlpha))));
    Sse2Shuffles::StoreTwelve(store, _mm_shuffle_epi8(rgba, toBgr));
  }

  // The 24 colour bytes as one 16-byte and one 8-byte store, the alpha bytes as one.
  [[gnu::target("ssse3")]] static void StoreRgbaPixels8(__m128i first, __m128i second, std::uint8_t* store,
                                                        std::uint8_t* alpha) {
    const __m128i toBgr = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    const __m128i toAlpha = _mm_setr_epi8(3, 7, 11, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    __m128i bgr1 = _mm_shuffle_epi8(first, toBgr);
    __m128i bgr2 = _mm_shuffle_epi8(second, toBgr);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(store), _mm_or_si128(bgr1, _mm_slli_si128(bgr2, 12)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(store + 16), _mm_srli_si128(bgr2, 4));
    __m128i opacity = _mm_unpacklo_epi32(_mm_shuffle_epi8(first, toAlpha), _mm_shuffle_epi8(second, toAlpha));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(alpha), opacity);
  }
};

template <class Shuffles, unsigned kSampleBytes, bool kAlpha>
[[gnu::always_inline]] inline std::uint32_t ConvertRow(const std::uint8_t* raw, std::uint8_t* store,
                                                       std::uint8_t* alpha, std::uint32_t count) {
  constexpr std::uint32_t kPixelBytes = (kAlpha ? 4 : 3) * kSampleBytes;
  std::uint32_t done = 0;
  if constexpr (kAlpha) {
    for (; done + 8 <= count; done += 8, raw += 8 * kPixelBytes, store += 24) {
      __m128i first = kSampleBytes == 2 ? HighBytes(raw) : Load16(raw);
      __m128i second = kSampleBytes == 2 ? HighBytes(raw + 4 * kPixelBytes) : Load16(raw + 4 * kPixelBytes);
      Shuffles::StoreRgbaPixels8(first, second, store, alpha + done);
    }
    for (; done + 4 <= count; done += 4, raw += 4 * kPixelBytes, store += 12) {
      Shuffles::StoreRgbaPixels(kSampleBytes == 2 ? HighBytes(raw) : Load16(raw), store, alpha + done);
    }
  } else {
    // Five pixels a step, loading and storing 16 bytes: a sixth pixel must follow in both rows.
    for (; done + 6 <= count; done += 5, raw += 5 * kPixelBytes, store += 15) {
      __m128i rgb = kSampleBytes == 2 ? HighBytes(raw) : Load16(raw);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(store), Shuffles::SwapRedAndBlue(rgb));
    }
  }
  return done;
}

template <unsigned kSampleBytes, bool kAlpha>
std::uint32_t ConvertSse2(const std::uint8_t* raw, std::uint8_t* store, std::uint8_t* alpha, std::uint32_t count) {
  return ConvertRow<Sse2Shuffles, kSampleBytes, kAlpha>(raw, store, alpha, count);
}

template <unsigned kSampleBytes, bool kAlpha>
[[gnu::target("ssse3")]] std::uint32_t ConvertSsse3(const std::uint8_t* raw, std::uint8_t* store, std::uint8_t* alpha,
                                                    std::uint32_t count) {
  return ConvertRow<Ssse3Shuffles, kSampleBytes, kAlpha>(raw, store, alpha, count);
}

template <unsigned kSampleBytes, bool kAlpha>
[[gnu::target("avx")]] std::uint32_t ConvertAvx(const std::uint8_t* raw, std::uint8_t* store, std::uint8_t* alpha,
                                                std::uint32_t count) {
  return ConvertRow<Ssse3Shuffles, kSampleBytes, kAlpha>(raw, store, alpha, count);
}

}  // namespace

template <unsigned kSampleBytes, bool kAlpha, SimdLevel kLevel>
std::uint32_t ConvertColourSimd(const std::uint8_t* raw, std::uint8_t* store, std::uint8_t* alpha, std::uint32_t count) {
  if constexpr (kLevel == SimdLevel::kAvx) return ConvertAvx<kSampleBytes, kAlpha>(raw, store, alpha, count);
  if constexpr (kLevel >= SimdLevel::kSsse3) return ConvertSsse3<kSampleBytes, kAlpha>(raw, store, alpha, count);
  return ConvertSse2<kSampleBytes, kAlpha>(raw, store, alpha, count);
}

#else

template <unsigned kSampleBytes, bool kAlpha, SimdLevel kLevel>
std::uint32_t ConvertColourSimd(const std::uint8_t*, std::uint8_t*, std::uint8_t*, std::uint32_t) {
  return 0;
}

#endif

#define VANTRELL_CONVERT_LEVELS(bytes, alpha)                                                              \
  template std::uint32_t ConvertColourSimd<bytes, alpha, SimdLevel::kSse2>(const std::uint8_t*, std::uint8_t*,  \
                                                                           std::uint8_t*, std::uint32_t);       \
  template std::uint32_t ConvertColourSimd<bytes, alpha, SimdLevel::kSsse3>(const std::uint8_t*, std::uint8_t*, \
                                                                            std::uint8_t*, std::uint32_t);      \
  template std::uint32_t ConvertColourSimd<bytes, alpha, SimdLevel::kAvx>(const std::uint8_t*, std::uint8_t*,   \
                                                                          std::uint8_t*, std::uint32_t);
VANTRELL_CONVERT_LEVELS(1, false)
VANTRELL_CONVERT_LEVELS(1, true)
VANTRELL_CONVERT_LEVELS(2, false)
VANTRELL_CONVERT_LEVELS(2, true)
#undef VANTRELL_CONVERT_LEVELS

}  // namespace vantrell
