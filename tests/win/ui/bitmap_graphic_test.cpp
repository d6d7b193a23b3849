// The TBitmap picture class: reading its picture data, drawing at its own size or
// stretched, see-through colour, 32-bit conversion and the clipboard format.
#include <gtest/gtest.h>

#include "graphics/win32/gdi.h"
#include "platform/exception.h"
#include "ui/win32/bitmap_graphic.h"
#include "win/support/pixel_canvas.h"
#include "win/support/gui_test.h"
#include "win/support/window_fixture.h"

namespace vantrell {
namespace {

using test::PixelCanvas;

constexpr COLORREF kGrey = RGB(90, 90, 90);

COLORREF Ramp(int x, int y) { return RGB(10 + 40 * x, 20 + 60 * y, 200); }

TBitmap LoadedRamp(int width = 4, int height = 3) {
  TBitmap bitmap;
  bitmap.LoadFromData(test::WithLength(test::BitmapFile(width, height, Ramp)));
  return bitmap;
}

using BitmapGraphicTest = test::WindowFixture;

TEST_F(BitmapGraphicTest, DrawsAtItsOwnSizeFromTheRectanglesTopLeft) {
  TBitmap bitmap = LoadedRamp();
  ASSERT_EQ(bitmap.Width(), 4);
  ASSERT_EQ(bitmap.Height(), 3);
  EXPECT_FALSE(bitmap.Empty());
  PixelCanvas canvas(8, 8, kGrey);
  bitmap.Draw(canvas.Dc(), {1, 2, 5, 5});
  EXPECT_EQ(canvas.Pixel(1, 2), Ramp(0, 0));  // the file's rows are bottom-up
  EXPECT_EQ(canvas.Pixel(4, 4), Ramp(3, 2));
  EXPECT_EQ(canvas.Pixel(0, 2), kGrey);
  EXPECT_EQ(canvas.Pixel(5, 4), kGrey);
  EXPECT_EQ(canvas.Pixel(1, 5), kGrey);
}

TEST_F(BitmapGraphicTest, StretchesIntoALargerRectangle) {
  TBitmap bitmap = LoadedRamp();
  PixelCanvas canvas(8, 6, kGrey);
  bitmap.Draw(canvas.Dc(), {0, 0, 8, 6});
  EXPECT_EQ(canvas.Pixel(1, 1), Ramp(0, 0));
  EXPECT_EQ(canvas.Pixel(7, 5), Ramp(3, 2));
}

TEST_F(BitmapGraphicTest, DamagedDataIsRefused) {
  std::vector<std::uint8_t> good = test::BitmapFile(4, 3, Ramp);
  auto changed = [&](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> file = good;
    file[at] = value;
    return test::WithLength(file);
  };
  std::vector<std::uint8_t> longerThanData = test::WithLength(good);
  longerThanData[0] += 1;
  std::vector<std::uint8_t> cutShort = test::WithLength(std::vector<std::uint8_t>(good.begin(), good.end() - 1));
  const std::vector<std::vector<std::uint8_t>> cases = {
      {},
      {1, 0, 0},
      longerThanData,
      cutShort,
      changed(0, 'X'),   // not a bitmap file
      changed(14, 12),   // a header too short
      changed(28, 7),    // no such bit depth
      changed(30, 9),    // unknown compression
      changed(10, 200),  // pixels said to start beyond the end
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    TBitmap bitmap;
    try {
      bitmap.LoadFromData(cases[i]);
      ADD_FAILURE() << "case " << i << " was accepted";
    } catch (const Exception& error) {
      EXPECT_STREQ(error.what(), "Bitmap image is not valid") << "case " << i;
    }
    EXPECT_TRUE(bitmap.Empty()) << "case " << i;
  }
}

TEST_F(BitmapGraphicTest, TransparentFlagLetsTheTransparentColourShowTheBackground) {
  constexpr COLORREF kKey = RGB(0, 255, 0), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);
  TBitmap bitmap;
  // The lower-left pixel's colour is the transparent colour unless one is set.
  bitmap.LoadFromData(test::WithLength(test::BitmapFile(2, 2, [&](int x, int y) { return x == 0 && y == 1 ? kKey : kRed; })));
  EXPECT_FALSE(bitmap.Transparent());
  bitmap.SetTransparentFlag(true);
  EXPECT_TRUE(bitmap.Transparent());
  EXPECT_EQ(bitmap.TransparentColor(), kKey);

