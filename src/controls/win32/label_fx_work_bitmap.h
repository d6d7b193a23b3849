#pragma once
// The effect label's work bitmap: a 32-bit top-down DIB section selected into a memory
// device context of its own, kept from paint to paint while its size stays the same.
#include <windows.h>

#include <optional>

#include "graphics/bgra_view.h"
#include "graphics/win32/dib_surface.h"
#include "graphics/win32/gdi.h"

namespace vantrell {

class WorkBitmap {
 public:
  // Makes the bitmap `width` x `height` (a new section only when the size changes) and
  // fills it with black. Both must be above 0.
  void ResizeAndClear(int width, int height);
  HDC Dc() const { return dc_.Get(); }
  // The pixels, once GDI has finished drawing into them.
  BgraView Pixels();

 private:
  // Given back in the reverse order: the selection, the section, the context.
  DeviceContext dc_;
  std::optional<DibSurface> section_;
  SelectedObject selected_;
};

}  // namespace vantrell
