#include "graphics/surface_memory.h"

#include <cstring>
#include <new>

namespace vantrell {

namespace {

constexpr std::align_val_t kAlignment{64};

}  // namespace

MemorySurface::MemorySurface(const BitmapInfoHeader& header) : PixelSurface(header) {
  std::size_t bytes = RequiredBytes();
  if (bytes == 0) return;
  void* block = ::operator new(bytes, kAlignment, std::nothrow);
  if (!block) throw std::bad_alloc();
  std::memset(block, 0, bytes);
  SetBits(static_cast<std::uint8_t*>(block));
}

MemorySurface::~MemorySurface() {
  if (Bits()) ::operator delete(Bits(), kAlignment);
}

std::unique_ptr<PixelSurface> CreateMemorySurface(const BitmapDescription& description) {
  return std::make_unique<MemorySurface>(description.header);
}

}  // namespace vantrell
