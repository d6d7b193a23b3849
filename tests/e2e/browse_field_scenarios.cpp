// Scenarios of the browse fields: what they and their buttons show, before and after their
// dialogs.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "e2e/dialogs.h"
#include "e2e/scenarios.h"
#include "e2e/screen_pixels.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"
#include "e2e/window_text.h"

namespace vantrell::e2e {

namespace {

// Both glyphs are folders, drawn in yellow.
bool IsFolderYellow(Rgb pixel) { return pixel.red > 200 && pixel.green > 150 && pixel.red - pixel.blue > 80; }

int GlyphPixels(HWND button) {
  const ScreenPixels pixels(ScreenRectOf(button));
  int count = 0;
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) count += IsFolderYellow(pixels.At(x, y)) ? 1 : 0;
  }
  return count;
}

// The pointer stays where it is: resting on a button, or passing over it, would have it drawn
// again and hide a glyph that is gone.
bool GlyphDrawn(HWND button, int atRest) {
  return WaitFor([&] { return GlyphPixels(button) == atRest; });
}

}  // namespace

void BrowseButtonsKeepTheirGlyphsThroughFocusAndDialogs(Session& session) {
  MainWindowView& main = session.Start();
  for (Field field : {Field::Executable, Field::Folder}) {
    SCOPED_TRACE(field == Field::Executable ? "executable" : "folder");
    HWND button = main.BrowseButton(field);
    const int atRest = GlyphPixels(button);
    ASSERT_GT(atRest, 20) << "no glyph on the button at start";

    main.ClickField(field);
    ASSERT_TRUE(WaitFor([&] { return FocusedWindow(main.Program()) == main.FieldWindow(field); }));
    main.Program().Settle();
    EXPECT_TRUE(GlyphDrawn(button, atRest)) << "after the click into the field: " << GlyphPixels(button);

    PressKeys({VK_MENU, VK_DOWN});
    HWND dialog = field == Field::Executable ? WaitForFileDialog(main.Program()) : WaitForFolderPicker(main.Program());
    ASSERT_TRUE(dialog);
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(main.Program().WaitUntilClosed(dialog));
    EXPECT_EQ(FocusedWindow(main.Program()), main.FieldWindow(field));
    EXPECT_TRUE(GlyphDrawn(button, atRest)) << "after the dialog closed: " << GlyphPixels(button);
  }
}

}  // namespace vantrell::e2e
