#pragma once
// Moving one pixel of 2, 3, 4, 6 or 8 bytes between a row and the low lanes of a vector
// register (the other lanes zero), for the vector unfilters.
#include <cstddef>
#include <cstdint>

#include "graphics/png/word_access.h"
#include "graphics/png/x86_vector.h"

#if defined(VANTRELL_X86_VECTOR)

namespace vantrell {

// Whole-width loads and stores: a byte count of 3 or 6 given to memcpy goes through the
// stack, and the reload then stalls.
template <std::size_t kStep>
inline std::uint64_t LoadPixelBytes(const std::uint8_t* p) {
  if constexpr (kStep == 2) return LoadWord<std::uint16_t>(p);
  if constexpr (kStep == 3) return LoadWord<std::uint16_t>(p) | static_cast<std::uint32_t>(p[2]) << 16;
  if constexpr (kStep == 4) return LoadWord<std::uint32_t>(p);
  if constexpr (kStep == 6) return LoadWord<std::uint32_t>(p) | static_cast<std::uint64_t>(LoadWord<std::uint16_t>(p + 4)) << 32;
  if constexpr (kStep == 8) return LoadWord<std::uint64_t>(p);
}

template <std::size_t kStep>
inline void StorePixelBytes(std::uint8_t* p, std::uint64_t v) {
  if constexpr (kStep == 2) StoreWord(p, static_cast<std::uint16_t>(v));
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

template <std::size_t kStep>
inline __m128i LoadPixel(const std::uint8_t* p) {
  return _mm_cvtsi64_si128(static_cast<long long>(LoadPixelBytes<kStep>(p)));
}

template <std::size_t kStep>
inline void StorePixel(std::uint8_t* p, __m128i pixel) {
  StorePixelBytes<kStep>(p, static_cast<std::uint64_t>(_mm_cvtsi128_si64(pixel)));
}

// Pixels of 3 and 6 bytes also move as 4 and 8 bytes, one load or store each; the bytes past
// the pixel then belong to the next one, so the caller must keep them in bounds and store
// them back as they were.
template <std::size_t kStep>
constexpr std::size_t kWidePixelBytes = kStep == 3 ? 4 : kStep == 6 ? 8 : kStep;

template <std::size_t kStep>
inline __m128i LoadWidePixel(const std::uint8_t* p) {
  if constexpr (kWidePixelBytes<kStep> == 4) return _mm_cvtsi32_si128(static_cast<int>(LoadWord<std::uint32_t>(p)));
  if constexpr (kWidePixelBytes<kStep> == 8) return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
  if constexpr (kWidePixelBytes<kStep> == 2) return LoadPixel<2>(p);
}

template <std::size_t kStep>
inline void StoreWidePixel(std::uint8_t* p, __m128i pixel) {
  if constexpr (kWidePixelBytes<kStep> == 4) StoreWord(p, static_cast<std::uint32_t>(_mm_cvtsi128_si32(pixel)));
  if constexpr (kWidePixelBytes<kStep> == 8) _mm_storel_epi64(reinterpret_cast<__m128i*>(p), pixel);
  if constexpr (kWidePixelBytes<kStep> == 2) StorePixel<2>(p, pixel);
}

// The low eight bytes widened to 16-bit lanes.
inline __m128i Widen(__m128i bytes) { return _mm_unpacklo_epi8(bytes, _mm_setzero_si128()); }

}  // namespace vantrell

#endif
