#pragma once
// Icon (.ico) and cursor (.cur) files with 32-bit BGRA images and their AND masks, the form
// that LoadIconA, LoadCursorA and LoadImageA read on every Windows version since XP and on Wine.
#include <vector>

#include "bytes.h"
#include "canvas.h"

namespace vantrell::art {

struct IconImage {
  int size = 0;  // square, at most 255
  std::vector<Pixel8> pixels;
};

Bytes EncodeIcon(const std::vector<IconImage>& images);
Bytes EncodeCursor(const IconImage& image, int hotspot_x, int hotspot_y);

}  // namespace vantrell::art
