// Scenarios of the program's dialogs and the windows they belong to: each is owned by the window
// that was active when it opened, so it stays above that window whatever is clicked there.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "e2e/dialogs.h"
#include "e2e/scenarios.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"
#include "e2e/window_text.h"

namespace vantrell::e2e {

namespace {

constexpr wchar_t kAboutCaption[] = L"Vantrell 1.0";

HWND Owner(HWND window) { return GetWindow(window, GW_OWNER); }

// True when `upper` is stacked above `lower` among the top-level windows.
bool StackedAbove(HWND upper, HWND lower) {
  for (HWND above = GetWindow(lower, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
    if (above == upper) return true;
  }
  return false;
}

// Keeps the clipboard open, as another program may, so the program's copy fails.
class HeldClipboard {
 public:
  HeldClipboard() : held_(OpenClipboard(nullptr)) {}
  ~HeldClipboard() {
    if (held_) CloseClipboard();
  }
  bool Held() const { return held_; }

 private:
  bool held_;
};

}  // namespace

void EveryDialogIsOwnedByTheWindowActiveWhenItOpened(Session& session) {
  MainWindowView& main = session.Start();
  HWND window = main.Window();

  // Ctrl+N, Ctrl+S: a message; a click on the Exit picture behind it leaves it on top.
  PressKeys({VK_CONTROL, 'N'});
  PressKeys({VK_CONTROL, 'S'});
  HWND message = WaitForMessageDialog(main.Program(), L"Information");
  ASSERT_TRUE(message);
  EXPECT_EQ(Owner(message), window);
  main.ClickPicture(Picture::Exit);
  main.Program().Settle();
  EXPECT_TRUE(IsWindowVisible(message));
  EXPECT_TRUE(StackedAbove(message, window));
  EXPECT_FALSE(session.Program().WaitForExit(0));

  // An error while the message is open: its box belongs to the message.
  {
    HeldClipboard clipboard;
    ASSERT_TRUE(clipboard.Held());
    PressKeys({VK_CONTROL, 'C'});
    HWND error = main.Program().WaitForWindow(L"#32770", L"Vantrell");  // the system's message box
    ASSERT_TRUE(error);
    EXPECT_EQ(ErrorBoxText(main.Program()), L"Cannot open clipboard.");
    EXPECT_EQ(Owner(error), message);
    PressKey(VK_RETURN);
    ASSERT_TRUE(main.Program().WaitUntilClosed(error));
  }
  PressKey(VK_RETURN);
  ASSERT_TRUE(main.Program().WaitUntilClosed(message));

  // The file dialog, the folder picker and the About box, each from the main window.
  main.ClickField(Field::Executable);
  ASSERT_TRUE(WaitFor([&] { return FocusedWindow(main.Program()) == main.FieldWindow(Field::Executable); }));
  PressKeys({VK_MENU, VK_DOWN});
  HWND files = WaitForFileDialog(main.Program());
  ASSERT_TRUE(files);
  EXPECT_EQ(Owner(files), window);
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(main.Program().WaitUntilClosed(files));

  main.ClickBrowseButton(Field::Folder);
  HWND picker = WaitForFolderPicker(main.Program());
  ASSERT_TRUE(picker);
  EXPECT_EQ(Owner(picker), window);
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(main.Program().WaitUntilClosed(picker));

  PressKey(VK_F1);
  HWND about = main.Program().WaitForWindow(L"VantrellWindow", kAboutCaption);
  ASSERT_TRUE(about);
  EXPECT_EQ(Owner(about), window);
  PressKey(VK_RETURN);
  EXPECT_TRUE(main.Program().WaitUntilClosed(about));
}

}  // namespace vantrell::e2e
