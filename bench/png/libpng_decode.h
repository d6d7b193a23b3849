#pragma once
// The peer: libpng decoding a PNG to 8-bit RGB or RGBA rows (palette expanded, 16-bit cut).
#include "bench_images.h"

namespace vantrell::bench {

class LibpngDecoder {
 public:
  explicit LibpngDecoder(const BenchImage& image);
  void Decode();

 private:
  const Bytes& png_;
  Bytes pixels_;
  std::vector<std::uint8_t*> rows_;
};

}  // namespace vantrell::bench
