#pragma once
// Windows bitmap files, 24 bits per pixel, bottom-up rows padded to 4 bytes. Alpha is dropped.
#include <vector>

#include "bytes.h"
#include "canvas.h"

namespace vantrell::art {

Bytes EncodeBmp24(int width, int height, const std::vector<Pixel8>& pixels);

}  // namespace vantrell::art
