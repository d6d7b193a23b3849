#pragma once
// Whole-buffer zlib streams for compressed text chunks.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vantrell {

// The complete inflated bytes, or nothing when the data is damaged, incomplete or asks for
// a preset dictionary.
std::optional<std::string> InflateText(const std::uint8_t* data, std::size_t size);

// The text as one zlib stream at the given level (0 to 9).
std::string DeflateText(const std::string& text, int level);

}  // namespace vantrell
