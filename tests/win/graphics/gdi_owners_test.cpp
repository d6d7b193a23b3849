// The GDI handle owners: a handle moved on is given back once, by its last owner; an owner
// handed another handle gives back the one it held; a section taken from its surface keeps
// its pixels.
#include <windows.h>
#include <gtest/gtest.h>

#include <utility>

#include "graphics/win32/dib_surface.h"
#include "graphics/win32/gdi.h"

namespace vantrell {
namespace {

// GetObjectType knows no handle that has been given back.
bool Alive(HGDIOBJ object) { return GetObjectType(object) != 0; }

// Moves the owner `make` gives on by construction and then by assignment.
template <typename Last, typename Make>
void ExpectGivenBackOnceByTheLastOwner(Make make, const char* kind) {
  HGDIOBJ handle = nullptr;
  {
    Last last;
    {
      auto first = make();
      handle = first.Get();
      ASSERT_TRUE(Alive(handle)) << kind;
      auto moved(std::move(first));
      EXPECT_EQ(first.Get(), nullptr) << kind;
      last = std::move(moved);
      EXPECT_EQ(moved.Get(), nullptr) << kind;
    }
    EXPECT_TRUE(Alive(handle)) << kind << " given back by an owner it had moved on from";
    EXPECT_EQ(last.Get(), handle) << kind;
  }
  EXPECT_FALSE(Alive(handle)) << kind << " not given back by its last owner";
}

TEST(GdiOwners, AHandleMovedOnIsGivenBackOnceByItsLastOwner) {
  ExpectGivenBackOnceByTheLastOwner<GdiObject<HBRUSH>>(
      [] { return GdiObject<HBRUSH>(CreateSolidBrush(RGB(1, 2, 3))); }, "brush");
  ExpectGivenBackOnceByTheLastOwner<GdiObject<HBITMAP>>(
      [] { return GdiObject<HBITMAP>(CreateBitmap(2, 2, 1, 1, nullptr)); }, "bitmap");
  ExpectGivenBackOnceByTheLastOwner<GdiObject<HFONT>>(
      [] {
        LOGFONTA font{};
        font.lfHeight = -11;
        return GdiObject<HFONT>(CreateFontIndirectA(&font));
      },
      "font");
  ExpectGivenBackOnceByTheLastOwner<DeviceContext>([] { return MemoryDc(nullptr); }, "memory device context");
}

TEST(GdiOwners, AnOwnerHandedAnotherHandleGivesBackTheOneItHeld) {
  GdiObject<HBRUSH> brush(CreateSolidBrush(RGB(1, 2, 3)));
  const HGDIOBJ first = brush.Get();
  brush = GdiObject<HBRUSH>(CreateSolidBrush(RGB(4, 5, 6)));
  EXPECT_FALSE(Alive(first));
  const HGDIOBJ second = brush.Get();
  brush.Reset(CreateSolidBrush(RGB(7, 8, 9)));
  EXPECT_FALSE(Alive(second));
  EXPECT_TRUE(Alive(brush.Get()));

  DeviceContext dc = MemoryDc(nullptr);
  const HDC firstDc = dc.Get();
  dc = MemoryDc(nullptr);
  EXPECT_FALSE(Alive(firstDc));
  EXPECT_TRUE(Alive(dc.Get()));
}

TEST(GdiOwners, AMovedSelectionIsUndoneWhenItsLastOwnerEnds) {
  MemoryDc dc(nullptr);
  const HGDIOBJ original = GetCurrentObject(dc.Get(), OBJ_BITMAP);
  GdiObject<HBITMAP> bitmap(CreateBitmap(4, 4, 1, 1, nullptr));
  {
    SelectedObject last;
    {
      SelectedObject first(dc.Get(), bitmap.Get());
      last = std::move(first);
    }
    EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BITMAP), bitmap.Get());
  }
  EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BITMAP), original);
}

TEST(GdiOwners, ASectionTakenFromItsSurfaceKeepsItsPixels) {
  DibSurface surface(RgbDescription(3, -2, 32));
  ASSERT_NE(surface.Handle(), nullptr);
  const std::uint8_t* bits = surface.Bits();
  GdiObject<HBITMAP> section = std::move(surface).TakeHandle();
  EXPECT_EQ(surface.Handle(), nullptr);
  EXPECT_EQ(surface.Bits(), nullptr);
  DIBSECTION info{};
  ASSERT_EQ(GetObjectA(section.Get(), sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.dsBm.bmBits, bits);
  EXPECT_EQ(info.dsBm.bmHeight, 2);
}

}  // namespace
}  // namespace vantrell
