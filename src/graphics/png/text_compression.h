#pragma once
// Whole-buffer zlib streams for compressed text chunks.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vantrell {

// Text chunks carry titles, comments and metadata, kilobytes in practice. Deflate expands up
// to about a thousandfold, so a file of a few megabytes could ask for gigabytes; inflating
// stops at this length, which any real text keeps far below.
constexpr std::size_t kLongestInflatedText = 4u << 20;

// The complete inflated bytes, or nothing when the data is damaged, incomplete, asks for a
// preset dictionary or inflates to more than kLongestInflatedText bytes.
std::optional<std::string> InflateText(const std::uint8_t* data, std::size_t size);

// The text as one zlib stream at the given level (0 to 9).
std::string DeflateText(const std::string& text, int level);

}  // namespace vantrell
