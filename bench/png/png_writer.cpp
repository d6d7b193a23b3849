#include "png_writer.h"

#include <stdexcept>

#include "graphics/png/pixel_format.h"

namespace vantrell::bench {

namespace {

void AppendToBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

void Fail(png_structp, png_const_charp message) { throw std::runtime_error(message); }

void SetAncillary(png_structp png, png_infop info, const WriteOptions& options) {
  if (options.gamma != 0) png_set_gAMA_fixed(png, info, static_cast<png_fixed_point>(options.gamma));
  if (!options.palette.empty()) png_set_PLTE(png, info, options.palette.data(), static_cast<int>(options.palette.size()));
  if (!options.paletteAlpha.empty()) {
    png_set_tRNS(png, info, options.paletteAlpha.data(), static_cast<int>(options.paletteAlpha.size()), nullptr);
  }
  if (options.keyColour) {
    png_color_16 key = *options.keyColour;
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  if (options.textAndTime) {
    static char title[] = "Title", titleText[] = "A generated test picture";
    static char comment[] = "Comment", commentText[] = "Compressed text, long enough to be worth compressing, twice: "
                                                       "compressed text, long enough to be worth compressing.";
    png_text texts[2] = {};
    texts[0] = {PNG_TEXT_COMPRESSION_NONE, title, titleText, 0};
    texts[1] = {PNG_TEXT_COMPRESSION_zTXt, comment, commentText, 0};
    png_set_text(png, info, texts, 2);
    png_time time{2026, 12, 24, 11, 30, 0};
    png_set_tIME(png, info, &time);
  }
}

}  // namespace

std::size_t RowBytes(const PngLayout& layout) {
  return RowLayout(static_cast<std::uint8_t>(layout.colourType), static_cast<std::uint8_t>(layout.bitDepth), layout.width)
      .rawRowSize;
}

Bytes WritePng(const PngLayout& layout, const std::vector<Bytes>& rows, const WriteOptions& options) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &Fail, nullptr);
  png_infop info = png_create_info_struct(png);
  try {
    png_set_write_fn(png, &out, &AppendToBytes, nullptr);
    png_set_IHDR(png, info, layout.width, layout.height, layout.bitDepth, layout.colourType,
                 layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, 0, options.filters);
    png_set_compression_level(png, options.compressionLevel);
    if (options.idatSize != 0) png_set_compression_buffer_size(png, options.idatSize);
    SetAncillary(png, info, options);
    png_write_info(png, info);
    std::vector<png_bytep> pointers;
    for (const Bytes& row : rows) pointers.push_back(const_cast<png_bytep>(row.data()));
    png_write_image(png, pointers.data());
    png_write_end(png, info);
  } catch (...) {
    png_destroy_write_struct(&png, &info);
    throw;
  }
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace vantrell::bench
