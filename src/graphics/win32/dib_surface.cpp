#include "graphics/win32/dib_surface.h"

#include <new>

namespace vantrell {

static_assert(sizeof(BitmapInfoHeader) == sizeof(BITMAPINFOHEADER));
static_assert(sizeof(RgbQuad) == sizeof(RGBQUAD));

DibSurface::DibSurface(const BitmapDescription& description) : PixelSurface(description.header) {
  if (RequiredBytes() == 0) return;  // GDI makes no empty sections
  void* bits = nullptr;
  bitmap_.Reset(CreateDIBSection(nullptr, AsBitmapInfo(description), DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bits) {
    bitmap_.Reset();
    return;
  }
  // The section's pages come zeroed from the system; filling them would touch every one.
  SetBits(static_cast<std::uint8_t*>(bits));
}

GdiObject<HBITMAP> DibSurface::TakeHandle() && {
  SetBits(nullptr);
  return std::move(bitmap_);
}

BITMAPINFO* AsBitmapInfo(BitmapDescription& description) { return reinterpret_cast<BITMAPINFO*>(&description); }

const BITMAPINFO* AsBitmapInfo(const BitmapDescription& description) {
  return reinterpret_cast<const BITMAPINFO*>(&description);
}

std::unique_ptr<PixelSurface> CreateDibSurface(const BitmapDescription& description) {
  auto surface = std::make_unique<DibSurface>(description);
  if (surface->ByteCount() != 0 && !surface->Handle()) throw std::bad_alloc();
  return surface;
}

SurfaceFactoryScope UseDibSurfaces() { return SurfaceFactoryScope(&CreateDibSurface); }

HBITMAP SurfaceBitmap(const PixelSurface& surface) {
  const auto* dib = dynamic_cast<const DibSurface*>(&surface);
  return dib ? dib->Handle() : nullptr;
}

}  // namespace vantrell
