#include "graphics/png/unfilter.h"

#include "graphics/png/filter_math.h"
#include "graphics/png/simd_level.h"
#include "graphics/png/unfilter_paeth_simd.h"
#include "graphics/png/unfilter_simd.h"

namespace vantrell {

namespace {

// From byte start on; the bytes before it are done.
template <std::size_t kStep>
void UnfilterSub(std::uint8_t* raw, std::size_t size, std::size_t start = 0) {
  for (std::size_t i = start < kStep ? kStep : start; i < size; ++i) {
    raw[i] = static_cast<std::uint8_t>(raw[i] + raw[i - kStep]);
  }
}

void UnfilterUp(std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) raw[i] = static_cast<std::uint8_t>(raw[i] + above[i]);
}

// Average and Paeth for pixels of one byte, the serial case, carry the left and upper-left
// bytes in registers: raw and above might alias as far as the compiler knows, so it would
// load them again for every byte.
template <std::size_t kStep>
void UnfilterAverage(std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  std::size_t first = size < kStep ? size : kStep;
  for (std::size_t i = 0; i < first; ++i) raw[i] = static_cast<std::uint8_t>(raw[i] + (above[i] >> 1));
  if constexpr (kStep == 1) {
    unsigned left = size != 0 ? raw[0] : 0;
#pragma GCC unroll 4
    for (std::size_t i = 1; i < size; ++i) {
      left = (raw[i] + ((left + above[i]) >> 1)) & 0xFF;
      raw[i] = static_cast<std::uint8_t>(left);
    }
  } else {
    for (std::size_t i = kStep; i < size; ++i) {
      raw[i] = static_cast<std::uint8_t>(raw[i] + ((raw[i - kStep] + above[i]) >> 1));
    }
  }
}

template <std::size_t kStep>
void UnfilterPaeth(std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  std::size_t first = size < kStep ? size : kStep;
  // With nothing to the left the predictor is the byte above.
  for (std::size_t i = 0; i < first; ++i) raw[i] = static_cast<std::uint8_t>(raw[i] + above[i]);
  if constexpr (kStep == 1) {
    int left = size != 0 ? raw[0] : 0;
    int upperLeft = size != 0 ? above[0] : 0;
#pragma GCC unroll 4
    for (std::size_t i = 1; i < size; ++i) {
      int up = above[i];
      left = (raw[i] + PaethPredictor(left, up, upperLeft)) & 0xFF;
      raw[i] = static_cast<std::uint8_t>(left);
      upperLeft = up;
    }
  } else {
    for (std::size_t i = kStep; i < size; ++i) {
      raw[i] = static_cast<std::uint8_t>(raw[i] + PaethPredictor(raw[i - kStep], above[i], above[i - kStep]));
    }
  }
}

// The vector forms where the level and the pixel size allow them, the plain loops otherwise
// (Sub has a vector form for every pixel size).
template <std::size_t kStep, SimdLevel kLevel>
constexpr bool kVector = kLevel != SimdLevel::kScalar && HasSimdUnfilter(kStep);

template <std::size_t kStep, SimdLevel kLevel>
void Sub(std::uint8_t* raw, std::size_t size) {
  std::size_t done = 0;
  if constexpr (kLevel != SimdLevel::kScalar) done = UnfilterSubSimd<kStep>(raw, size);
  UnfilterSub<kStep>(raw, size, done);
}

template <std::size_t kStep, SimdLevel kLevel>
void Average(std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  if constexpr (kVector<kStep, kLevel>) {
    if (UnfilterAverageSimd<kStep>(raw, above, size)) return;
  }
  UnfilterAverage<kStep>(raw, above, size);
}

template <std::size_t kStep, SimdLevel kLevel>
void Paeth(std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  if constexpr (kVector<kStep, kLevel>) {
    if (UnfilterPaethSimd<kStep, kLevel>(raw, above, size)) return;
  }
  UnfilterPaeth<kStep>(raw, above, size);
}

template <std::size_t kStep, SimdLevel kLevel>
void Unfilter(std::uint8_t* row, const std::uint8_t* previous, std::size_t size) {
  std::uint8_t* raw = row + 1;
  const std::uint8_t* above = previous + 1;
  switch (row[0]) {
    case kSub: Sub<kStep, kLevel>(raw, size); break;
    case kUp: UnfilterUp(raw, above, size); break;
    case kAverage: Average<kStep, kLevel>(raw, above, size); break;
    case kPaeth: Paeth<kStep, kLevel>(raw, above, size); break;
    default: break;  // None, and unknown types, which are no error
  }
}

template <SimdLevel kLevel>
UnfilterRoutine ForStep(std::size_t step) {
  switch (step) {
    case 2: return &Unfilter<2, kLevel>;
    case 3: return &Unfilter<3, kLevel>;
    case 4: return &Unfilter<4, kLevel>;
    case 6: return &Unfilter<6, kLevel>;
    case 8: return &Unfilter<8, kLevel>;
    default: return &Unfilter<1, kLevel>;
  }
}

}  // namespace

UnfilterRoutine SelectUnfilter(std::size_t step) {
  switch (ActiveSimdLevel()) {
    case SimdLevel::kScalar: return ForStep<SimdLevel::kScalar>(step);
    case SimdLevel::kSse2: return ForStep<SimdLevel::kSse2>(step);
    case SimdLevel::kSsse3: return ForStep<SimdLevel::kSsse3>(step);
    case SimdLevel::kSse41: return ForStep<SimdLevel::kSse41>(step);
    default: return ForStep<SimdLevel::kAvx>(step);
  }
}

}  // namespace vantrell
