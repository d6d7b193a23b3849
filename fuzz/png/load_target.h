#pragma once
// One fuzz input: load it as a picture; when it loads, save it, load that again and use the
// pixel access. Aborts on anything but a clean load or a PNG error.
#include <cstddef>
#include <cstdint>

namespace vantrell::fuzz {

// Inputs whose header chunks ask for stores above this are passed over, so that a run
// measures the reader and not the allocator.
constexpr std::uint64_t kLargestStores = 256u << 20;

// Answers -1 for an input passed over, else 0.
int LoadOneInput(const std::uint8_t* data, std::size_t size);

}  // namespace vantrell::fuzz
