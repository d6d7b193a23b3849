#pragma once
// The effect label's work bitmap: a 32-bit top-down DIB section selected into a memory
// device context of its own, kept from paint to paint while its size stays the same.
#include <windows.h>

#include "graphics/bgra_view.h"
#include "ui/win32/bgra_section.h"

namespace vantrell {

class WorkBitmap {
 public:
  WorkBitmap() = default;
  ~WorkBitmap();
  WorkBitmap(const WorkBitmap&) = delete;
  WorkBitmap& operator=(const WorkBitmap&) = delete;

  // Makes the bitmap `width` x `height` (a new section only when the size changes) and
  // fills it with black. Both must be above 0.
  void ResizeAndClear(int width, int height);
  HDC Dc() const { return dc_; }
  // The pixels, once GDI has finished drawing into them.
  BgraView Pixels() const;

 private:
  void ReleaseSection();

  HDC dc_ = nullptr;
  Bgra32Section section_;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace vantrell
