// A browse-button glyph sheet resized for a screen between the drawn scales: each state image
// keeps its own cell and blends at its edges as before, with no black from its background.
#include "controls/glyph_resample.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(GlyphResample, ImagesAreResizedWithTheirMasksAsOpacity) {
  // Three 2 x 1 state images over black, masks below: half-covered white, covered red, bare.
  const std::uint8_t k = 0, w = 255;
  const BgraPixels sheet{6, 2,
                         {w, w, w, 0, k, k, k, 0, 0, 0, w, 0, 0, 0, w, 0, k, k, k, 0, k, k, k, 0,   // images
                          0, 0, 0, 0, w, w, w, 0, 0, 0, 0, 0, 0, 0, 0, 0, w, w, w, 0, w, w, w, 0}};  // masks
  const BgraPixels resized = ResampleGlyphSheet(sheet, 1, 1);
  const BgraPixels expected{3, 2,
                            {w, w, w, 255, 0, 0, w, 255, k, k, k, 255,   // white stays white, not grey
                             127, 127, 127, 255, 0, 0, 0, 255, w, w, w, 255}};
  EXPECT_EQ(resized, expected);
}

}  // namespace
}  // namespace vantrell
