#pragma once
// One fuzz input: read it as a registry file, place each of its keys, and when it reads, write
// its values out as a file again and read that back: the values must come back the same.
// Aborts when they do not, or when a refusal names no line of the file.
#include <cstddef>
#include <cstdint>

namespace vantrell::fuzz {

// Always 0: every input is kept.
int ParseOneInput(const std::uint8_t* data, std::size_t size);

}  // namespace vantrell::fuzz
