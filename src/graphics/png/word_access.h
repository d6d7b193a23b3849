#pragma once
// Unaligned loads and stores of whole words, which compilers turn into single moves.
#include <cstdint>
#include <cstring>

namespace vantrell {

template <class Word>
inline Word LoadWord(const std::uint8_t* p) {
  Word v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class Word>
inline void StoreWord(std::uint8_t* p, Word v) {
  std::memcpy(p, &v, sizeof v);
}

}  // namespace vantrell
