#include "ui/win32/bgra_section.h"

namespace vantrell {

BITMAPINFO Bgra32Description(int width, int height) {
  BITMAPINFO description{};
  description.bmiHeader.biSize = sizeof description.bmiHeader;
  description.bmiHeader.biWidth = width;
  description.bmiHeader.biHeight = height;
  description.bmiHeader.biPlanes = 1;
  description.bmiHeader.biBitCount = 32;
  description.bmiHeader.biCompression = BI_RGB;
  return description;
}

Bgra32Section CreateBgra32Section(int width, int height) {
  const BITMAPINFO description = Bgra32Description(width, -height);
  void* bits = nullptr;
  Bgra32Section section;
  section.bitmap.Reset(CreateDIBSection(nullptr, &description, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!section.bitmap || !bits) {
    section.bitmap.Reset();
    return section;
  }
  section.pixels = {static_cast<std::uint8_t*>(bits), width, height, std::ptrdiff_t(width) * 4};
  return section;
}

}  // namespace vantrell
