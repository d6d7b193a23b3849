#pragma once
// Samples of 1, 2, 4 or 8 bits packed into bytes, leftmost in the most significant bits.
#include <cstdint>

namespace vantrell {

template <unsigned kBits>
inline std::uint8_t GetPackedSample(const std::uint8_t* row, std::uint32_t index) {
  if constexpr (kBits == 8) {
    return row[index];
  } else {
    constexpr unsigned kPerByte = 8 / kBits;
    unsigned shift = (kPerByte - 1 - index % kPerByte) * kBits;
    return static_cast<std::uint8_t>((row[index / kPerByte] >> shift) & ((1u << kBits) - 1));
  }
}

template <unsigned kBits>
inline void PutPackedSample(std::uint8_t* row, std::uint32_t index, std::uint8_t value) {
  if constexpr (kBits == 8) {
    row[index] = value;
  } else {
    constexpr unsigned kPerByte = 8 / kBits;
    constexpr unsigned kMask = (1u << kBits) - 1;
    unsigned shift = (kPerByte - 1 - index % kPerByte) * kBits;
    std::uint8_t& byte = row[index / kPerByte];
    byte = static_cast<std::uint8_t>((byte & ~(kMask << shift)) | ((value & kMask) << shift));
  }
}

// The same for a bit count known only at run time (1, 4 or 8: the stored formats).
inline std::uint8_t GetStoredSample(const std::uint8_t* row, std::uint32_t index, unsigned bits) {
  switch (bits) {
    case 1: return GetPackedSample<1>(row, index);
    case 4: return GetPackedSample<4>(row, index);
    default: return GetPackedSample<8>(row, index);
  }
}

inline void PutStoredSample(std::uint8_t* row, std::uint32_t index, unsigned bits, std::uint8_t value) {
  switch (bits) {
    case 1: PutPackedSample<1>(row, index, value); break;
    case 4: PutPackedSample<4>(row, index, value); break;
    default: PutPackedSample<8>(row, index, value); break;
  }
}

}  // namespace vantrell
