#include "controls/glyph.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace vantrell {
namespace {

struct GlyphSizeCase {
  const char* name;
  bool useDefaultGlyph;
  std::optional<BitmapSize> current;
  BitmapSize custom;
  BitmapSize expected;
};

TEST(GlyphGeometry, SizeFromCurrentOrCustomGlyph) {
  const GlyphSizeCase cases[] = {
      {"default SF/SR glyph", true, BitmapSize{60, 34}, {}, {20, 17}},
      {"default wins over a custom glyph", true, BitmapSize{60, 34}, {48, 32}, {20, 17}},
      {"no default glyph, empty custom: 16 wide", true, std::nullopt, {}, {16, 0}},
      {"custom glyph ignores the slot", false, BitmapSize{60, 34}, {48, 32}, {16, 16}},
      {"custom glyph sizes rounded down", false, std::nullopt, {50, 33}, {16, 16}},
      {"custom glyph empty: 16 wide", false, BitmapSize{60, 34}, {}, {16, 0}},
  };
  for (const GlyphSizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GlyphSizeOf(c.useDefaultGlyph, c.current, c.custom), c.expected);
  }
}

TEST(GlyphGeometry, SourceButtonWidthAndState) {
  EXPECT_EQ(ChooseGlyphSource(true, {48, 32}), GlyphSource::DefaultGlyph);
  EXPECT_EQ(ChooseGlyphSource(false, {}), GlyphSource::DefaultGlyph);
  EXPECT_EQ(ChooseGlyphSource(false, {48, 32}), GlyphSource::CustomGlyph);

  struct ButtonCase {
    int glyphWidth, dpi, expected;
  };
  // The folder glyph is drawn 20, 25, 30 and 40 wide at the four scales: the button is then
  // the designed 22 scaled, as every other designed width.
  constexpr ButtonCase kButtons[] = {{20, 96, 22}, {1, 96, 3}, {0, 96, 0},   {25, 120, 28},
                                     {30, 144, 33}, {40, 192, 44}, {0, 192, 0}};
  for (const ButtonCase& c : kButtons) {
    EXPECT_EQ(GlyphButtonWidth(c.glyphWidth, c.dpi), c.expected) << c.glyphWidth << " at " << c.dpi;
  }

  EXPECT_EQ(GlyphStateImage(false), 1);
  EXPECT_EQ(GlyphStateImage(true), 2);
}

TEST(GlyphGeometry, PlacesStateImageOnButton) {
  EXPECT_EQ(PlaceGlyph({20, 17}, 1, {22, 17}),
            (GlyphPlacement{{20, 0, 20, 17}, {1, 0, 20, 17}}));
  EXPECT_EQ(PlaceGlyph({20, 17}, 2, {22, 21}),
            (GlyphPlacement{{40, 0, 20, 17}, {1, 2, 20, 17}}));
  // Taller than the button: the offset is halved toward zero.
  EXPECT_EQ(PlaceGlyph({20, 20}, 1, {22, 17}),
            (GlyphPlacement{{20, 0, 20, 20}, {1, -1, 20, 20}}));
}

TEST(GlyphBlend, ChannelFormula) {
  struct Case {
    int background, glyph, mask, expected;
  };
  const Case cases[] = {
      {200, 100, 0, 100},  // mask 0: the glyph
      {255, 0, 255, 254},  // mask 255: almost the background
      {200, 100, 255, 199},
      {0, 255, 255, 0},
      {0, 255, 128, 127},
      {255, 0, 128, 127},
      {90, 90, 77, 90},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BlendGlyphChannel(static_cast<std::uint8_t>(c.background),
                                static_cast<std::uint8_t>(c.glyph),
                                static_cast<std::uint8_t>(c.mask)),
              c.expected)
        << c.background << " " << c.glyph << " " << c.mask;
  }
}

// A DIB-style 24-bit buffer owned by the test.
struct DibBuffer {
  DibBuffer(int width, int height, bool topDown, std::uint8_t fill)
      : bytes((static_cast<std::size_t>(width) * 3 + 3) / 4 * 4 * height, fill),
        view(Bgr24Bitmap::FromDibBits(bytes.data(), width, height, topDown)) {}

