#include "graphics/png/row_conversion.h"

#include <cstring>

#include "graphics/png/packed_samples.h"
#include "graphics/png/pixel_format.h"
#include "graphics/png/row_conversion_simd.h"
#include "graphics/png/simd_level.h"

namespace vantrell {

namespace {

// Each format puts raw pixel k at store column x. kCopies: the store packs its samples as
// the raw row does, so a whole progressive row is one copy.

template <unsigned kBits>
struct PackedFormat {
  static constexpr bool kCopies = true;
  static void Put(const std::uint8_t* raw, std::uint32_t k, std::uint32_t x, const RowTarget& t) {
    PutPackedSample<kBits>(t.store, x, GetPackedSample<kBits>(raw, k));
  }
};

// Two-bit samples held as four-bit pixels; grey levels are widened (s * 5 repeats the two
// bits) so that the 16-step grey ramp shows them at 0, 85, 170 and 255.
template <bool kWidenGrey>
struct TwoBitFormat {
  static constexpr bool kCopies = false;
  static void Put(const std::uint8_t* raw, std::uint32_t k, std::uint32_t x, const RowTarget& t) {
    std::uint8_t sample = GetPackedSample<2>(raw, k);
    PutPackedSample<4>(t.store, x, kWidenGrey ? static_cast<std::uint8_t>(sample * 5) : sample);
  }
};

struct Grey16Format {
  static constexpr bool kCopies = false;
  static void Put(const std::uint8_t* raw, std::uint32_t k, std::uint32_t x, const RowTarget& t) {
    t.store[x] = raw[2 * k];
  }
};

template <unsigned kBytes>
struct GreyAlphaFormat {
  static constexpr bool kCopies = false;
  static void Put(const std::uint8_t* raw, std::uint32_t k, std::uint32_t x, const RowTarget& t) {
    const std::uint8_t* p = raw + static_cast<std::size_t>(k) * 2 * kBytes;
    t.store[x] = p[0];
    t.alpha[x] = p[kBytes];
  }
};

// Red, green, blue (and alpha) samples of kBytes each, stored as blue, green, red bytes.
template <unsigned kBytes, bool kAlpha, bool kGamma>
struct ColourFormat {
  static constexpr bool kCopies = false;
  static constexpr unsigned kPixelBytes = (kAlpha ? 4 : 3) * kBytes;
  static std::uint8_t Level(std::uint8_t sample, const RowTarget& t) { return kGamma ? t.gamma[sample] : sample; }
  static void Put(const std::uint8_t* raw, std::uint32_t k, std::uint32_t x, const RowTarget& t) {
    const std::uint8_t* p = raw + static_cast<std::size_t>(k) * kPixelBytes;
    std::uint8_t* out = t.store + static_cast<std::size_t>(x) * 3;
    out[0] = Level(p[2 * kBytes], t);
    out[1] = Level(p[kBytes], t);
    out[2] = Level(p[0], t);
    if constexpr (kAlpha) t.alpha[x] = p[3 * kBytes];
  }
};

// Both take a local copy of the target, which the byte stores cannot alias, so that its
// pointers stay in registers.
template <class Format>
void ConvertProgressive(const std::uint8_t* raw, const RowTarget& target) {
  const RowTarget t = target;
  if constexpr (Format::kCopies) {
    std::memcpy(t.store, raw, t.rawRowSize);
  } else {
    for (std::uint32_t k = 0; k < t.count; ++k) Format::Put(raw, k, k, t);
  }
}

// The last pass fills whole rows, half of all pixels: there the progressive routine does.
template <class Format, RowRoutine kWholeRow = &ConvertProgressive<Format>>
void ConvertInterlaced(const std::uint8_t* raw, const RowTarget& target) {
  if (target.startColumn == 0 && target.columnStep == 1) return kWholeRow(raw, target);
  const RowTarget t = target;
  std::uint32_t x = t.startColumn;
  for (std::uint32_t k = 0; k < t.count; ++k, x += t.columnStep) Format::Put(raw, k, x, t);
}

// Colour rows without gamma: the vector form takes what it can, the plain one the rest.
template <unsigned kBytes, bool kAlpha, SimdLevel kLevel>
void ConvertColourVector(const std::uint8_t* raw, const RowTarget& target) {
  using Format = ColourFormat<kBytes, kAlpha, false>;
  const RowTarget t = target;
  std::uint32_t k = ConvertColourSimd<kBytes, kAlpha, kLevel>(raw, t.store, t.alpha, t.count);
  for (; k < t.count; ++k) Format::Put(raw, k, k, t);
}

template <class Format>
RowRoutine Pick(bool interlaced) {
  return interlaced ? &ConvertInterlaced<Format> : &ConvertProgressive<Format>;
}

// A vector routine for whole rows; passes that skip columns go pixel by pixel.
template <class Plain, RowRoutine kVector>
RowRoutine PickVector(bool interlaced) {
  return interlaced ? &ConvertInterlaced<Plain, kVector> : kVector;
}

template <unsigned kBytes, bool kAlpha>
RowRoutine PickColour(bool interlaced, bool gammaIsIdentity) {
  if (!gammaIsIdentity) return Pick<ColourFormat<kBytes, kAlpha, true>>(interlaced);
  using Plain = ColourFormat<kBytes, kAlpha, false>;
  switch (ActiveSimdLevel()) {
    case SimdLevel::kScalar: return Pick<Plain>(interlaced);
    case SimdLevel::kSse2: return PickVector<Plain, &ConvertColourVector<kBytes, kAlpha, SimdLevel::kSse2>>(interlaced);
    case SimdLevel::kSsse3:
    case SimdLevel::kSse41: return PickVector<Plain, &ConvertColourVector<kBytes, kAlpha, SimdLevel::kSsse3>>(interlaced);
    default: return PickVector<Plain, &ConvertColourVector<kBytes, kAlpha, SimdLevel::kAvx>>(interlaced);
  }
}

}  // namespace

RowRoutine SelectRowRoutine(std::uint8_t colourType, std::uint8_t bitDepth, bool interlaced, bool gammaIsIdentity) {
  if (!IsAllowedPixelFormat(colourType, bitDepth)) return nullptr;
  bool wide = bitDepth == 16;
  switch (colourType) {
    case kGreyscale:
    case kPalette:
      switch (bitDepth) {
        case 1: return Pick<PackedFormat<1>>(interlaced);
        case 2: return colourType == kGreyscale ? Pick<TwoBitFormat<true>>(interlaced)
                                                : Pick<TwoBitFormat<false>>(interlaced);
        case 4: return Pick<PackedFormat<4>>(interlaced);
        case 8: return Pick<PackedFormat<8>>(interlaced);
        default: return Pick<Grey16Format>(interlaced);
      }
    case kGreyscaleAlpha: return wide ? Pick<GreyAlphaFormat<2>>(interlaced) : Pick<GreyAlphaFormat<1>>(interlaced);
    case kRgb: return wide ? PickColour<2, false>(interlaced, gammaIsIdentity) : PickColour<1, false>(interlaced, gammaIsIdentity);
    default: return wide ? PickColour<2, true>(interlaced, gammaIsIdentity) : PickColour<1, true>(interlaced, gammaIsIdentity);
  }
}

}  // namespace vantrell
