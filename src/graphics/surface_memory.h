#pragma once
// The portable pixel surface: one zeroed, 64-byte aligned block of plain memory.
#include "graphics/surface.h"

namespace vantrell {

class MemorySurface : public PixelSurface {
 public:
  explicit MemorySurface(const BitmapInfoHeader& header);
  ~MemorySurface() override;
};

std::unique_ptr<PixelSurface> CreateMemorySurface(const BitmapDescription& description);

}  // namespace vantrell
