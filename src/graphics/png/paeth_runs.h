#pragma once
// Rows of flat colour (screenshots, drawings) hold runs where the filtered bytes are zero
// and Paeth's choice is the same all along: such a run is filled 16 bytes at a time
// instead of pixel by pixel. Rows are told apart by how many of their blocks lie under a
// row above that repeats one pixel.
#include <cstddef>
#include <cstdint>

#include "graphics/png/pixel_lanes.h"
#include "graphics/png/x86_vector.h"

#if defined(VANTRELL_X86_VECTOR)

namespace vantrell {

// One bit for each of the 16 bytes at p that is zero.
inline unsigned ZeroBytes(const std::uint8_t* p) {
  __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_setzero_si128())));
}

// One bit for each of the 16 bytes at i that is flat: zero, under a byte of the row above
// that repeats the pixel to its left.
template <std::size_t kStep>
inline unsigned FlatBytes(const std::uint8_t* raw, const std::uint8_t* above, std::size_t i) {
  __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(raw + i));
  __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
  __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i - kStep));
  __m128i flat = _mm_and_si128(_mm_cmpeq_epi8(x, _mm_setzero_si128()), _mm_cmpeq_epi8(b, c));
  return static_cast<unsigned>(_mm_movemask_epi8(flat));
}

template <std::size_t kStep>
inline bool IsFlatBlock(const std::uint8_t* raw, const std::uint8_t* above, std::size_t i) {
  return FlatBytes<kStep>(raw, above, i) == 0xFFFF;
}

// True when at least a quarter of the row is flat, judged from one 16-byte block in eight:
// worth looking for runs.
template <std::size_t kStep>
inline bool HasFlatBlocks(const std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  std::size_t flat = 0;
  std::size_t sampled = 0;
  for (std::size_t i = 16; i + 16 <= size; i += 128, ++sampled) flat += IsFlatBlock<kStep>(raw, above, i);
  return sampled != 0 && flat * 4 >= sampled;
}

// The pixel in the low kStep bytes repeated over the whole pixels of 16 bytes; the bytes
// after the last whole pixel stay zero.
template <std::size_t kStep>
inline __m128i RepeatPixel(__m128i pixel) {
  if constexpr (kStep == 2) {
    __m128i two = _mm_or_si128(pixel, _mm_slli_si128(pixel, 2));
    __m128i four = _mm_or_si128(two, _mm_slli_si128(two, 4));
    return _mm_or_si128(four, _mm_slli_si128(four, 8));
  } else if constexpr (kStep == 3) {
    __m128i two = _mm_or_si128(pixel, _mm_slli_si128(pixel, 3));
    __m128i four = _mm_or_si128(two, _mm_slli_si128(two, 6));
    return _mm_or_si128(four, _mm_slli_si128(pixel, 12));
  } else if constexpr (kStep == 4) {
    __m128i two = _mm_or_si128(pixel, _mm_slli_si128(pixel, 4));
    return _mm_or_si128(two, _mm_slli_si128(two, 8));
  } else if constexpr (kStep == 6) {
    return _mm_or_si128(pixel, _mm_slli_si128(pixel, 6));
  } else {
    return _mm_or_si128(pixel, _mm_slli_si128(pixel, 8));
  }
}

// Past the last byte whose bit is clear in the 16-bit mask of the bytes at i: no run can
// start before it.
inline std::size_t PastLastClear(std::size_t i, unsigned mask) {
  return i + 32 - static_cast<std::size_t>(__builtin_clz(~mask & 0xFFFF));
}

// At pixel i (not the first) whose filtered bytes are zero: fills the run of zero filtered
// bytes starting there when Paeth's choice is known all along it, and answers where the
// run ends. When the left pixel equals the one above it, Paeth takes the pixel above, which
// the result then equals, so the run copies the row above. When the row above repeats one
// pixel, Paeth takes the left pixel (a, widened), which then repeats. With no run it answers
// i, and sets nextTry past the byte that broke it.
template <std::size_t kStep>
inline std::size_t FillPredictedRun(std::uint8_t* raw, const std::uint8_t* above, std::size_t i, std::size_t size,
                                    __m128i a, std::size_t& nextTry) {
  constexpr std::size_t kRunBytes = 16 / kStep * kStep;
  if (i + 16 > size) {
    nextTry = size;
    return i;
  }
  unsigned zero = ZeroBytes(raw + i);
  if (zero != 0xFFFF) {
    nextTry = PastLastClear(i, zero);
    return i;
  }
  // The bytes past the whole pixels are zero and stay zero.
  if (LoadPixelBytes<kStep>(raw + i - kStep) == LoadPixelBytes<kStep>(above + i - kStep)) {
    const __m128i wholePixels = _mm_srli_si128(_mm_set1_epi8(-1), 16 - kRunBytes);
    do {
      __m128i up = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(raw + i), _mm_and_si128(up, wholePixels));
      i += kRunBytes;
    } while (i + 16 <= size && ZeroBytes(raw + i) == 0xFFFF);
    return i;
  }
  unsigned flat = FlatBytes<kStep>(raw, above, i);
  if (flat != 0xFFFF) {
    nextTry = PastLastClear(i, flat);
    return i;
  }
  __m128i pattern = RepeatPixel<kStep>(_mm_cvtsi64_si128(static_cast<long long>(
      static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(a, a))) & (~0ull >> (64 - 8 * kStep)))));
  do {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(raw + i), pattern);
    i += kRunBytes;
  } while (i + 16 <= size && IsFlatBlock<kStep>(raw, above, i));
  return i;
}

}  // namespace vantrell

#endif
