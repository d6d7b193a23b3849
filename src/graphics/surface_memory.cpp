#include "graphics/surface_memory.h"

namespace vantrell {

namespace {

constexpr std::size_t kAlignment = 64;

}  // namespace

MemorySurface::MemorySurface(const BitmapInfoHeader& header) : PixelSurface(header), block_(RequiredBytes(), kAlignment) {
  SetBits(block_.Bytes());
}

std::unique_ptr<PixelSurface> CreateMemorySurface(const BitmapDescription& description) {
  return std::make_unique<MemorySurface>(description.header);
}

}  // namespace vantrell
