#pragma once
// 32-bit device-independent bitmaps (blue, green, red, fourth byte): their description,
// and top-down sections whose pixels our own code reads and writes.
#include <windows.h>

#include "graphics/bgra_view.h"
#include "ui/win32/gdi.h"

namespace vantrell {

// Uncompressed, 32 bits per pixel; a negative height describes top-down rows.
BITMAPINFO Bgra32Description(int width, int height);

struct Bgra32Section {
  GdiObject<HBITMAP> bitmap;  // null when the section could not be made
  BgraView pixels;            // top row first
};

// A top-down section of width x height (both above 0).
Bgra32Section CreateBgra32Section(int width, int height);

}  // namespace vantrell
