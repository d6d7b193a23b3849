#include "controls/win32/label_fx_work_bitmap.h"

#include <cstring>

#include "platform/exception.h"

namespace vantrell {

WorkBitmap::~WorkBitmap() {
  ReleaseBitmap();
  if (dc_) DeleteDC(dc_);
}

void WorkBitmap::ReleaseBitmap() {
  if (!bitmap_) return;
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  bitmap_ = nullptr;
  pixels_ = {};
}

void WorkBitmap::ResizeAndClear(int width, int height) {
  if (!dc_) dc_ = CreateCompatibleDC(nullptr);
  if (!dc_) throw Exception("Out of system resources");
  if (!bitmap_ || width != pixels_.width || height != pixels_.height) {
    ReleaseBitmap();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap_ || !bits) {
      if (bitmap_) DeleteObject(bitmap_);
      bitmap_ = nullptr;
      throw Exception("Out of system resources");
    }
    previous_ = SelectObject(dc_, bitmap_);
    pixels_ = {static_cast<std::uint8_t*>(bits), width, height, std::ptrdiff_t(width) * 4};
  }
  GdiFlush();
  std::memset(pixels_.bits, 0, std::size_t(width) * std::size_t(height) * 4);
}

BgraView WorkBitmap::Pixels() const {
  GdiFlush();
  return pixels_;
}

}  // namespace vantrell
