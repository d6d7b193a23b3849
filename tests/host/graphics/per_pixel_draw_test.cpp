// Per-pixel drawing onto a background: the blend of each store format, the fast paths of
// the 24-bit store, palette indices of every packing and the refusal of one beyond the
// palette, nearest-neighbour sampling, and the normalising of the destination rectangle.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "graphics/per_pixel_draw.h"

namespace vantrell {
namespace {

struct Bgr {
  int b, g, r;
  bool operator==(const Bgr&) const = default;
};

// A destination of 32-bit pixels, all one colour to start with.
class Destination {
 public:
  Destination(int width, int height, Bgr fill) : width_(width), height_(height), bytes_(std::size_t(width) * height * 4) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) Set(x, y, fill);
    }
  }
  BgraView View() { return {bytes_.data(), width_, height_, std::ptrdiff_t(width_) * 4}; }
  Bgr At(int x, int y) const {
    const std::uint8_t* p = &bytes_[(std::size_t(y) * width_ + x) * 4];
    return {p[0], p[1], p[2]};
  }
  void Set(int x, int y, Bgr c) {
    std::uint8_t* p = &bytes_[(std::size_t(y) * width_ + x) * 4];
    p[0] = std::uint8_t(c.b), p[1] = std::uint8_t(c.g), p[2] = std::uint8_t(c.r);
  }

 private:
  int width_, height_;
  std::vector<std::uint8_t> bytes_;
};

// A 24-bit store with its alpha plane, stored bottom-up as the bitmap layout has it.
struct RgbPicture {
  RgbPicture(int w, int h)
      : width(w), height(h), stride((w * 3 + 3) / 4 * 4), bytes(std::size_t(stride) * h), alpha(std::size_t(w) * h) {}
  void Set(int x, int y, Bgr c, std::uint8_t a) {
    std::uint8_t* p = &bytes[std::size_t(height - 1 - y) * stride + 3 * x];
    p[0] = std::uint8_t(c.b), p[1] = std::uint8_t(c.g), p[2] = std::uint8_t(c.r);
    alpha[std::size_t(y) * width + x] = a;
  }
  PerPixelSource Source() const {
    PerPixelSource s;
    s.store = PerPixelStore::kRgb24;
    s.width = width, s.height = height;
    s.top_row = &bytes[std::size_t(height - 1) * stride];
    s.stride = -stride;
    s.alpha = alpha.data();
    return s;
  }
  int width, height, stride;
  std::vector<std::uint8_t> bytes, alpha;
};

// Every pixel of a 24-bit picture has its own colour (x and y in red and green).
RgbPicture Numbered(int width, int height) {
  RgbPicture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.Set(x, y, {7, y, x}, 255);
  }
  return picture;
}

TEST(PerPixelDraw, RgbStoreBlendsEdgesSkipsTransparentAndCopiesOpaquePixels) {
  struct Case {
    int s, d, a, expected;
  };
  const Case cases[] = {
      {255, 0, 128, 128},  // (255 x 128 + 127 x 0 + 255) div 256
      {0, 255, 128, 127},  {200, 100, 1, 100}, {200, 100, 254, 199}, {10, 250, 64, 190},
      {255, 0, 0, 0},      // a = 0 keeps the destination
      {37, 200, 255, 37},  // a = 255 takes the source
  };
  for (const Case& c : cases) {
    RgbPicture picture(1, 1);
    picture.Set(0, 0, {c.s, c.s, c.s}, std::uint8_t(c.a));
    Destination out(1, 1, {c.d, c.d, c.d});
    ASSERT_TRUE(DrawPerPixel(picture.Source(), out.View()));
    EXPECT_EQ(out.At(0, 0), (Bgr{c.expected, c.expected, c.expected})) << c.s << " over " << c.d << " at " << c.a;
  }
}

TEST(PerPixelDraw, RgbStoreKeepsItsByteOrderAndRows) {
  RgbPicture picture = Numbered(3, 2);
  Destination out(3, 2, {0, 0, 0});
  ASSERT_TRUE(DrawPerPixel(picture.Source(), out.View()));
  EXPECT_EQ(out.At(0, 0), (Bgr{7, 0, 0}));
  EXPECT_EQ(out.At(2, 1), (Bgr{7, 1, 2}));
}

TEST(PerPixelDraw, GreyStoreDrawsTheStoredSampleBlendedForEveryOpacity) {
  const std::array<std::uint8_t, 4> grey{255, 100, 0, 80};
  const std::array<std::uint8_t, 4> alpha{128, 255, 0, 0};
  PerPixelSource source;
  source.store = PerPixelStore::kGrey8;
  source.width = 4, source.height = 1;
  source.top_row = grey.data();
  source.stride = 4;
  source.bits_per_pixel = 8;
  source.alpha = alpha.data();
  Destination out(4, 1, {0, 0, 0});
  out.Set(2, 0, {90, 90, 90});
  out.Set(3, 0, {255, 255, 255});
  ASSERT_TRUE(DrawPerPixel(source, out.View()));
  EXPECT_EQ(out.At(0, 0), (Bgr{128, 128, 128}));
  EXPECT_EQ(out.At(1, 0), (Bgr{100, 100, 100}));
  EXPECT_EQ(out.At(2, 0), (Bgr{90, 90, 90}));     // (0 + 255 x 90 + 255) div 256
  EXPECT_EQ(out.At(3, 0), (Bgr{255, 255, 255}));  // (0 + 255 x 255 + 255) div 256
}

