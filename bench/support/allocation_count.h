#pragma once
// Linking allocation_count.cpp replaces the global operator new with one that counts calls
// and the bytes held, so a benchmark can show that a paint allocates nothing after the first
// and how much working memory a decode holds. Aligned new (the pixel store) and malloc
// (zlib's state) are not counted.
#include <cstddef>

namespace vantrell::bench {

long AllocationCount();
std::size_t HeldBytes();
std::size_t PeakHeldBytes();
// Starts a new peak from what is held now.
void ResetPeak();

}  // namespace vantrell::bench
