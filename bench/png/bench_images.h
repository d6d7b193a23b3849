#pragma once
// The benchmark's pictures, written by libpng with its adaptive filter choice.
#include <cstdint>
#include <string>
#include <vector>

namespace vantrell::bench {

using Bytes = std::vector<std::uint8_t>;

struct BenchImage {
  std::string name;
  Bytes png;
  std::uint32_t width;
  std::uint32_t height;
  std::size_t rawRowSize;  // bytes of one filtered row, without its filter-type byte
};

// 2048x2048 RGBA photo-like, 2048x2048 8-bit palette, 4096x256 16-bit RGB, 2048x2048 Adam7 RGBA.
std::vector<BenchImage> MakeBenchImages();

// The concatenated data of every IDAT chunk.
Bytes ImageData(const Bytes& png);

// The file up to the CRC of its last IDAT chunk.
Bytes UpToEndOfImageData(const Bytes& png);

}  // namespace vantrell::bench
