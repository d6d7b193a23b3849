#include "graphics/win32/dib_surface.h"

#include <new>

namespace vantrell {

static_assert(sizeof(BitmapInfoHeader) == sizeof(BITMAPINFOHEADER));
static_assert(sizeof(RgbQuad) == sizeof(RGBQUAD));

DibSurface::DibSurface(const BitmapDescription& description) : PixelSurface(description.header) {
  std::size_t bytes = RequiredBytes();
  if (bytes == 0) return;  // GDI makes no empty sections
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&description), DIB_RGB_COLORS,
                             &bits, nullptr, 0);
  if (!bitmap_ || !bits) {
    if (bitmap_) DeleteObject(bitmap_);
    throw std::bad_alloc();
  }
  // The section's pages come zeroed from the system; filling them would touch every one.
  SetBits(static_cast<std::uint8_t*>(bits));
}

DibSurface::~DibSurface() {
  if (bitmap_) DeleteObject(bitmap_);
}

std::unique_ptr<PixelSurface> CreateDibSurface(const BitmapDescription& description) {
  return std::make_unique<DibSurface>(description);
}

SurfaceFactoryScope UseDibSurfaces() { return SurfaceFactoryScope(&CreateDibSurface); }

HBITMAP SurfaceBitmap(const PixelSurface& surface) {
  const auto* dib = dynamic_cast<const DibSurface*>(&surface);
  return dib ? dib->Handle() : nullptr;
}

}  // namespace vantrell
