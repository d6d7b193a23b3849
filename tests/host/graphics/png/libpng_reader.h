#pragma once
// libpng as an independent reader: any PNG to 8-bit RGBA, without gamma and without tRNS
// (palette and grey expanded, 16-bit samples cut to their high-order byte).
#include <cstdint>
#include <string>

#include "host/graphics/png/png_builder.h"

namespace vantrell::test {

struct LibpngImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  Bytes rgba;
  std::string error;  // empty on success
};

LibpngImage ReadWithLibpng(const Bytes& png);

}  // namespace vantrell::test
