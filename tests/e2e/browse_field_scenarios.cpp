// Scenarios of the browse fields: what they and their buttons show, before and after their
// dialogs.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "e2e/app_paths_registry.h"
#include "e2e/dialogs.h"
#include "e2e/scenarios.h"
#include "e2e/screen_pixels.h"
#include "e2e/user_actions.h"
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

// Each word capitalised: a line that shows even in part shows ink at its top.
constexpr wchar_t kLongExecutable[] =
    L"C:\\Program Files\\Some Vendor With A Long Name\\Its Product With A Longer Name Still\\Another Level Of "
    L"Folders\\And Yet Another Level Of Folders Below It\\Tool With A Name In Several Words.exe";
constexpr wchar_t kLongFolder[] =
    L"C:\\Program Files\\Some Vendor With A Long Name\\Its Product With A Longer Name Still\\Dependency Files";

bool IsInk(Rgb pixel) { return pixel.red + pixel.green + pixel.blue < 3 * 200; }

// How many bands of rows, one below the other, hold ink in the field's text area (its client
// area left of the button): a line of text is one band.
int TextBands(const MainWindowView& main, Field field) {
  RECT area = ClientScreenRectOf(main.FieldWindow(field));
  area.right = ScreenRectOf(main.BrowseButton(field)).left;
  const ScreenPixels pixels(area);
  int bands = 0;
  bool inBand = false;
  for (int y = 0; y < pixels.Height(); ++y) {
    bool ink = false;
    for (int x = 0; x < pixels.Width() && !ink; ++x) ink = IsInk(pixels.At(x, y));
    if (ink && !inBand) ++bands;
    inBand = ink;
  }
  return bands;
}

}  // namespace

void LongPathsShowOnOneLineInTheBrowseFields(Session& session) {
  SeedString(L"long.exe", L"", kLongExecutable);
  SeedString(L"long.exe", L"Path", kLongFolder);
  MainWindowView& main = session.Start();
  SelectRow(main, 0);
  ASSERT_TRUE(main.WaitForFieldText(Field::Folder, kLongFolder));
  main.Program().Settle();
  for (Field field : {Field::Executable, Field::Folder}) {
    SCOPED_TRACE(field == Field::Executable ? "executable" : "folder");
    ASSERT_NE(FocusedWindow(main.Program()), main.FieldWindow(field));  // the field draws its text itself
    EXPECT_TRUE(WaitFor([&] { return TextBands(main, field) == 1; })) << TextBands(main, field) << " lines";
  }
}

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
