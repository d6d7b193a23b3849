#include "controls/win32/label_fx_work_bitmap.h"

#include <cstring>

#include "platform/exception.h"

namespace vantrell {

void WorkBitmap::ResizeAndClear(int width, int height) {
  if (!dc_) dc_ = MemoryDc(nullptr);
  if (!dc_) throw Exception("Out of system resources");
  if (!section_ || width != section_->Width() || height != section_->Height()) {
    selected_.Reset();
    section_.reset();
    section_.emplace(RgbDescription(width, -height, 32));
    if (!section_->Handle()) {
      section_.reset();
      throw Exception("Out of system resources");
    }
    selected_ = SelectedObject(dc_.Get(), section_->Handle());
  }
  GdiFlush();
  std::memset(section_->Bits(), 0, section_->ByteCount());
}

BgraView WorkBitmap::Pixels() {
  GdiFlush();
  return section_ ? BgraViewOf(*section_) : BgraView{};
}

}  // namespace vantrell
