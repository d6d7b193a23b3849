#include "controls/win32/label_fx_work_bitmap.h"

#include <cstring>

#include "platform/exception.h"

namespace vantrell {

WorkBitmap::~WorkBitmap() {
  ReleaseSection();
  if (dc_) DeleteDC(dc_);
}

void WorkBitmap::ReleaseSection() {
  if (!section_.bitmap) return;
  SelectObject(dc_, previous_);
  section_ = {};
}

void WorkBitmap::ResizeAndClear(int width, int height) {
  if (!dc_) dc_ = CreateCompatibleDC(nullptr);
  if (!dc_) throw Exception("Out of system resources");
  if (!section_.bitmap || width != section_.pixels.width || height != section_.pixels.height) {
    ReleaseSection();
    section_ = CreateBgra32Section(width, height);
    if (!section_.bitmap) throw Exception("Out of system resources");
    previous_ = SelectObject(dc_, section_.bitmap.Get());
  }
  GdiFlush();
  std::memset(section_.pixels.bits, 0, std::size_t(width) * std::size_t(height) * 4);
}

BgraView WorkBitmap::Pixels() const {
  GdiFlush();
  return section_.pixels;
}

}  // namespace vantrell
