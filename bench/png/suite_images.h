#pragma once
// A set of small pictures in the manner of the usual PNG test suite, written by libpng:
// every colour type and bit depth, progressive and Adam7; sizes 1 to 9 and 32 to 40; gAMA
// values from 0.35 to 2.5; tRNS for every kind that has it; each filter type alone;
// compression levels; image data in many IDAT chunks; text and time chunks.
#include <vector>

#include "png_writer.h"

namespace vantrell::bench {

std::vector<NamedPng> MakeSuiteImages();

}  // namespace vantrell::bench
