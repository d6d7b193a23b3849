#include "bench_images.h"

#include <png.h>

#include <cmath>
#include <cstring>
#include <random>
#include <stdexcept>

namespace vantrell::bench {

namespace {

// A smooth field of colour with fine noise, like a photograph: filters find structure, and
// the noise keeps the data from collapsing under deflate.
class PhotoField {
 public:
  explicit PhotoField(unsigned seed) : random_(seed) {}

  // Channel c at (x, y), 0..65535.
  unsigned Sample(std::uint32_t x, std::uint32_t y, int c) {
    double u = x / 311.0;
    double v = y / 257.0;
    double base = 0.5 + 0.25 * std::sin(u * (1.3 + c) + v * 0.7) + 0.2 * std::cos(v * (0.9 + 0.4 * c) - u * 0.5);
    double noise = std::uniform_real_distribution<double>(-0.0015, 0.0015)(random_);
    double value = std::fmin(1.0, std::fmax(0.0, base + noise));
    return static_cast<unsigned>(value * 65535.0);
  }

 private:
  std::mt19937 random_;
};

void AppendToBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

void Fail(png_structp, png_const_charp message) { throw std::runtime_error(message); }

struct Layout {
  std::uint32_t width, height;
  int bitDepth, colourType, interlace;
  unsigned channels;
};

Bytes Write(const Layout& layout, const std::vector<Bytes>& rows) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &Fail, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, &AppendToBytes, nullptr);
  png_set_IHDR(png, info, layout.width, layout.height, layout.bitDepth, layout.colourType, layout.interlace,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, 0, PNG_ALL_FILTERS);
  if (layout.colourType == PNG_COLOR_TYPE_PALETTE) {
    png_color palette[256];
    for (int i = 0; i < 256; ++i) {
      palette[i] = {static_cast<png_byte>(i), static_cast<png_byte>(255 - i), static_cast<png_byte>(i * 7)};
    }
    png_set_PLTE(png, info, palette, 256);
  }
  png_write_info(png, info);
  std::vector<png_bytep> pointers;
  for (const Bytes& row : rows) pointers.push_back(const_cast<png_bytep>(row.data()));
  png_write_image(png, pointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

BenchImage Make(const std::string& name, const Layout& layout) {
  PhotoField field(7);
  unsigned bytesPerSample = layout.bitDepth == 16 ? 2 : 1;
  std::vector<Bytes> rows(layout.height, Bytes(static_cast<std::size_t>(layout.width) * layout.channels * bytesPerSample));
  for (std::uint32_t y = 0; y < layout.height; ++y) {
    std::uint8_t* p = rows[y].data();
    for (std::uint32_t x = 0; x < layout.width; ++x) {
      for (unsigned c = 0; c < layout.channels; ++c) {
        unsigned sample = field.Sample(x, y, layout.colourType == PNG_COLOR_TYPE_PALETTE ? 0 : static_cast<int>(c));
        if (c == 3) sample = 65535 - sample / 3;  // mostly opaque, varying alpha
        if (bytesPerSample == 2) {
          *p++ = static_cast<std::uint8_t>(sample >> 8);
          *p++ = static_cast<std::uint8_t>(sample);
        } else {
          *p++ = static_cast<std::uint8_t>(sample >> 8);
        }
      }
    }
  }
  std::size_t rawRowSize = static_cast<std::size_t>(layout.width) * layout.channels * bytesPerSample;
  return {name, Write(layout, rows), layout.width, layout.height, rawRowSize};
}

}  // namespace

std::vector<BenchImage> MakeBenchImages() {
  return {
      Make("rgba8_2048", {2048, 2048, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, 4}),
      Make("palette8_2048", {2048, 2048, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, 1}),
      Make("rgb16_4096x256", {4096, 256, 16, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, 3}),
      Make("rgba8_2048_adam7", {2048, 2048, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7, 4}),
  };
}

namespace {

// Calls visit(offset, length) for every IDAT chunk.
template <class Visit>
void ForEachIdat(const Bytes& png, Visit visit) {
  for (std::size_t at = 8; at + 12 <= png.size();) {
    std::uint32_t length = static_cast<std::uint32_t>(png[at]) << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    if (std::memcmp(&png[at + 4], "IDAT", 4) == 0) visit(at, length);
    at += 12 + static_cast<std::size_t>(length);
  }
}

}  // namespace

Bytes ImageData(const Bytes& png) {
  Bytes data;
  ForEachIdat(png, [&](std::size_t at, std::uint32_t length) {
    data.insert(data.end(), png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
  });
  return data;
}

Bytes UpToEndOfImageData(const Bytes& png) {
  std::size_t end = 0;
  ForEachIdat(png, [&](std::size_t at, std::uint32_t length) { end = at + 12 + length; });
  return Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(end));
}

}  // namespace vantrell::bench
