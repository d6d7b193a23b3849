#include "large_images.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace vantrell::bench {

namespace {

// A smooth field of colour with fine noise, like a photograph: filters find structure, and
// the noise keeps the data from collapsing under deflate. Channel c at (x, y), 0..65535.
class PhotoField {
 public:
  explicit PhotoField(unsigned seed) : random_(seed) {}

  unsigned Sample(std::uint32_t x, std::uint32_t y, int c) {
    double u = x / 311.0;
    double v = y / 257.0;
    double base = 0.5 + 0.25 * std::sin(u * (1.3 + c) + v * 0.7) + 0.2 * std::cos(v * (0.9 + 0.4 * c) - u * 0.5);
    base += 0.04 * std::sin(x * 0.9 + c) * std::cos(y * 0.7 - c);  // texture in both directions
    double noise = std::uniform_real_distribution<double>(-0.004, 0.004)(random_);
    return static_cast<unsigned>(std::clamp(base + noise, 0.0, 1.0) * 65535.0);
  }

 private:
  std::mt19937 random_;
};

// Columns and rows that each step in their own random walks, summed: at any pixel either
// the left or the upper neighbour predicts well, and which one changes from pixel to pixel.
// That is where Paeth beats Sub, Up and Average.
class PlaidField {
 public:
  PlaidField(std::uint32_t width, std::uint32_t height, unsigned seed) {
    std::mt19937 random(seed);
    for (int c = 0; c < 4; ++c) {
      columns_[c] = Walk(width, random);
      rows_[c] = Walk(height, random);
    }
  }

  std::uint8_t Sample(std::uint32_t x, std::uint32_t y, int c) const {
    return static_cast<std::uint8_t>(columns_[c][x] + rows_[c][y]);
  }

 private:
  static Bytes Walk(std::uint32_t length, std::mt19937& random) {
    Bytes walk(length);
    std::uint8_t level = static_cast<std::uint8_t>(random());
    for (std::uint8_t& value : walk) {
      if (random() % 2 == 0) level = static_cast<std::uint8_t>(level + static_cast<int>(random() % 15) - 7);
      value = level;
    }
    return walk;
  }