  void Set(int x, int y, std::array<std::uint8_t, 3> bgr) const {
    std::copy(bgr.begin(), bgr.end(), view.Pixel(x, y));
  }
  std::array<std::uint8_t, 3> At(int x, int y) const {
    const std::uint8_t* p = view.Pixel(x, y);
    return {p[0], p[1], p[2]};
  }
  ConstBgr24Bitmap Const() const {
    return {view.pixels, view.width, view.height, view.stride};
  }

  std::vector<std::uint8_t> bytes;
  Bgr24Bitmap view;
};

TEST(GlyphBlend, DibRowsArePaddedAndBottomUpUnlessTopDown) {
  DibBuffer bottomUp(22, 3, false, 0);  // 66 bytes a row, padded to 68
  EXPECT_EQ(bottomUp.view.Pixel(0, 0), bottomUp.bytes.data() + 2 * 68);
  EXPECT_EQ(bottomUp.view.Pixel(1, 2), bottomUp.bytes.data() + 3);
  DibBuffer topDown(22, 3, true, 0);
  EXPECT_EQ(topDown.view.Pixel(1, 2), topDown.bytes.data() + 2 * 68 + 3);
}

// A 60 x 34 glyph bitmap like SF/SR: state image s has colour (s, x, y) at (x, y); its mask is
// 0 on the left half of the image and 255 on the right half.
DibBuffer MakeGlyphBitmap(bool topDown) {
  DibBuffer glyph(60, 34, topDown, 0);
  for (int state = 0; state < 3; ++state) {
    for (int y = 0; y < 17; ++y) {
      for (int x = 0; x < 20; ++x) {
        const std::uint8_t mask = x < 10 ? 0 : 255;
        glyph.Set(state * 20 + x, y,
                  {static_cast<std::uint8_t>(state), static_cast<std::uint8_t>(x),
                   static_cast<std::uint8_t>(y)});
        glyph.Set(state * 20 + x, y + 17, {mask, mask, mask});
      }
    }
  }
  return glyph;
}

TEST(GlyphBlend, StateImageLandsAtOffsetThroughItsMask) {
  for (const bool topDown : {false, true}) {
    SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
    const DibBuffer glyph = MakeGlyphBitmap(topDown);
    const DibBuffer button(22, 17, topDown, 200);
    BlendGlyph(glyph.Const(), PlaceGlyph({20, 17}, 1, {22, 17}), button.view);

    const std::array<std::uint8_t, 3> background{200, 200, 200};
    EXPECT_EQ(button.At(0, 0), background);   // left of the glyph
    EXPECT_EQ(button.At(21, 16), background);  // right of the glyph
    EXPECT_EQ(button.At(1, 0), (std::array<std::uint8_t, 3>{1, 0, 0}));
    EXPECT_EQ(button.At(10, 16), (std::array<std::uint8_t, 3>{1, 9, 16}));
    // Mask 255: (200 * 255 + g) >> 8.
    EXPECT_EQ(button.At(11, 5), (std::array<std::uint8_t, 3>{199, 199, 199}));
  }
}

TEST(GlyphBlend, ClipsToButtonAndGlyphBitmap) {
  const DibBuffer glyph = MakeGlyphBitmap(false);
  const DibBuffer button(22, 15, false, 200);
  // A 17-high image on a 15-high button starts one row above it.
  const GlyphPlacement placement = PlaceGlyph({20, 17}, 2, {22, 15});
  ASSERT_EQ(placement.destination, (Bounds{1, -1, 20, 17}));
  BlendGlyph(glyph.Const(), placement, button.view);
  EXPECT_EQ(button.At(1, 0), (std::array<std::uint8_t, 3>{2, 0, 1}));
  EXPECT_EQ(button.At(1, 14), (std::array<std::uint8_t, 3>{2, 0, 15}));

  // An image said to be taller than the bitmap holds masks for: only rows with a mask blend.
  const DibBuffer tall(22, 40, false, 200);
  BlendGlyph(glyph.Const(), {{20, 0, 20, 30}, {1, 0, 20, 30}}, tall.view);
  EXPECT_EQ(tall.At(1, 3), (std::array<std::uint8_t, 3>{1, 0, 3}));
  EXPECT_EQ(tall.At(1, 4), (std::array<std::uint8_t, 3>{200, 200, 200}));
}

}  // namespace
}  // namespace vantrell
