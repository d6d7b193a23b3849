#include "ui/win32/picture_pixels.h"

#include <cstring>

#include "ui/win32/application.h"
#include "ui/win32/bgra_section.h"

namespace vantrell {

BgraPixels ReadBitmapPixels(HBITMAP bitmap) {
  BITMAP header{};
  if (!bitmap || !GetObjectA(bitmap, sizeof header, &header) || header.bmWidth < 1 || header.bmHeight == 0) return {};
  BgraPixels pixels{header.bmWidth, header.bmHeight < 0 ? -header.bmHeight : header.bmHeight, {}};
  pixels.bytes.resize(std::size_t(pixels.width) * pixels.height * 4);
  BITMAPINFO description = Bgra32Description(pixels.width, -pixels.height);
  WindowDc screen(nullptr);
  if (GetDIBits(screen.Get(), bitmap, 0, UINT(pixels.height), pixels.bytes.data(), &description, DIB_RGB_COLORS) !=
      pixels.height) {
    return {};
  }
  return pixels;
}

GdiObject<HBITMAP> CreateBitmapOf(const BgraPixels& pixels) {
  if (pixels.width < 1 || pixels.height < 1) return {};
  Bgra32Section section = CreateBgra32Section(pixels.width, pixels.height);
  if (!section.bitmap) return {};
  std::memcpy(section.pixels.bits, pixels.bytes.data(), pixels.bytes.size());
  return std::move(section.bitmap);
}

void MakeOpaque(BgraPixels& pixels) {
  for (std::size_t at = 3; at < pixels.bytes.size(); at += 4) pixels.bytes[at] = 255;
}

}  // namespace vantrell
