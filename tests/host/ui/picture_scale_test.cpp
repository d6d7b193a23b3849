// Which drawing of a picture a screen takes, the names the drawings are stored under, and the
// one resize a screen between the drawn scales needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ui/dpi_scaling.h"
#include "ui/picture_resample.h"
#include "ui/picture_scale.h"

namespace vantrell {
namespace {

TEST(PictureScale, ScreenTakesItsOwnDrawingOrTheNearestLargerOne) {
  struct Case {
    int screenDpi;
    int drawnDpi;
    int buttonSize;  // the 48-pixel button picture on that screen
  };
  const Case cases[] = {
      {96, 96, 48},    {110, 120, 55},  {120, 120, 60}, {144, 144, 72},
      {168, 192, 84},  {192, 192, 96},  {240, 192, 120},  // beyond the largest drawing: scaled up
      {72, 96, 36},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DrawnDpiPreference(c.screenDpi).front(), c.drawnDpi) << c.screenDpi;
    EXPECT_EQ(ScaleToDpi(48, c.screenDpi), c.buttonSize) << c.screenDpi;
  }
}

TEST(PictureScale, PreferenceFallsBackToLargerThenSmallerDrawings) {
  EXPECT_EQ(DrawnDpiPreference(96), (std::vector<int>{96, 120, 144, 192}));
  EXPECT_EQ(DrawnDpiPreference(110), (std::vector<int>{120, 144, 192, 96}));
  EXPECT_EQ(DrawnDpiPreference(144), (std::vector<int>{144, 192, 120, 96}));
  EXPECT_EQ(DrawnDpiPreference(240), (std::vector<int>{192, 144, 120, 96}));
}

TEST(PictureScale, DrawingsAreNamedByTheirPercentage) {
  EXPECT_EQ(ScaledPictureName("SF", 96), "SF");
  EXPECT_EQ(ScaledPictureName("SF", 120), "SF_125");
  EXPECT_EQ(ScaledPictureName("FORM1_IMAGE6", 144), "FORM1_IMAGE6_150");
  EXPECT_EQ(ScaledPictureName("HANDPOINT", 192), "HANDPOINT_200");
}

TEST(PictureScale, FittedDrawingIsTheFirstFoundBroughtToTheScreen) {
  struct Case {
    const char* name;
    int screenDpi;
    std::vector<int> drawn;  // the scales the picture has drawings for
    std::string lookedUp;    // the scales asked for, in order
    std::string shown;       // empty when none is found
  };
  const Case cases[] = {
      {"its own scale", 144, {96, 120, 144, 192}, "144", "144 fitted to 144"},
      {"the nearest larger one", 144, {96, 120, 192}, "144 192", "192 fitted to 144"},
      {"a smaller one when no larger", 144, {96, 120}, "144 192 120", "120 fitted to 144"},
      {"none", 144, {}, "144 192 120 96", ""},
  };
  for (const Case& c : cases) {
    std::string lookedUp;
    const auto drawingAt = [&](int drawnDpi) -> std::optional<int> {
      lookedUp += (lookedUp.empty() ? "" : " ") + std::to_string(drawnDpi);
      if (std::find(c.drawn.begin(), c.drawn.end(), drawnDpi) == c.drawn.end()) return std::nullopt;
      return drawnDpi;
    };
    const auto fit = [&](std::optional<int> drawing) {
      return std::to_string(*drawing) + " fitted to " + std::to_string(c.screenDpi);
    };
    EXPECT_EQ(FittedDrawing(c.screenDpi, drawingAt, fit), c.shown) << c.name;
    EXPECT_EQ(lookedUp, c.lookedUp) << c.name;
  }
}

}  // namespace

void PrintTo(const BgraPixels& pixels, std::ostream* out) {
  *out << pixels.width << " x " << pixels.height << ":";
  for (const std::uint8_t byte : pixels.bytes) *out << " " << int(byte);
}

namespace {

// Pixels given as blue, green, red, alpha each.
BgraPixels Pixels(int width, int height, std::vector<std::uint8_t> bytes) {
  return {width, height, std::move(bytes)};
}

TEST(PictureResample, KeepsAPictureOfTheSameSize) {
  const BgraPixels picture = Pixels(2, 1, {10, 20, 30, 255, 40, 50, 60, 128});
  EXPECT_EQ(ResamplePixels(picture, 2, 1), picture);
}

TEST(PictureResample, AveragesTheAreaEachPixelCovers) {
  struct Case {
    const char* name;
    BgraPixels from;
    int width, height;
    BgraPixels expected;
  };
  const Case cases[] = {
      {"two by two into one", Pixels(2, 2, {0, 0, 0, 255, 100, 100, 100, 255, 200, 200, 200, 255, 100, 40, 0, 255}),
       1, 1, Pixels(1, 1, {100, 85, 75, 255})},
      // A see-through neighbour halves the opacity but lends no colour.
      {"opaque beside see-through", Pixels(2, 1, {0, 0, 255, 255, 0, 255, 0, 0}), 1, 1,
       Pixels(1, 1, {0, 0, 255, 128})},
      // Four into three: each new pixel spans 4/3 of a pixel; the middle one takes equal parts
      // of its two sources, the outer ones a whole pixel and a third of the next.
      {"four into three", Pixels(4, 1, {0, 0, 0, 255, 120, 120, 120, 255, 180, 180, 180, 255, 240, 240, 240, 255}), 3, 1,
       Pixels(3, 1, {30, 30, 30, 255, 150, 150, 150, 255, 225, 225, 225, 255})},
      {"one into two", Pixels(1, 1, {7, 8, 9, 200}), 2, 2,
       Pixels(2, 2, {7, 8, 9, 200, 7, 8, 9, 200, 7, 8, 9, 200, 7, 8, 9, 200})},
  };
  for (const Case& c : cases) EXPECT_EQ(ResamplePixels(c.from, c.width, c.height), c.expected) << c.name;
}

TEST(PictureResample, CellsOfASheetDoNotBleedIntoEachOther) {
  // Two 3 x 2 cells side by side, black and white, each resized to 2 x 1.
  BgraPixels sheet{6, 2, {}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 6; ++x) {
      const std::uint8_t v = x < 3 ? 0 : 255;
      sheet.bytes.insert(sheet.bytes.end(), {v, v, v, 255});
    }
  }
  const BgraPixels resized = ResampleCells(sheet, 2, 1, 2, 1);
  EXPECT_EQ(resized, Pixels(4, 1, {0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255}));
}

TEST(PictureResample, KeyColourStaysWhereTheResizedPixelIsMostlySeeThrough) {
  const std::uint8_t key[3] = {0, 128, 128};
  // Two images side by side, each four pixels wide: mostly key, mostly red.
  const BgraPixels sheet = Pixels(8, 1, {0, 128, 128, 0, 0, 128, 128, 0, 0, 128, 128, 0, 0, 0, 255, 0,
                                         0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 128, 128, 0});
  EXPECT_EQ(ResampleKeyedCells(sheet, 2, key, 1, 1), Pixels(2, 1, {0, 128, 128, 255, 0, 0, 255, 255}));
}

}  // namespace
}  // namespace vantrell
