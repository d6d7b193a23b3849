#pragma once
// Linking allocation_count.cpp replaces the global operator new with one that counts calls
// and the bytes held, so a benchmark can show that a paint allocates nothing after the first
// and how much working memory a decode holds. What comes from malloc and calloc (the pixel
// store, the alpha plane, zlib's state) is not counted.
#include <cstddef>

namespace vantrell::bench {

long AllocationCount();
std::size_t HeldBytes();
std::size_t PeakHeldBytes();
// Starts a new peak from what is held now.
void ResetPeak();

}  // namespace vantrell::bench
