// PNG pictures on a real device context: per-pixel blending over the background, the mask
// of a key colour, the opaque stretch-copy, the picture's answers and refusals, and its
// conversions to and from bitmaps and the clipboard format.
#include <gtest/gtest.h>

#include <memory>

#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/png_errors.h"
#include "graphics/win32/gdi.h"
#include "ui/win32/bitmap_graphic.h"
#include "ui/win32/png_graphic.h"
#include "win/support/pixel_canvas.h"
#include "win/ui/png_fixture.h"
#include "win/support/gui_test.h"
#include "win/support/window_fixture.h"

namespace vantrell {
namespace {

using test::EncodePng;
using test::PixelCanvas;
using test::PngLayout;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBackground = RGB(40, 80, 120);

std::unique_ptr<PngGraphic> Loaded(const PngLayout& layout) {
  auto graphic = std::make_unique<PngGraphic>();
  const std::vector<std::uint8_t> file = EncodePng(layout);
  graphic->LoadFromData(file);
  return graphic;
}

// 2 x 2 RGB with alpha: opaque red, transparent green, half white, nearly opaque blue.
PngLayout RgbaSquare() {
  return {2, 2, 6, 8, {{255, 0, 0, 255, 0, 255, 0, 0}, {255, 255, 255, 128, 0, 0, 255, 254}}, {}, {}};
}

// 3 x 1 palette image of entries 0, 1, 2 with the given transparency table.
PngLayout PaletteRow(std::vector<std::uint8_t> transparency) {
  return {3, 1, 3, 8, {{0, 1, 2}}, {255, 0, 0, 0, 255, 0, 0, 0, 255}, std::move(transparency)};
}

using PngGraphicTest = test::WindowFixture;

TEST_F(PngGraphicTest, PerPixelBlendsItsAlphaOverTheBackground) {
  auto png = Loaded(RgbaSquare());
  ASSERT_TRUE(png->Transparent());
  PixelCanvas canvas(4, 4, kBlack);
  png->Draw(canvas.Dc(), {1, 1, 3, 3});
  EXPECT_EQ(canvas.Pixel(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(canvas.Pixel(2, 1), kBlack);                // a = 0 keeps the background
  EXPECT_EQ(canvas.Pixel(1, 2), RGB(128, 128, 128));    // a = 128, s = 255, d = 0
  EXPECT_EQ(canvas.Pixel(2, 2), RGB(0, 0, 254));        // (255 x 254 + 1 x 0 + 255) div 256
  EXPECT_EQ(canvas.Pixel(0, 0), kBlack);
  EXPECT_EQ(canvas.Pixel(3, 3), kBlack);
}

TEST_F(PngGraphicTest, PerPixelRectangleIsNormalisedStretchedOrEmpty) {
  auto png = Loaded(RgbaSquare());
  PixelCanvas canvas(4, 4, kBlack);
  png->Draw(canvas.Dc(), {4, 0, 0, 4});  // right < left: drawn as (0, 0, 4, 4), doubled
  EXPECT_EQ(canvas.Pixel(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(canvas.Pixel(3, 0), kBlack);
  EXPECT_EQ(canvas.Pixel(0, 3), RGB(128, 128, 128));

  canvas.Fill(kBackground);
  png->Draw(canvas.Dc(), {2, 0, 2, 4});  // width 0
  png->Draw(canvas.Dc(), {0, 1, 4, 1});  // height 0
  EXPECT_EQ(canvas.Count({0, 0, 4, 4}, [](COLORREF c) { return c != kBackground; }), 0);
}

TEST_F(PngGraphicTest, GreyWithAlphaBlendsTheStoredSample) {
  auto png = Loaded({2, 1, 4, 8, {{200, 255, 90, 128}}, {}, {}});
  PixelCanvas canvas(2, 1, RGB(0, 0, 100));
  png->Draw(canvas.Dc(), {0, 0, 2, 1});
  EXPECT_EQ(canvas.Pixel(0, 0), RGB(200, 200, 200));
  EXPECT_EQ(canvas.Pixel(1, 0), RGB(45, 45, 95));  // (90 x 128 + 127 x d + 255) div 256
}

TEST_F(PngGraphicTest, PaletteWithSeveralTranslucentEntriesBlendsEachEntry) {
  auto png = Loaded(PaletteRow({0, 128}));  // entry 2 stays opaque
  PixelCanvas canvas(3, 1, RGB(0, 0, 0));
  png->Draw(canvas.Dc(), {0, 0, 3, 1});
  EXPECT_EQ(canvas.Pixel(0, 0), kBlack);
  EXPECT_EQ(canvas.Pixel(1, 0), RGB(0, 128, 0));
  EXPECT_EQ(canvas.Pixel(2, 0), RGB(0, 0, 255));
}

TEST_F(PngGraphicTest, PaletteIndexBeyondThePaletteRaisesAndLeavesTheCanvas) {
  PngLayout layout = PaletteRow({0, 128});
  layout.rows = {{0, 1, 3}};  // the palette has three entries
  auto png = Loaded(layout);
  PixelCanvas canvas(3, 1, kBackground);
  try {
    png->Draw(canvas.Dc(), {0, 0, 3, 1});
    FAIL() << "drawn";
  } catch (const EPngError& error) {
    EXPECT_STREQ(error.what(), "There is no such palette entry.");
  }
  EXPECT_EQ(canvas.Pixel(0, 0), kBackground);
}

TEST_F(PngGraphicTest, KeyColourShowsTheBackgroundExactlyWhereThatColourIs) {
  struct Case {
    const char* name;
    PngLayout layout;
    COLORREF key;
  };
  const Case cases[] = {
      {"palette entry", PaletteRow({255, 0}), RGB(0, 255, 0)},
      {"RGB key", {3, 1, 2, 8, {{255, 0, 0, 0, 255, 0, 0, 0, 255}}, {}, std::vector<std::uint8_t>{0, 0, 0, 255, 0, 0}},
       RGB(0, 255, 0)},
  };
  for (const Case& c : cases) {
    auto png = Loaded(c.layout);
    EXPECT_TRUE(png->Transparent()) << c.name;
    EXPECT_EQ(png->Picture().TransparencyMode(), PngTransparency::KeyColour) << c.name;
    PixelCanvas canvas(8, 2, kBackground);
    png->Draw(canvas.Dc(), {1, 0, 7, 2});  // stretched two by two
    EXPECT_EQ(canvas.Pixel(0, 0), kBackground) << c.name;
    EXPECT_EQ(canvas.Pixel(1, 0), RGB(255, 0, 0)) << c.name;
    EXPECT_EQ(canvas.Pixel(3, 1), kBackground) << c.name;
    EXPECT_EQ(canvas.Pixel(4, 1), kBackground) << c.name;
    EXPECT_EQ(canvas.Pixel(6, 1), RGB(0, 0, 255)) << c.name;
    EXPECT_EQ(canvas.Pixel(7, 1), kBackground) << c.name;
  }
}

TEST_F(PngGraphicTest, OpaqueIsOneStretchCopyInColourOnColourMode) {
  auto png = Loaded({2, 1, 2, 8, {{10, 20, 30, 200, 100, 50}}, {}, {}});
  EXPECT_FALSE(png->Transparent());
  PixelCanvas canvas(4, 2, kBackground);
  png->Draw(canvas.Dc(), {0, 0, 4, 2});
  EXPECT_EQ(canvas.Pixel(1, 1), RGB(10, 20, 30));
  EXPECT_EQ(canvas.Pixel(2, 0), RGB(200, 100, 50));
  EXPECT_EQ(GetStretchBltMode(canvas.Dc()), COLORONCOLOR);
}

TEST_F(PngGraphicTest, AnswersSizeEmptinessAndTransparency) {
  PngGraphic blank;
  EXPECT_TRUE(blank.Empty());
  EXPECT_EQ(blank.Width(), 0);
  EXPECT_EQ(blank.Height(), 0);
  EXPECT_THROW(static_cast<void>(blank.Transparent()), EPngHeaderNotPresent);
  EXPECT_EQ(blank.Palette(), nullptr);
  PixelCanvas canvas(2, 2, kBackground);
  blank.Draw(canvas.Dc(), {0, 0, 2, 2});  // draws nothing
  EXPECT_EQ(canvas.Pixel(0, 0), kBackground);

  auto png = Loaded(RgbaSquare());
  EXPECT_FALSE(png->Empty());
  EXPECT_EQ(png->Width(), 2);
  EXPECT_EQ(png->Height(), 2);
  // The base flag image controls set is not what the picture answers.
  png->SetTransparentFlag(false);
  EXPECT_TRUE(png->Transparent());
}

TEST_F(PngGraphicTest, ResizingThroughTheDimensionsIsRefused) {
  auto png = Loaded(RgbaSquare());
  const char* expected =
      "The \"Portable Network Graphics\" image can not be resize by changing width and height properties. "
      "Try assigning the image from a bitmap.";
  for (int which = 0; which < 3; ++which) {
    try {
      if (which == 0) png->SetWidth(4);
      if (which == 1) png->SetHeight(4);
      png->SetSize(4, 4);
    } catch (const EPngError& error) {
      EXPECT_STREQ(error.what(), expected);
    }
  }
  EXPECT_EQ(png->Width(), 2);
}

TEST_F(PngGraphicTest, LogicalPaletteForPalettePicturesIsMadeOnceAndKept) {
  auto png = Loaded(PaletteRow({255, 0}));
  HPALETTE palette = png->Palette();
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(png->Palette(), palette);
  PALETTEENTRY entries[256];
  ASSERT_EQ(GetPaletteEntries(palette, 0, 256, entries), 256u);
  EXPECT_EQ(RGB(entries[1].peRed, entries[1].peGreen, entries[1].peBlue), RGB(0, 255, 0));
  EXPECT_EQ(entries[1].peFlags, 0);
  EXPECT_EQ(Loaded(RgbaSquare())->Palette(), nullptr);
}

TEST_F(PngGraphicTest, AssignedToABitmapCarriesOpacityOrTheKeyColour) {
  TBitmap bitmap;
  Loaded(RgbaSquare())->AssignToBitmap(bitmap);
  const BgraView pixels = bitmap.Pixels();
  ASSERT_NE(pixels.bits, nullptr);
  EXPECT_EQ(pixels.Row(0)[3], 255);
  EXPECT_EQ(pixels.Row(0)[4 + 3], 0);
  EXPECT_EQ(pixels.Row(1)[3], 128);
  EXPECT_EQ(pixels.Row(0)[2], 255);  // red of the opaque red pixel

  TBitmap keyed;
  Loaded(PaletteRow({255, 0}))->AssignToBitmap(keyed);
  EXPECT_TRUE(keyed.TransparentFlag());
  EXPECT_EQ(keyed.TransparentColor(), RGB(0, 255, 0));
  PixelCanvas canvas(3, 1, kBackground);
  keyed.Draw(canvas.Dc(), {0, 0, 3, 1});
  EXPECT_EQ(canvas.Pixel(1, 0), kBackground);
  EXPECT_EQ(canvas.Pixel(2, 0), RGB(0, 0, 255));

  PngGraphic blank;
  EXPECT_THROW(blank.AssignToBitmap(keyed), Exception);
}

TEST_F(PngGraphicTest, BuiltFromABitmapWithItsTransparentColour) {
  TBitmap bitmap;
  bitmap.LoadFromData(test::WithLength(test::BitmapFile(3, 1, [](int x, int) {
    return x == 1 ? RGB(0, 255, 0) : RGB(255, 0, 0);
  })));
  bitmap.SetTransparentFlag(true);
  bitmap.SetTransparentColor(RGB(0, 255, 0));
  PngGraphic png;
  png.AssignFromBitmap(bitmap);
  EXPECT_EQ(png.Width(), 3);
  EXPECT_EQ(png.Height(), 1);
  // The screen-format bitmap gives RGB, or RGB with alpha on a 32-bit screen.
  const std::uint8_t colourType = png.Picture().Header().ColourType();
  ASSERT_TRUE(colourType == kRgb || colourType == kRgbAlpha);
  PixelCanvas canvas(3, 1, kBackground);
  png.Draw(canvas.Dc(), {0, 0, 3, 1});
  EXPECT_EQ(canvas.Pixel(0, 0), RGB(255, 0, 0));
  if (colourType == kRgb) {
    EXPECT_EQ(png.Picture().TransparencyMode(), PngTransparency::KeyColour);
    EXPECT_EQ(canvas.Pixel(1, 0), kBackground);
  } else {
    // A 32-bit screen bitmap carries no opacity: it is taken as opaque, not as see-through.
    EXPECT_EQ(canvas.Pixel(1, 0), RGB(0, 255, 0));
  }
}

TEST_F(PngGraphicTest, BuiltFromA32BitBitmapTakesItsOpacity) {
  TBitmap bitmap = [] {
    TBitmap made;
    made.LoadFromData(test::WithLength(test::BitmapFile(2, 1, [](int x, int) { return x ? RGB(0, 0, 255) : RGB(255, 255, 255); })));
    made.SetPixelFormat32();
    const BgraView pixels = made.Pixels();
    pixels.Row(0)[3] = 255;
    pixels.Row(0)[4 + 3] = 0;
    return made;
  }();
  PngGraphic png;
  png.AssignFromBitmap(bitmap);
  ASSERT_EQ(png.Picture().Header().ColourType(), kRgbAlpha);
  EXPECT_EQ(png.Picture().Header().AlphaRow(0)[0], 255);
  EXPECT_EQ(png.Picture().Header().AlphaRow(0)[1], 0);
  PixelCanvas canvas(2, 1, kBackground);
  png.Draw(canvas.Dc(), {0, 0, 2, 1});
  EXPECT_EQ(canvas.Pixel(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(canvas.Pixel(1, 0), kBackground);
}

TEST_F(PngGraphicTest, ClipboardFormatIsThePictureDrawnOverWhite) {
  auto png = Loaded(RgbaSquare());
  UINT format = 0;
  HANDLE data = nullptr;
  HPALETTE palette = nullptr;
  png->SaveToClipboardFormat(format, data, palette);
  ASSERT_EQ(format, UINT(CF_BITMAP));
  ASSERT_NE(data, nullptr);

  PngGraphic pasted;
  {
    // The caller owns the format's bitmap; the pasted picture must not need it afterwards.
    const GdiObject<HBITMAP> copy(static_cast<HBITMAP>(data));
    pasted.LoadFromClipboardFormat(format, copy.Get(), palette);
  }
  EXPECT_EQ(pasted.Width(), 2);
  PixelCanvas canvas(2, 2, kBackground);
  pasted.Draw(canvas.Dc(), {0, 0, 2, 2});
  EXPECT_EQ(canvas.Pixel(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(canvas.Pixel(1, 0), RGB(255, 255, 255));  // the transparent pixel over white
  EXPECT_EQ(canvas.Pixel(0, 1), RGB(255, 255, 255));
  EXPECT_THROW(pasted.LoadFromClipboardFormat(CF_TEXT, nullptr, nullptr), Exception);
}

}  // namespace
}  // namespace vantrell
