// The program's hand cursor and the message dialogs' system icons at the size of a screen's
// scale: the cursor is the art file drawn for that scale, the icons come at the size asked and
// a message dialog shows the one of its scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/win32/message_dialog.h"
#include "graphics/win32/gdi.h"
#include "ui/dpi_scaling.h"
#include "ui/win32/control.h"
#include "ui/win32/picture_system_icon.h"
#include "win/ui/art_files.h"
#include "win/support/gui_test.h"
#include "win/support/pixel_canvas.h"
#include "win/support/window_fixture.h"

namespace vantrell {
namespace {

class ScaledCursorTest : public test::WindowFixture, public ::testing::WithParamInterface<int> {};

std::uint32_t Le(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

// An icon's or cursor's width and hotspot, as the system holds them.
struct IconShape {
  int width = 0;
  int hotspotX = 0;
  int hotspotY = 0;
};

IconShape ShapeOf(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return {};
  // The bitmaps are copies made for the caller.
  const GdiObject<HBITMAP> maskCopy(info.hbmMask), colourCopy(info.hbmColor);
  BITMAP mask{};
  GetObjectA(maskCopy.Get(), sizeof mask, &mask);
  return {mask.bmWidth, int(info.xHotspot), int(info.yHotspot)};
}

TEST_P(ScaledCursorTest, TheHandCursorIsTheArtOfItsScale) {
  const int dpi = GetParam();
  const std::vector<std::uint8_t> file =
      test::ArtFile(std::string("handpoint") + (dpi == 144 ? "_150" : "_200") + ".cur");
  ASSERT_GT(file.size(), 62u);
  const int size = file[6];
  ASSERT_EQ(size, ScaleToDpi(32, dpi));
  HCURSOR cursor = test::EnsureGuiApplication().CursorHandle(crHandPoint, dpi);
  ASSERT_NE(cursor, nullptr);
  const IconShape shape = ShapeOf(cursor);
  EXPECT_EQ(shape.width, size);
  EXPECT_EQ(shape.hotspotX, int(Le(file, 10, 2)));
  EXPECT_EQ(shape.hotspotY, int(Le(file, 12, 2)));

  // Drawn over white: its opaque pixels as the file has them, its clear ones white.
  test::PixelCanvas canvas(size, size, RGB(255, 255, 255));
  DrawIconEx(canvas.Dc(), 0, 0, cursor, 0, 0, 0, nullptr, DI_NORMAL);
  const std::size_t pixels = Le(file, 18, 4) + 40;
  int opaque = 0, differing = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const std::uint8_t* bgra = &file[pixels + (std::size_t(size - 1 - y) * size + x) * 4];
      if (bgra[3] != 0 && bgra[3] != 255) continue;  // blended edges: the system's rounding
      const COLORREF expected = bgra[3] == 0 ? RGB(255, 255, 255) : RGB(bgra[2], bgra[1], bgra[0]);
      opaque += bgra[3] == 255;
      differing += canvas.Pixel(x, y) != expected;
    }
  }
  EXPECT_GT(opaque, size * size / 8);
  EXPECT_EQ(differing, 0);
}

using SystemIcon = test::WindowFixture;

TEST_F(SystemIcon, IsLoadedAtTheSizeAsked) {
  for (const int id : {32514 /* IDI_QUESTION */, 32516 /* IDI_ASTERISK */, 32513 /* IDI_HAND */}) {
    for (const int size : {32, 40, 48, 64}) {
      HICON icon = SystemIconAt(id, size);
      ASSERT_NE(icon, nullptr) << id << " at " << size;
      EXPECT_EQ(SystemIconAt(id, size), icon) << "loaded once";
      EXPECT_EQ(ShapeOf(icon).width, size) << id;
    }
  }
}

TEST_P(ScaledCursorTest, TheMessageDialogShowsTheIconLoadedForItsScale) {
  const int dpi = GetParam();
  MessageDialog dialog("Saved.", MessageDialogType::Information, {.ok = true});
  dialog.Show();
  test::PumpMessages();
  if (dialog.Dpi() != dpi) {
    RECT place{0, 0, ScaleToDpi(300, dpi), ScaleToDpi(150, dpi)};
    test::SendDpiChanged(dialog.Handle(), dpi, place);
  }
  RedrawWindow(dialog.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  test::PumpMessages();
  ASSERT_TRUE(dialog.Layout().icon.has_value());
  const Bounds icon = *dialog.Layout().icon;
  const int size = ScaleToDpi(32, dpi);
  ASSERT_EQ(icon.width, size);
  test::PixelCanvas screen(icon.Right() + 1, icon.Bottom() + 1, 0);
  screen.CopyFromWindow(dialog.Handle());
  dialog.Hide();

  // The icon of that size drawn at its own size over the dialog's face, not a smaller one
  // stretched to it.
  test::PixelCanvas expected(size, size, GetSysColor(COLOR_BTNFACE));
  DrawIconEx(expected.Dc(), 0, 0, SystemIconAt(32516 /* IDI_ASTERISK */, size), size, size, 0, nullptr, DI_NORMAL);
  int differing = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) differing += screen.Pixel(icon.left + x, icon.top + y) != expected.Pixel(x, y);
  }
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaledCursorTest, ::testing::Values(144, 192),
                         [](const ::testing::TestParamInfo<int>& screen) { return std::to_string(screen.param) + "dpi"; });

}  // namespace
}  // namespace vantrell