struct PaletteFixture {
  PaletteFixture() {
    for (int k = 0; k < 256; ++k) {
      colours[k] = RgbQuad{std::uint8_t(k), std::uint8_t(255 - k), 9, 0};
      opacity[k] = 255;
    }
  }
  PerPixelSource Source(const std::vector<std::uint8_t>& row, int width, unsigned bits, int count) const {
    PerPixelSource s;
    s.store = PerPixelStore::kPalette;
    s.width = width, s.height = 1;
    s.top_row = row.data();
    s.stride = std::ptrdiff_t(row.size());
    s.bits_per_pixel = bits;
    s.colours = colours.data();
    s.palette_count = count;
    s.alpha_table = opacity.data();
    return s;
  }
  std::array<RgbQuad, 256> colours;
  std::array<std::uint8_t, 256> opacity;
};

TEST(PerPixelDraw, PaletteIndicesOfEveryPackingAreReadLeftToRight) {
  struct Case {
    unsigned bits;
    std::vector<std::uint8_t> row;
    std::vector<int> indices;
  };
  const Case cases[] = {
      {1, {0b10110000}, {1, 0, 1, 1, 0}},
      {4, {0x3A, 0x70}, {3, 10, 7}},
      {8, {5, 200, 0}, {5, 200, 0}},
  };
  PaletteFixture palette;
  for (const Case& c : cases) {
    const int width = int(c.indices.size());
    Destination out(width, 1, {0, 0, 0});
    ASSERT_TRUE(DrawPerPixel(palette.Source(c.row, width, c.bits, 256), out.View()));
    for (int x = 0; x < width; ++x) {
      const int k = c.indices[std::size_t(x)];
      EXPECT_EQ(out.At(x, 0), (Bgr{k, 255 - k, 9})) << c.bits << "-bit pixel " << x;
    }
  }
}

TEST(PerPixelDraw, PaletteOpacityComesFromTheAlphaTableAndBlendsEvenWhenZero) {
  PaletteFixture palette;
  palette.opacity[1] = 128;
  palette.opacity[2] = 0;
  const std::vector<std::uint8_t> row{1, 2};
  Destination out(2, 1, {0, 0, 200});
  ASSERT_TRUE(DrawPerPixel(palette.Source(row, 2, 8, 3), out.View()));
  EXPECT_EQ(out.At(0, 0), (Bgr{1, 127, 104}));  // red: (9 x 128 + 127 x 200 + 255) div 256
  EXPECT_EQ(out.At(1, 0), (Bgr{0, 0, 200}));
}

TEST(PerPixelDraw, PaletteIndexBeyondThePaletteIsRefused) {
  PaletteFixture palette;
  const std::vector<std::uint8_t> row{0, 4};
  Destination out(2, 1, {0, 0, 0});
  EXPECT_FALSE(DrawPerPixel(palette.Source(row, 2, 8, 4), out.View()));
  // Without a palette every index is beyond it.
  EXPECT_FALSE(DrawPerPixel(palette.Source(row, 2, 8, 0), out.View()));
  EXPECT_TRUE(DrawPerPixel(palette.Source(row, 2, 8, 5), out.View()));
}

TEST(PerPixelDraw, SamplesTheNearestSourcePixelTruncatingTowardsZero) {
  struct Case {
    int source, destination;
    std::vector<int> columns;  // source column of each destination column
  };
  const Case cases[] = {
      {48, 96, {0, 0, 1, 1, 2}},   // every pixel doubled: trunc(i / 2)
      {48, 24, {0, 2, 4, 6, 8}},   // every second pixel
      {3, 5, {0, 0, 1, 1, 2}},     // factor 5 / 3
      {5, 2, {0, 2}},
  };
  for (const Case& c : cases) {
    RgbPicture picture = Numbered(c.source, c.source);
    Destination out(c.destination, c.destination, {0, 0, 0});
    ASSERT_TRUE(DrawPerPixel(picture.Source(), out.View()));
    for (std::size_t i = 0; i < c.columns.size(); ++i) {
      const int expected = c.columns[i];
      EXPECT_EQ(out.At(int(i), int(i)), (Bgr{7, expected, expected})) << c.source << " -> " << c.destination << " at " << i;
    }
    // The last destination pixel takes a pixel inside the picture.
    const Bgr last = out.At(c.destination - 1, c.destination - 1);
    EXPECT_LT(last.r, c.source);
  }
}

TEST(PerPixelDraw, StretchesEachDirectionByItsOwnFactor) {
  RgbPicture picture = Numbered(4, 2);
  Destination out(2, 4, {0, 0, 0});
  ASSERT_TRUE(DrawPerPixel(picture.Source(), out.View()));
  EXPECT_EQ(out.At(1, 0), (Bgr{7, 0, 2}));
  EXPECT_EQ(out.At(1, 3), (Bgr{7, 1, 2}));
}

TEST(PerPixelDraw, DestinationAreaIsNormalisedAndEmptyWithoutExtent) {
  EXPECT_EQ(NormalisedArea(10, 20, 58, 68), (DestinationArea{10, 20, 48, 48}));
  EXPECT_EQ(NormalisedArea(58, 20, 10, 68), (DestinationArea{10, 20, 48, 48}));
  EXPECT_EQ(NormalisedArea(0, 30, 5, 10), (DestinationArea{0, 10, 5, 20}));
  EXPECT_EQ(NormalisedArea(10, 20, 10, 68), std::nullopt);  // width 0
  EXPECT_EQ(NormalisedArea(10, 20, 58, 20), std::nullopt);  // height 0
}

}  // namespace
}  // namespace vantrell
