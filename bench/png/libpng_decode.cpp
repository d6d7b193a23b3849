#include "libpng_decode.h"

#include "host/png/libpng_memory_source.h"

namespace vantrell::bench {

LibpngDecoder::LibpngDecoder(const BenchImage& image)
    : png_(image.png), pixels_(static_cast<std::size_t>(image.width) * image.height * 4), rows_(image.height) {
  for (std::uint32_t y = 0; y < image.height; ++y) rows_[y] = pixels_.data() + static_cast<std::size_t>(y) * image.width * 4;
}

void LibpngDecoder::Decode() {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &libpng::ThrowError, nullptr);
  png_infop info = png_create_info_struct(png);
  libpng::MemorySource source{&png_, 0};
  png_set_read_fn(png, &source, &libpng::ReadFromMemory);
  png_read_info(png, info);
  if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  png_set_strip_16(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  png_read_image(png, rows_.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
}

}  // namespace vantrell::bench
