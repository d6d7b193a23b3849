#pragma once
// The Win32 pixel surface: a device-independent bitmap section made from the bitmap
// description, so that GDI can select and blit the very bytes the decoder wrote.
#include <windows.h>

#include "graphics/surface.h"

namespace vantrell {

class DibSurface : public PixelSurface {
 public:
  explicit DibSurface(const BitmapDescription& description);
  ~DibSurface() override;

  HBITMAP Handle() const { return bitmap_; }

 private:
  HBITMAP bitmap_ = nullptr;
};

std::unique_ptr<PixelSurface> CreateDibSurface(const BitmapDescription& description);

// Makes every surface created while the returned scope lives a DIB section.
[[nodiscard]] SurfaceFactoryScope UseDibSurfaces();

// The section behind a surface made by CreateDibSurface, or null for any other surface.
HBITMAP SurfaceBitmap(const PixelSurface& surface);

}  // namespace vantrell
