#include "host/graphics/png/libpng_reader.h"

#include "host/graphics/png/libpng_memory_source.h"

namespace vantrell::test {

LibpngImage ReadWithLibpng(const Bytes& bytes) {
  LibpngImage image;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &libpng::ThrowError, nullptr);
  png_infop info = png_create_info_struct(png);
  libpng::MemorySource source{&bytes, 0};
  try {
    png_set_read_fn(png, &source, &libpng::ReadFromMemory);
    png_read_info(png, info);
    int colourType = png_get_color_type(png, info);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    png_set_strip_16(png);
    if (!(colourType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if (!(colourType & PNG_COLOR_MASK_ALPHA)) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    image.width = png_get_image_width(png, info);
    image.height = png_get_image_height(png, info);
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    std::vector<png_bytep> rows(image.height);
    for (std::uint32_t y = 0; y < image.height; ++y) rows[y] = image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
  } catch (const std::exception& error) {
    image.error = error.what();
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return image;
}

}  // namespace vantrell::test