  Bytes columns_[4];
  Bytes rows_[4];
};

template <class SampleAt>
std::vector<Bytes> Rows(const PngLayout& layout, int channels, SampleAt sampleAt) {
  std::vector<Bytes> rows(layout.height, Bytes(RowBytes(layout)));
  int bytes = layout.bitDepth / 8;
  for (std::uint32_t y = 0; y < layout.height; ++y) {
    std::uint8_t* p = rows[y].data();
    for (std::uint32_t x = 0; x < layout.width; ++x) {
      for (int c = 0; c < channels; ++c) {
        unsigned sample = sampleAt(x, y, c);  // 16 bits
        *p++ = static_cast<std::uint8_t>(sample >> 8);
        if (bytes == 2) *p++ = static_cast<std::uint8_t>(sample);
      }
    }
  }
  return rows;
}

NamedPng RgbaPaeth() {
  PngLayout layout{2048, 2048, 8, PNG_COLOR_TYPE_RGBA};
  PlaidField plaid(layout.width, layout.height, 3);
  auto rows = Rows(layout, 4, [&](std::uint32_t x, std::uint32_t y, int c) {
    return (c == 3 ? 255 - plaid.Sample(x, y, c) / 8 : plaid.Sample(x, y, c)) * 257u;  // mostly opaque alpha
  });
  return {"rgba_paeth", WritePng(layout, rows)};
}

NamedPng RgbaAdam7() {
  PngLayout layout{2048, 2048, 8, PNG_COLOR_TYPE_RGBA, true};
  PhotoField field(7);
  auto rows = Rows(layout, 4, [&](std::uint32_t x, std::uint32_t y, int c) {
    unsigned sample = field.Sample(x, y, c);
    return c == 3 ? 65535 - sample / 3 : sample;  // mostly opaque, varying alpha
  });
  return {"rgba_adam7", WritePng(layout, rows)};
}

NamedPng PaletteTransparency() {
  PngLayout layout{2048, 2048, 8, PNG_COLOR_TYPE_PALETTE};
  PhotoField field(11);
  auto rows = Rows(layout, 1, [&](std::uint32_t x, std::uint32_t y, int) { return field.Sample(x, y, 0); });
  WriteOptions options;
  for (int i = 0; i < 256; ++i) {
    options.palette.push_back({static_cast<png_byte>(i), static_cast<png_byte>(255 - i), static_cast<png_byte>(i * 7)});
    options.paletteAlpha.push_back(static_cast<png_byte>(i < 32 ? i * 8 : 255));  // a soft transparent edge
  }
  return {"palette_trns", WritePng(layout, rows, options)};
}

NamedPng Rgb16() {
  PngLayout layout{4096, 256, 16, PNG_COLOR_TYPE_RGB};
  PhotoField field(5);
  return {"rgb16", WritePng(layout, Rows(layout, 3, [&](std::uint32_t x, std::uint32_t y, int c) {
                              return field.Sample(x, y, c);
                            }))};
}

// Windows of flat colour with borders, lines of text-like glyph runs, title bars with
// horizontal gradients and one photograph: what a screenshot holds.
NamedPng RgbScreenshot() {
  PngLayout layout{2048, 2048, 8, PNG_COLOR_TYPE_RGB};
  std::mt19937 random(13);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(layout.width) * layout.height, 0x3A6EA5);  // desktop
  auto fill = [&](std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1, auto colourAt) {
    for (std::uint32_t y = y0; y < std::min(y1, layout.height); ++y) {
      for (std::uint32_t x = x0; x < std::min(x1, layout.width); ++x) pixels[y * layout.width + x] = colourAt(x, y);
    }
  };
  PhotoField photo(17);
  for (int window = 0; window < 12; ++window) {
    std::uint32_t x0 = random() % 1600, y0 = random() % 1600, w = 300 + random() % 700, h = 200 + random() % 600;
    fill(x0, y0, x0 + w, y0 + h, [](std::uint32_t, std::uint32_t) { return 0x808080u; });  // border
    fill(x0 + 1, y0 + 1, x0 + w - 1, y0 + h - 1, [](std::uint32_t, std::uint32_t) { return 0xF0F0F0u; });
    fill(x0 + 1, y0 + 1, x0 + w - 1, y0 + 24, [&](std::uint32_t x, std::uint32_t) {
      std::uint32_t t = (x - x0) * 255 / w;
      return (t / 2) << 16 | (t / 2 + 40) << 8 | (200 - t / 4);
    });
    if (window % 4 == 0) {
      fill(x0 + 10, y0 + 30, x0 + w / 2, y0 + h - 10, [&](std::uint32_t x, std::uint32_t y) {
        return photo.Sample(x, y, 0) >> 8 << 16 | photo.Sample(x, y, 1) >> 8 << 8 | photo.Sample(x, y, 2) >> 8;
      });
      continue;
    }
    for (std::uint32_t line = y0 + 32; line + 12 < y0 + h; line += 16) {  // text: dark runs on 9-pixel lines
      for (std::uint32_t x = x0 + 8; x + 8 < x0 + w;) {
        std::uint32_t run = 1 + random() % 3;
        std::uint32_t top = line + random() % 3, bottom = line + 7 + random() % 3;
        fill(x, top, x + run, bottom, [](std::uint32_t, std::uint32_t) { return 0x202020u; });
        x += run + 1 + random() % (random() % 8 == 0 ? 12 : 3);
      }
    }
  }
  std::vector<Bytes> rows(layout.height, Bytes(RowBytes(layout)));
  for (std::uint32_t y = 0; y < layout.height; ++y) {
    for (std::uint32_t x = 0; x < layout.width; ++x) {
      std::uint32_t rgb = pixels[y * layout.width + x];
      rows[y][3 * x] = static_cast<std::uint8_t>(rgb >> 16);
      rows[y][3 * x + 1] = static_cast<std::uint8_t>(rgb >> 8);
      rows[y][3 * x + 2] = static_cast<std::uint8_t>(rgb);
    }
  }
  return {"rgb_screenshot", WritePng(layout, rows)};
}

}  // namespace

std::vector<NamedPng> MakeLargeImages() {
  return {RgbaPaeth(), RgbaAdam7(), PaletteTransparency(), Rgb16(), RgbScreenshot()};
}

}  // namespace vantrell::bench
