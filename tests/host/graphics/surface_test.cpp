// A 32-bit surface viewed as BGRA rows: the view's rows are the image's, top row first, in
// either stored order.
#include <gtest/gtest.h>

#include "graphics/surface.h"
#include "graphics/surface_memory.h"

namespace vantrell {
namespace {

TEST(BgraViewOf, RowsAreTheImageRowsTopFirst) {
  for (int height : {3, -3}) {  // bottom-up, then top-down
    const BitmapDescription description = RgbDescription(5, height, 32);
    MemorySurface surface(description.header);
    const BgraView view = BgraViewOf(surface);
    EXPECT_EQ(view.width, 5) << height;
    EXPECT_EQ(view.height, 3) << height;
    for (int y = 0; y < 3; ++y) EXPECT_EQ(view.Row(y), surface.Row(y)) << "row " << y << " of " << height;
  }
}

TEST(BgraViewOf, ASurfaceWithoutPixelsViewsNothing) {
  MemorySurface surface(RgbDescription(0, 4, 32).header);
  const BgraView view = BgraViewOf(surface);
  EXPECT_EQ(view.bits, nullptr);
  EXPECT_EQ(view.width, 0);
  EXPECT_EQ(view.height, 0);
}

}  // namespace
}  // namespace vantrell
