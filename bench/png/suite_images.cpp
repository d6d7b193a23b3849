#include "suite_images.h"

#include <random>

namespace vantrell::bench {

namespace {

struct Format {
  int colourType;
  int bitDepth;
};

constexpr Format kFormats[] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {2, 8}, {2, 16}, {3, 1},
                               {3, 2}, {3, 4}, {3, 8}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};

int Channels(int colourType) {
  switch (colourType) {
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGBA: return 4;
    default: return 1;
  }
}

// Diagonal ramps per channel with a little noise, at the bit depth; palette indices stay
// within the palette.
std::vector<Bytes> PatternRows(const PngLayout& layout, unsigned seed) {
  std::mt19937 random(seed);
  int channels = Channels(layout.colourType);
  unsigned levels = 1u << layout.bitDepth;
  std::vector<Bytes> rows(layout.height, Bytes(RowBytes(layout)));
  for (std::uint32_t y = 0; y < layout.height; ++y) {
    for (std::uint32_t x = 0; x < layout.width; ++x) {
      for (int c = 0; c < channels; ++c) {
        unsigned value = ((x * (c + 1) + y * (3 - c % 3)) * levels / 64 + random() % 3) % levels;
        std::size_t bit = (static_cast<std::size_t>(x) * channels + c) * layout.bitDepth;
        if (layout.bitDepth == 16) {
          rows[y][bit / 8] = static_cast<std::uint8_t>(value >> 8);
          rows[y][bit / 8 + 1] = static_cast<std::uint8_t>(value);
        } else {
          rows[y][bit / 8] |= static_cast<std::uint8_t>(value << (8 - layout.bitDepth - bit % 8));
        }
      }
    }
  }
  return rows;
}

WriteOptions OptionsFor(const Format& format) {
  WriteOptions options;
  if (format.colourType == PNG_COLOR_TYPE_PALETTE) {
    for (int i = 0; i < (1 << format.bitDepth); ++i) {
      options.palette.push_back({static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i * 11),
                                 static_cast<png_byte>(i * 5 + 60)});
    }
  }
  return options;
}

std::string FormatName(const Format& format, bool interlaced) {
  return std::string(interlaced ? "i" : "n") + std::to_string(format.colourType) + "d" + std::to_string(format.bitDepth);
}

class Suite {
 public:
  void Add(const std::string& name, const Format& format, std::uint32_t width, std::uint32_t height, bool interlaced,
           const WriteOptions& options) {
    PngLayout layout{width, height, format.bitDepth, format.colourType, interlaced};
    images_.push_back({name, WritePng(layout, PatternRows(layout, static_cast<unsigned>(images_.size())), options)});
  }
  std::vector<NamedPng> Take() { return std::move(images_); }

 private:
  std::vector<NamedPng> images_;
};

}  // namespace

std::vector<NamedPng> MakeSuiteImages() {
  Suite suite;
  for (const Format& format : kFormats) {  // 30: every format, both interlace methods
    for (bool interlaced : {false, true}) suite.Add("basic-" + FormatName(format, interlaced), format, 32, 32, interlaced, OptionsFor(format));
  }
  const Format palette4{PNG_COLOR_TYPE_PALETTE, 4};
  for (std::uint32_t size : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 32u, 33u, 34u, 35u, 36u, 37u, 38u, 39u, 40u}) {
    for (bool interlaced : {false, true}) {  // 36: partial bytes and partial passes
      suite.Add("size" + std::to_string(size) + "-" + FormatName(palette4, interlaced), palette4, size, size, interlaced,
                OptionsFor(palette4));
    }
  }
  for (std::uint32_t gamma : {35000u, 45000u, 55000u, 70000u, 100000u, 250000u}) {
    for (const Format& format : {Format{0, 16}, Format{2, 8}, Format{3, 4}}) {  // 18
      WriteOptions options = OptionsFor(format);
      options.gamma = gamma;
      suite.Add("gamma" + std::to_string(gamma) + "-" + FormatName(format, false), format, 32, 32, false, options);
    }
  }
  for (const Format& format : kFormats) {  // 11: tRNS for grey, RGB and palette
    if (format.colourType == PNG_COLOR_TYPE_GRAY_ALPHA || format.colourType == PNG_COLOR_TYPE_RGBA) continue;
    WriteOptions options = OptionsFor(format);
    if (format.colourType == PNG_COLOR_TYPE_PALETTE) {
      for (std::size_t i = 0; i < options.palette.size(); ++i) options.paletteAlpha.push_back(static_cast<png_byte>(i * 64));
    } else {
      png_uint_16 key = static_cast<png_uint_16>((1u << format.bitDepth) / 3);
      options.keyColour = png_color_16{0, key, key, key, key};
    }
    suite.Add("trns-" + FormatName(format, false), format, 32, 32, false, options);
  }
  const int filters[] = {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH};
  for (int f = 0; f < 5; ++f) {  // 15: one filter type on every row
    for (const Format& format : {Format{0, 8}, Format{2, 8}, Format{6, 16}}) {
      WriteOptions options = OptionsFor(format);
      options.filters = filters[f];
      suite.Add("filter" + std::to_string(f) + "-" + FormatName(format, false), format, 32, 32, false, options);
    }
  }
  for (int level : {0, 3, 6, 9}) {  // 4
    WriteOptions options;
    options.compressionLevel = level;
    suite.Add("zlib" + std::to_string(level) + "-n2d8", {2, 8}, 32, 32, false, options);
  }
  for (std::size_t idatSize : {16u, 64u, 256u, 1024u}) {  // 4: the image data over many IDAT chunks
    WriteOptions options;
    options.idatSize = idatSize;
    suite.Add("idat" + std::to_string(idatSize) + "-n0d16", {0, 16}, 32, 32, false, options);
  }
  for (const Format& format : {Format{0, 8}, Format{2, 8}, Format{3, 8}, Format{4, 8}, Format{6, 8}, Format{6, 16}}) {
    WriteOptions options = OptionsFor(format);  // 6: ancillary chunks around the image data
    options.textAndTime = true;
    suite.Add("text-" + FormatName(format, false), format, 32, 32, false, options);
  }
  return suite.Take();
}

}  // namespace vantrell::bench
