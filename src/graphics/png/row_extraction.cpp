#include "graphics/png/row_extraction.h"

#include <cstring>

#include "graphics/png/packed_samples.h"
#include "graphics/png/pixel_format.h"

namespace vantrell {

namespace {

// Each format takes store column x into raw pixel k; 16-bit samples get the stored byte as
// their high-order byte and 0 as the low-order byte.

template <unsigned kBits>
struct PackedFormat {
  static constexpr bool kCopies = true;
  static void Take(std::uint8_t* raw, std::uint32_t k, std::uint32_t x, const RowSource& s) {
    PutPackedSample<kBits>(raw, k, GetPackedSample<kBits>(s.store, x));
  }
};

template <unsigned kBytes>
void PutSample(std::uint8_t* p, std::uint8_t value) {
  p[0] = value;
  if constexpr (kBytes == 2) p[1] = 0;
}

struct Grey16Format {
  static constexpr bool kCopies = false;
  static void Take(std::uint8_t* raw, std::uint32_t k, std::uint32_t x, const RowSource& s) {
    PutSample<2>(raw + 2 * static_cast<std::size_t>(k), s.store[x]);
  }
};

template <unsigned kBytes>
struct GreyAlphaFormat {
  static constexpr bool kCopies = false;
  static void Take(std::uint8_t* raw, std::uint32_t k, std::uint32_t x, const RowSource& s) {
    std::uint8_t* p = raw + static_cast<std::size_t>(k) * 2 * kBytes;
    PutSample<kBytes>(p, s.store[x]);
    PutSample<kBytes>(p + kBytes, s.alpha[x]);
  }
};

template <unsigned kBytes, bool kAlpha>
struct ColourFormat {
  static constexpr bool kCopies = false;
  static void Take(std::uint8_t* raw, std::uint32_t k, std::uint32_t x, const RowSource& s) {
    std::uint8_t* p = raw + static_cast<std::size_t>(k) * (kAlpha ? 4 : 3) * kBytes;
    const std::uint8_t* in = s.store + static_cast<std::size_t>(x) * 3;
    PutSample<kBytes>(p, s.inverseGamma[in[2]]);
    PutSample<kBytes>(p + kBytes, s.inverseGamma[in[1]]);
    PutSample<kBytes>(p + 2 * kBytes, s.inverseGamma[in[0]]);
    if constexpr (kAlpha) PutSample<kBytes>(p + 3 * kBytes, s.alpha[x]);
  }
};

template <class Format>
void Extract(std::uint8_t* raw, const RowSource& s) {
  if constexpr (Format::kCopies) {
    if (s.columnStep == 1) {
      std::memcpy(raw, s.store, s.rawRowSize);
      return;
    }
  }
  std::uint32_t x = s.startColumn;
  for (std::uint32_t k = 0; k < s.count; ++k, x += s.columnStep) Format::Take(raw, k, x, s);
}

template <class Format>
ExtractRoutine Pick() {
  return &Extract<Format>;
}

}  // namespace

ExtractRoutine SelectExtractRoutine(std::uint8_t colourType, std::uint8_t bitDepth) {
  if (!IsAllowedPixelFormat(colourType, bitDepth) || bitDepth == 2) return nullptr;
  bool wide = bitDepth == 16;
  switch (colourType) {
    case kGreyscale:
    case kPalette:
      switch (bitDepth) {
        case 1: return Pick<PackedFormat<1>>();
        case 4: return Pick<PackedFormat<4>>();
        case 8: return Pick<PackedFormat<8>>();
        default: return Pick<Grey16Format>();
      }
    case kGreyscaleAlpha: return wide ? Pick<GreyAlphaFormat<2>>() : Pick<GreyAlphaFormat<1>>();
    case kRgb: return wide ? Pick<ColourFormat<2, false>>() : Pick<ColourFormat<1, false>>();
    default: return wide ? Pick<ColourFormat<2, true>>() : Pick<ColourFormat<1, true>>();
  }
}

}  // namespace vantrell
