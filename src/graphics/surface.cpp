#include "graphics/surface.h"

#include <cstdlib>
#include <limits>
#include <new>

#include "graphics/surface_memory.h"

namespace vantrell {

namespace {

SurfaceFactory& InstalledFactory() {
  static SurfaceFactory factory = &CreateMemorySurface;
  return factory;
}

}  // namespace

BitmapDescription RgbDescription(int width, int height, unsigned bitCount) {
  BitmapDescription description{};
  description.header.width = width;
  description.header.height = height;
  description.header.bitCount = static_cast<std::uint16_t>(bitCount);
  return description;
}

std::size_t BitmapStride(std::uint32_t width, unsigned bitsPerPixel) {
  std::uint64_t bits = static_cast<std::uint64_t>(width) * bitsPerPixel;
  return static_cast<std::size_t>((bits + 31) / 32 * 4);
}

PixelSurface::PixelSurface(const BitmapInfoHeader& header)
    : width_(header.width < 0 ? 0 : header.width),
      height_(header.height < 0 ? -header.height : header.height),
      bitsPerPixel_(header.bitCount),
      bottomUp_(header.height > 0),
      stride_(BitmapStride(static_cast<std::uint32_t>(width_), header.bitCount)) {}

std::size_t PixelSurface::RequiredBytes() const {
  std::size_t limit = static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max());
  if (height_ != 0 && stride_ > limit / static_cast<std::size_t>(height_)) throw std::bad_alloc();
  return ByteCount();
}

BgraView BgraViewOf(PixelSurface& surface) {
  if (!surface.Bits()) return {};
  const auto stride = static_cast<std::ptrdiff_t>(surface.Stride());
  return {surface.Row(0), surface.Width(), surface.Height(), surface.BottomUp() ? -stride : stride};
}

std::unique_ptr<PixelSurface> CreateSurface(const BitmapDescription& description) {
  return InstalledFactory()(description);
}

SurfaceFactoryScope::SurfaceFactoryScope(SurfaceFactory factory) : previous_(InstalledFactory()) {
  InstalledFactory() = factory ? factory : &CreateMemorySurface;
}

SurfaceFactoryScope::~SurfaceFactoryScope() { InstalledFactory() = previous_; }

}  // namespace vantrell
