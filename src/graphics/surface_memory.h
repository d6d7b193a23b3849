#pragma once
// The portable pixel surface: one zeroed, 64-byte aligned block of plain memory.
#include "graphics/surface.h"
#include "graphics/zeroed_block.h"

namespace vantrell {

class MemorySurface : public PixelSurface {
 public:
  explicit MemorySurface(const BitmapInfoHeader& header);

 private:
  ZeroedBlock block_;
};

std::unique_ptr<PixelSurface> CreateMemorySurface(const BitmapDescription& description);

}  // namespace vantrell
