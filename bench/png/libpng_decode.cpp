// libpng, told to expand everything to 8-bit RGB or RGBA, or left to give the rows as the
// file stores them. CRCs are not checked, as ours does not check them.
#include <vector>

#include "decoders.h"
#include "host/graphics/png/libpng_memory_source.h"

namespace vantrell::bench {

PeerPixels LibpngDecode(const PreparedPng& image, PeerOutput output) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &libpng::ThrowError, nullptr);
  png_infop info = png_create_info_struct(png);
  libpng::MemorySource source{&image.png, 0};
  png_set_read_fn(png, &source, &libpng::ReadFromMemory);
  png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
  png_read_info(png, info);
  if (output == PeerOutput::kRgb8) {
    png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    png_set_gray_to_rgb(png);
    png_set_strip_16(png);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  std::size_t rowBytes = png_get_rowbytes(png, info);
  PeerPixels pixels{ZeroedBlock(rowBytes * image.facts.height), rowBytes * image.facts.height};
  std::vector<png_bytep> rows(image.facts.height);
  for (std::uint32_t y = 0; y < image.facts.height; ++y) rows[y] = pixels.block.Bytes() + y * rowBytes;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return pixels;
}

}  // namespace vantrell::bench
