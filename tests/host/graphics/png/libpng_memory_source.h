#pragma once
// Feeding libpng from bytes in memory, with its errors turned into exceptions: shared by the
// oracle tests and the decoding benchmark, which both use libpng as the independent peer.
#include <png.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace vantrell::libpng {

struct MemorySource {
  const std::vector<std::uint8_t>* bytes;
  std::size_t position = 0;
};

inline void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
  if (source->position + count > source->bytes->size()) png_error(png, "read past the end");
  std::memcpy(out, source->bytes->data() + source->position, count);
  source->position += count;
}

inline void ThrowError(png_structp, png_const_charp message) { throw std::runtime_error(message); }

}  // namespace vantrell::libpng
