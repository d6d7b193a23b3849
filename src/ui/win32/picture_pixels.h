#pragma once
// Pictures to and from plain 32-bit pixels, for resizing them once.
#include <windows.h>

#include <cstdint>

#include "graphics/win32/gdi.h"
#include "ui/picture_resample.h"

namespace vantrell {

// The bitmap's pixels, top row first; the fourth bytes as the bitmap holds them (0 for a bitmap
// without opacity). Empty when the bitmap cannot be read.
BgraPixels ReadBitmapPixels(HBITMAP bitmap);
// A 32-bit section holding the pixels, fourth bytes included; null when it cannot be made.
GdiObject<HBITMAP> CreateBitmapOf(const BgraPixels& pixels);
// Every fourth byte 255: a picture without opacity of its own covers what lies beneath.
void MakeOpaque(BgraPixels& pixels);

}  // namespace vantrell
