#pragma once
// The Win32 pixel surface: a device-independent bitmap section made from the bitmap
// description, so that GDI can select and blit the very bytes our own code writes. It is the
// one owner of DIB sections: the decoder's surfaces and every section drawn into are made here.
#include <windows.h>

#include "graphics/surface.h"
#include "graphics/win32/gdi.h"

namespace vantrell {

class DibSurface : public PixelSurface {
 public:
  // A description without bytes (no width or no height) makes no section. Handle() is null
  // when GDI cannot make the section it asks for.
  explicit DibSurface(const BitmapDescription& description);

  HBITMAP Handle() const { return bitmap_.Get(); }
  // The section for an owner that keeps it beyond this surface; its pixels stay where they are
  // while that owner holds it. The surface is left without pixels.
  GdiObject<HBITMAP> TakeHandle() &&;

 private:
  GdiObject<HBITMAP> bitmap_;
};

// The description viewed as the platform's BITMAPINFO (the same bytes).
BITMAPINFO* AsBitmapInfo(BitmapDescription& description);
const BITMAPINFO* AsBitmapInfo(const BitmapDescription& description);

// Throws std::bad_alloc when the section cannot be made.
std::unique_ptr<PixelSurface> CreateDibSurface(const BitmapDescription& description);

// Makes every surface created while the returned scope lives a DIB section.
[[nodiscard]] SurfaceFactoryScope UseDibSurfaces();

// The section behind a surface made by CreateDibSurface, or null for any other surface.
HBITMAP SurfaceBitmap(const PixelSurface& surface);

}  // namespace vantrell
