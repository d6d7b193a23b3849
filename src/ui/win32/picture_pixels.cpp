#include "ui/win32/picture_pixels.h"

#include <cstring>

#include "graphics/win32/dib_surface.h"

namespace vantrell {

BgraPixels ReadBitmapPixels(HBITMAP bitmap) {
  BITMAP header{};
  if (!bitmap || !GetObjectA(bitmap, sizeof header, &header) || header.bmWidth < 1 || header.bmHeight == 0) return {};
  BgraPixels pixels{header.bmWidth, header.bmHeight < 0 ? -header.bmHeight : header.bmHeight, {}};
  pixels.bytes.resize(std::size_t(pixels.width) * pixels.height * 4);
  BitmapDescription description = RgbDescription(pixels.width, -pixels.height, 32);
  WindowDc screen(nullptr);
  if (GetDIBits(screen.Get(), bitmap, 0, UINT(pixels.height), pixels.bytes.data(), AsBitmapInfo(description),
                DIB_RGB_COLORS) != pixels.height) {
    return {};
  }
  return pixels;
}

GdiObject<HBITMAP> CreateBitmapOf(const BgraPixels& pixels) {
  if (pixels.width < 1 || pixels.height < 1) return {};
  DibSurface section(RgbDescription(pixels.width, -pixels.height, 32));
  if (!section.Handle()) return {};
  std::memcpy(section.Bits(), pixels.bytes.data(), pixels.bytes.size());
  return std::move(section).TakeHandle();
}

void MakeOpaque(BgraPixels& pixels) {
  for (std::size_t at = 3; at < pixels.bytes.size(); at += 4) pixels.bytes[at] = 255;
}

}  // namespace vantrell
