#include "graphics/png/text_compression.h"

#include <zlib.h>

#include <new>

#include "graphics/png/png_errors.h"

namespace vantrell {

namespace {

constexpr std::size_t kPiece = 16384;

// zlib counts in 32-bit units; feed it at most this much at once.
constexpr std::size_t kLargestFeed = 1u << 30;

uInt Feed(std::size_t left) { return static_cast<uInt>(left < kLargestFeed ? left : kLargestFeed); }

// The complete inflated bytes, or nothing when the data is damaged, incomplete, asks for a
// preset dictionary or inflates to more than longest bytes; inflated gets what it took.
std::optional<std::string> InflateText(const std::uint8_t* data, std::size_t size, std::size_t longest,
                                       std::size_t& inflated) {
  inflated = 0;
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  std::string text;
  std::size_t left = size;
  z.next_in = const_cast<Bytef*>(data);
  int result = Z_OK;
  char piece[kPiece];
  while (result == Z_OK) {
    if (z.avail_in == 0) {
      if (left == 0) break;  // the stream is incomplete: no more input will come
      z.avail_in = Feed(left);
      left -= z.avail_in;
    }
    z.next_out = reinterpret_cast<Bytef*>(piece);
    z.avail_out = kPiece;
    result = inflate(&z, Z_NO_FLUSH);
    std::size_t produced = kPiece - z.avail_out;
    inflated += produced;
    if (produced > longest - text.size()) {
      result = Z_BUF_ERROR;  // too long: stop before holding any more of it
      break;
    }
    try {
      text.append(piece, produced);
    } catch (const std::bad_alloc&) {
      result = Z_MEM_ERROR;
    }
  }
  inflateEnd(&z);
  // Z_NEED_DICT and every error end here as well as an unfinished stream.
  if (result != Z_STREAM_END) return std::nullopt;
  return text;
}

}  // namespace

std::optional<std::string> TextInflater::Inflate(const std::uint8_t* data, std::size_t size) {
  std::size_t inflated = 0;
  std::optional<std::string> text =
      InflateText(data, size, left_ < kLongestInflatedText ? left_ : kLongestInflatedText, inflated);
  left_ -= inflated < left_ ? inflated : left_;
  return text;
}

std::string DeflateText(const std::string& text, int level) {
  z_stream z{};
  if (deflateInit(&z, level) != Z_OK) throw EPngOutMemory();
  std::string packed;
  std::size_t left = text.size();
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  char piece[kPiece];
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    if (z.avail_in == 0) {
      z.avail_in = Feed(left);
      left -= z.avail_in;
    }
    z.next_out = reinterpret_cast<Bytef*>(piece);
    z.avail_out = kPiece;
    result = deflate(&z, left == 0 ? Z_FINISH : Z_NO_FLUSH);
    packed.append(piece, kPiece - z.avail_out);
  }
  deflateEnd(&z);
  return packed;
}

}  // namespace vantrell
