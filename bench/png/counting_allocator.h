#pragma once
// Counts the bytes held through operator new, to show the decoder's working memory. The
// pixel store (aligned new) and zlib's state (malloc) are not counted.
#include <cstddef>

namespace vantrell::bench {

std::size_t HeldBytes();
std::size_t PeakHeldBytes();
void ResetPeak();

}  // namespace vantrell::bench
