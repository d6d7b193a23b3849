#pragma once
// PNG files of 8-bit RGB with alpha, in the chunk layout the program's artwork uses:
// IHDR, sBIT, pHYs, tEXt (Title), tEXt (Author), IDAT, IEND. pHYs gives the dots per inch the
// picture is drawn for.
#include <string_view>
#include <vector>

#include "bytes.h"
#include "canvas.h"

namespace vantrell::art {

Bytes EncodePng(int width, int height, const std::vector<Pixel8>& pixels, std::string_view title, int dpi = 96);

}  // namespace vantrell::art
