// What the browse fields show on the screen: an unfocused field's text ends left of the button,
// and the button shows the glyph's middle image at rest and its right-hand image while held.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "graphics/win32/gdi.h"
#include "ui/win32/colors.h"
#include "win/support/pixel_canvas.h"
#include "win/controls/field_fixture.h"
#include "win/support/gui_test.h"

namespace vantrell {
namespace {

class BrowsePaintingTest : public test::MainWindowFieldsTest {
 protected:
  // The client area of `window` as it is on the screen.
  static std::unique_ptr<test::PixelCanvas> Screen(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    auto canvas = std::make_unique<test::PixelCanvas>(client.right, client.bottom, RGB(0, 0, 0));
    canvas->CopyFromWindow(window);
    return canvas;
  }

  // The glyph bitmap resource on a canvas of its size; none when it does not load.
  static std::unique_ptr<test::PixelCanvas> Glyph(const char* resource) {
    const GdiObject<HBITMAP> loaded(
        static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), resource, IMAGE_BITMAP, 0, 0, 0)));
    if (!loaded) return nullptr;
    BITMAP header{};
    GetObjectA(loaded.Get(), sizeof header, &header);
    auto glyph = std::make_unique<test::PixelCanvas>(header.bmWidth, header.bmHeight, RGB(0, 0, 0));
    const MemoryDc source(nullptr);
    const SelectedObject selected(source.Get(), loaded.Get());
    BitBlt(glyph->Dc(), 0, 0, header.bmWidth, header.bmHeight, source.Get(), 0, 0, SRCCOPY);
    return glyph;
  }

  static int TextWidth(WinControl& field, const std::string& text) {
    const WindowDc dc(field.Handle());
    const SelectedObject font(dc.Get(), field.GetFont().Handle());
    SIZE size{};
    GetTextExtentPoint32A(dc.Get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
  }
};

TEST_F(BrowsePaintingTest, UnfocusedTextEndsLeftOfTheButton) {
  TvFilenameEdit& field = Edt2();
  RECT client;
  GetClientRect(field.Handle(), &client);
  // The text starts 3 pixels in from the window's edge (1 in the client area, inside the
  // sunken border) and must wrap 3 pixels short of the button, 24 pixels before the client
  // area's right edge. Two words that fit only when the button's strip is counted in:
  const std::string last = "WW";
  std::string first = "n";
  while (TextWidth(field, first + " " + last) <= client.right - 24) first += 'n';
  field.SetText(first + " " + last);
  FocusField(Edt1());
  InvalidateRect(field.Handle(), nullptr, TRUE);
  const auto screen = Screen(field.Handle());

  const COLORREF background = ColorToRgb(field.Color());
  auto ink = [&](COLORREF pixel) { return pixel != background; };
  const LONG lastWordLeft = 1 + TextWidth(field, first + " ");
  ASSERT_LT(lastWordLeft + 2, client.right - 22);
  EXPECT_GT(screen->Count({1, 1, lastWordLeft - 4, client.bottom - 1}, ink), 0);  // the first word
  // The last word went to the second line, out of sight: nothing between the first word and
  // the button.
  EXPECT_EQ(screen->Count({lastWordLeft, 1, client.right - 22, client.bottom - 1}, ink), 0);
}

TEST_F(BrowsePaintingTest, UnfocusedTextInAnyScriptIsDrawnAsItsOwnLetters) {
  TvFilenameEdit& field = Edt2();
  RECT client;
  GetClientRect(field.Handle(), &client);
  // Ten Cyrillic letters; read as single bytes of a Latin code page they would be twenty
  // letters of another, wider text.
  std::string text;
  for (int i = 0; i < 10; ++i) text += "\xD0\x96";
  field.SetText(text);
  FocusField(Edt1());
  InvalidateRect(field.Handle(), nullptr, TRUE);
  const auto screen = Screen(field.Handle());

  SIZE size{};
  {
    const WindowDc dc(field.Handle());
    const SelectedObject font(dc.Get(), field.GetFont().Handle());
    GetTextExtentPoint32W(dc.Get(), std::wstring(10, L'\x0416').c_str(), 10, &size);
  }

  const COLORREF background = ColorToRgb(field.Color());
  auto ink = [&](COLORREF pixel) { return pixel != background; };
  const LONG textRight = 1 + size.cx;
  ASSERT_LT(textRight + 2, client.right - 22);
  EXPECT_GT(screen->Count({1, 1, textRight, client.bottom - 1}, ink), 0);
  EXPECT_EQ(screen->Count({textRight + 1, 1, client.right - 22, client.bottom - 1}, ink), 0);
}

TEST_F(BrowsePaintingTest, HeldDownTheButtonShowsTheRightHandImageOfItsGlyph) {
  const struct {
    const char* field;
    const char* glyphResource;
  } kCases[] = {{"edt2", "SF"}, {"edt3", "SR"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.field);
    HWND button = Form().Get<TvCustomComboEdit>(c.field).Button().Handle();
    const auto glyph = Glyph(c.glyphResource);
    ASSERT_NE(glyph, nullptr);
    const int width = glyph->Width() / 3, height = glyph->Height() / 2;

    const auto atRest = Screen(button);
    PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(atRest->Width() / 2, atRest->Height() / 2));
    test::PumpMessages();
    const auto held = Screen(button);
    PostMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(-5, -5));  // released off the button: no click
    test::PumpMessages();

    // Compared where both images are opaque and differ, away from the button's frame.
    const int left = (atRest->Width() - width) / 2, top = (atRest->Height() - height) / 2;
    int compared = 0, middleAtRest = 0, rightWhileHeld = 0;
    for (int y = 1; y < std::min(height, atRest->Height() - top) - 1; ++y) {
      for (int x = 1; x < width - 1; ++x) {
        const COLORREF middle = glyph->Pixel(width + x, y), right = glyph->Pixel(2 * width + x, y);
        const bool opaque = glyph->Pixel(width + x, height + y) == 0 && glyph->Pixel(2 * width + x, height + y) == 0;
        if (!opaque || middle == right) continue;
        ++compared;
        middleAtRest += atRest->Pixel(left + x, top + y) == middle;
        rightWhileHeld += held->Pixel(left + x, top + y) == right;
      }
    }
    ASSERT_GT(compared, 10);
    EXPECT_EQ(middleAtRest, compared);
    EXPECT_EQ(rightWhileHeld, compared);
  }
}

}  // namespace
}  // namespace vantrell