  PixelCanvas canvas(2, 2, kBlue);
  bitmap.Draw(canvas.Dc(), {0, 0, 2, 2});
  EXPECT_EQ(canvas.Pixel(0, 1), kBlue);
  EXPECT_EQ(canvas.Pixel(1, 1), kRed);
  EXPECT_EQ(canvas.Pixel(0, 0), kRed);

  // The picture itself is unchanged by masked drawing.
  bitmap.SetTransparentColor(kRed);
  canvas.Fill(kBlue);
  bitmap.Draw(canvas.Dc(), {0, 0, 2, 2});
  EXPECT_EQ(canvas.Pixel(0, 1), kKey);
  EXPECT_EQ(canvas.Pixel(1, 1), kBlue);
}

TEST_F(BitmapGraphicTest, ThirtyTwoBitFormatKeepsThePictureAndOpensItsPixels) {
  TBitmap bitmap = LoadedRamp();
  EXPECT_EQ(bitmap.Pixels().bits, nullptr);
  bitmap.SetPixelFormat32();
  BgraView pixels = bitmap.Pixels();
  ASSERT_NE(pixels.bits, nullptr);
  ASSERT_EQ(pixels.width, 4);
  ASSERT_EQ(pixels.height, 3);
  const std::uint8_t* px = pixels.Row(2) + 3 * 4;
  EXPECT_EQ(RGB(px[2], px[1], px[0]), Ramp(3, 2));
  PixelCanvas canvas(4, 3, kGrey);
  bitmap.Draw(canvas.Dc(), {0, 0, 4, 3});
  EXPECT_EQ(canvas.Pixel(0, 0), Ramp(0, 0));
}

TEST_F(BitmapGraphicTest, ClipboardFormatIsACopyOfTheBitmap) {
  TBitmap bitmap = LoadedRamp();
  UINT format = 0;
  HANDLE data = nullptr;
  HPALETTE palette = nullptr;
  bitmap.SaveToClipboardFormat(format, data, palette);
  EXPECT_EQ(format, UINT(CF_BITMAP));
  ASSERT_NE(data, nullptr);
  EXPECT_NE(data, bitmap.Handle());

  TBitmap pasted;
  {
    // The caller owns the format's bitmap; the pasted picture must not need it afterwards.
    const GdiObject<HBITMAP> copy(static_cast<HBITMAP>(data));
    pasted.LoadFromClipboardFormat(format, copy.Get(), palette);
  }
  ASSERT_EQ(pasted.Width(), 4);
  PixelCanvas canvas(4, 3, kGrey);
  pasted.Draw(canvas.Dc(), {0, 0, 4, 3});
  EXPECT_EQ(canvas.Pixel(2, 1), Ramp(2, 1));

  EXPECT_THROW(pasted.LoadFromClipboardFormat(CF_TEXT, data, nullptr), Exception);
  EXPECT_EQ(pasted.Width(), 4);
}

TEST_F(BitmapGraphicTest, NewSizeIsAWhiteBitmap) {
  TBitmap bitmap;
  bitmap.SetSize(3, 2);
  PixelCanvas canvas(3, 2, kGrey);
  bitmap.Draw(canvas.Dc(), {0, 0, 3, 2});
  EXPECT_EQ(canvas.Pixel(2, 1), RGB(255, 255, 255));
}

}  // namespace
}  // namespace vantrell
