#pragma once
// The large pictures of the decoding benchmark, each written with libpng's adaptive filters:
// RGBA whose rows favour Paeth, RGBA Adam7, palette with tRNS, 16-bit RGB and an RGB
// screenshot of flat areas, text and gradients.
#include <vector>

#include "png_writer.h"

namespace vantrell::bench {

std::vector<NamedPng> MakeLargeImages();

}  // namespace vantrell::bench
