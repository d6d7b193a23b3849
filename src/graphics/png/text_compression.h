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

// All the compressed texts of one picture inflate at most this much together, or a file of
// a few megabytes holding a thousand such texts would cost gigabytes and many seconds. Twice the
// longest text: one text of that length still leaves as much to all the others.
constexpr std::size_t kLongestTextPerPicture = 2 * kLongestInflatedText;

// Inflates the compressed texts of one picture, each to at most kLongestInflatedText bytes
// and all together to at most kLongestTextPerPicture. What a refused text inflated counts
// too, so that the time spent is bounded as well as the text held.
class TextInflater {
 public:
  // The complete inflated bytes, or nothing when the data is damaged, incomplete, asks for a
  // preset dictionary or inflates to more than either bound leaves.
  std::optional<std::string> Inflate(const std::uint8_t* data, std::size_t size);

 private:
  std::size_t left_ = kLongestTextPerPicture;
};

// The text as one zlib stream at the given level (0 to 9).
std::string DeflateText(const std::string& text, int level);

}  // namespace vantrell
