// The Win32 pixel surface is a real DIB section laid out byte for byte like the portable one,
// so a decoded store can go to GDI unchanged.
#include <windows.h>
#include <gtest/gtest.h>

#include "graphics/surface_memory.h"
#include "graphics/win32/dib_surface.h"

namespace vantrell {
namespace {

TEST(DibSurface, MatchesTheMemorySurfaceAndIsTheSectionGdiSees) {
  struct Case {
    int width, height;
    unsigned bits;
  } cases[] = {{5, 3, 24}, {33, 7, 1}, {7, 2, 4}, {3, 3, 8}, {4, -2, 32}};
  for (const Case& c : cases) {
    BitmapDescription description = RgbDescription(c.width, c.height, c.bits);
    std::unique_ptr<PixelSurface> memory = CreateMemorySurface(description);
    std::unique_ptr<PixelSurface> dib = CreateDibSurface(description);
    ASSERT_TRUE(dib) << c.width << "x" << c.height;
    EXPECT_EQ(dib->Stride(), memory->Stride());
    EXPECT_EQ(dib->Height(), memory->Height());
    EXPECT_EQ(dib->BottomUp(), memory->BottomUp());
    HBITMAP section = SurfaceBitmap(*dib);
    ASSERT_NE(section, nullptr);
    DIBSECTION info{};
    ASSERT_EQ(GetObjectA(section, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.dsBm.bmBits, dib->Bits());
    EXPECT_EQ(info.dsBm.bmWidth, c.width);
    EXPECT_EQ(info.dsBm.bmBitsPixel, c.bits);
    EXPECT_EQ(static_cast<std::size_t>(info.dsBm.bmWidthBytes), dib->Stride());
    // Zeroed like the memory surface, and writable where GDI reads.
    for (std::size_t i = 0; i < dib->ByteCount(); ++i) ASSERT_EQ(dib->Bits()[i], 0) << i;
    dib->Row(0)[0] = 0xAB;
    EXPECT_EQ(static_cast<std::uint8_t*>(info.dsBm.bmBits)[dib->Row(0) - dib->Bits()], 0xAB);
  }
  EXPECT_EQ(SurfaceBitmap(*CreateMemorySurface(RgbDescription(2, 2, 24))), nullptr);
}

TEST(DibSurface, UseDibSurfacesMakesEverySurfaceASection) {
  const BitmapDescription description = RgbDescription(8, 8, 24);
  {
    const SurfaceFactoryScope dibSurfaces = UseDibSurfaces();
    EXPECT_NE(SurfaceBitmap(*CreateSurface(description)), nullptr);
  }
  // Plain memory again once the scope is gone.
  EXPECT_EQ(SurfaceBitmap(*CreateSurface(description)), nullptr);
}

}  // namespace
}  // namespace vantrell
