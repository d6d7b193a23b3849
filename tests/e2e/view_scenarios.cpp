// Scenarios of the view selector: the machine's App Paths, its 32-bit view and the current
// user's, switched by keys and by the mouse; Create, Delete and Ctrl+Z land in the view they
// belong to, as another program reads the registry.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/app_paths_registry.h"
#include "e2e/control_reading.h"
#include "e2e/dialogs.h"
#include "e2e/scenarios.h"
#include "e2e/status_texts.h"
#include "e2e/user_actions.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"
#include "e2e/window_text.h"

namespace vantrell::e2e {

namespace {

struct ViewCase {
  const wchar_t* item;    // as the selector shows it
  WORD key;               // with Ctrl
  const wchar_t* suffix;  // what the status texts add
  const AppPathsPlace* place;
  bool machine;
};

const ViewCase kViews[] = {
    {L"This computer", '1', L"", &kMachineAppPaths, true},
    {L"This computer, 32-bit programs", '2', L" in This computer, 32-bit programs", &kMachine32BitAppPaths, true},
    {L"Current user", '3', L" in Current user", &kUserAppPaths, false},
};

// Windows 7 and later, like Wine, share App Paths between the machine's two views (the 32-bit
// key is a link to the 64-bit one): what one view writes, a program of either kind reads.
bool SeesWhatItWrote(const ViewCase& reader, const ViewCase& writer) {
  return &reader == &writer || (reader.machine && writer.machine);
}

const ViewCase& Machine() { return kViews[0]; }
const ViewCase& Machine32Bit() { return kViews[1]; }
const ViewCase& CurrentUser() { return kViews[2]; }

std::wstring Ready(std::size_t count, const ViewCase& view) {
  return L"Ready " + std::to_wstring(count) + L" Application Paths Found" + view.suffix;
}

HWND Selector(const MainWindowView& main) {
  HWND found = FindWindowExW(main.HeaderStrip(), nullptr, L"Button", nullptr);
  if (!found) throw std::runtime_error("no view selector in the title strip");
  return found;
}

// The selector's list is a popup menu of the program.
constexpr wchar_t kMenuClass[] = L"#32768";

HWND OpenList(const MainWindowView& main) { return main.Program().WaitForWindow(kMenuClass); }

bool ListOpen(const MainWindowView& main) {
  for (HWND window : main.Program().OtherWindows()) {
    if (ClassOf(window) == kMenuClass) return true;
  }
  return false;
}

// The list is closed and stays closed: a second opening by the same click or key would have come
// by the time the program has handled that input.
testing::AssertionResult ListStaysClosed(const MainWindowView& main) {
  testing::AssertionResult closed = WaitFor([&] { return !ListOpen(main); }, "the view list to close");
  if (!closed) return closed;
  main.Program().Settle();
  if (ListOpen(main)) return testing::AssertionFailure() << "the view list opened again";
  return closed;
}

// Another process cannot ask a menu for its items' places: the items share the client area
// evenly (a frame of a few pixels at most), so the middle of the item's share is on it.
POINT ItemCentre(HWND menu, int item) {
  RECT client;
  GetClientRect(menu, &client);
  POINT centre{client.right / 2, client.bottom * (2 * item + 1) / (2 * static_cast<int>(std::size(kViews)))};
  ClientToScreen(menu, &centre);
  return centre;
}

// Opens the selector with a click and clicks the item in its list.
void ClickViewItem(const MainWindowView& main, int item) {
  const RECT selector = ScreenRectOf(Selector(main));
  ClickAt(CentreOf(selector));
  HWND menu = OpenList(main);
  ASSERT_NE(menu, nullptr);
  // Left-aligned below the button.
  const RECT list = ScreenRectOf(menu);
  EXPECT_EQ(list.left, selector.left);
  EXPECT_GE(list.top, selector.bottom);
  ASSERT_TRUE(WaitUntilTheMenuTakesInput(main, "the program to track the open view list"));
  ClickAt(ItemCentre(menu, item));
  EXPECT_TRUE(ListStaysClosed(main));
}

void CreateByKeys(MainWindowView& main, const std::wstring& name) {
  TypeCommandName(main, name);
  ChooseExecutableByKeys(main, TargetExePath());
  PressKeys({VK_CONTROL, 'S'});
}

}  // namespace

void ViewSelectorSwitchesByKeysAndMouse(Session& session) {
  UserAppPathsRemoved removed;
  SeedString(L"machine.exe", L"", TargetExePath());
  MainWindowView& main = session.Start();
  ASSERT_TRUE(main.WaitForStatus(Ready(1, Machine())));
  EXPECT_EQ(TextOf(Selector(main)), Machine().item);
  // The first focus stays where it was before the selector came; the selector is reached by its keys.
  EXPECT_EQ(FocusedWindow(main.Program()), main.FieldWindow(Field::Name));

  // A user without App Paths of their own sees an empty list.
  SelectRow(main, 0);
  PressKeys({VK_CONTROL, CurrentUser().key});
  ASSERT_TRUE(main.WaitForStatus(Ready(0, CurrentUser())));
  EXPECT_TRUE(main.Rows().empty());
  EXPECT_EQ(TextOf(Selector(main)), CurrentUser().item);
  EXPECT_EQ(main.FieldText(Field::Name), L"");

  SeedString(kUserAppPaths, L"mine.exe", L"", TargetExePath());
  PressKeys({VK_CONTROL, Machine32Bit().key});
  ASSERT_TRUE(main.WaitForStatus(Ready(1, Machine32Bit())));
  EXPECT_EQ(main.Rows(), Rows{L"machine.exe"});

  ClickViewItem(main, 2);
  ASSERT_TRUE(main.WaitForStatus(Ready(1, CurrentUser())));
  EXPECT_EQ(main.Rows(), Rows{L"mine.exe"});
  EXPECT_EQ(TextOf(Selector(main)), CurrentUser().item);
  ClickViewItem(main, 0);
  ASSERT_TRUE(main.WaitForStatus(Ready(1, Machine())));
  EXPECT_EQ(main.Rows(), Rows{L"machine.exe"});

  // Alt+V gives the selector the focus; the arrow keys then step through the views.
  PressKeys({VK_MENU, 'V'});
  ASSERT_TRUE(WaitFor([&] { return FocusedWindow(main.Program()) == Selector(main); },
                      "the keyboard focus on the view selector"));
  PressKey(VK_DOWN);
  ASSERT_TRUE(main.WaitForStatus(Ready(1, Machine32Bit())));
  PressKey(VK_DOWN);
  ASSERT_TRUE(main.WaitForStatus(Ready(1, CurrentUser())));
  EXPECT_EQ(main.Rows(), Rows{L"mine.exe"});
  // The steps stop at the ends instead of wrapping round; Home and End go to them.
  PressKey(VK_DOWN);
  PressKey(VK_UP);
  ASSERT_TRUE(main.WaitForStatus(Ready(1, Machine32Bit())));
  PressKey(VK_HOME);
  ASSERT_TRUE(main.WaitForStatus(Ready(1, Machine())));
  PressKey(VK_UP);
  PressKey(VK_DOWN);
  ASSERT_TRUE(main.WaitForStatus(Ready(1, Machine32Bit())));
  PressKey(VK_END);
  ASSERT_TRUE(main.WaitForStatus(Ready(1, CurrentUser())));
  EXPECT_EQ(TextOf(Selector(main)), CurrentUser().item);

  // Esc on the list that Enter opened changes nothing.
  PressKey(VK_RETURN);
  ASSERT_NE(OpenList(main), nullptr);
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(ListStaysClosed(main));
  EXPECT_EQ(main.Status(), Ready(1, CurrentUser()));
  EXPECT_EQ(TextOf(Selector(main)), CurrentUser().item);
  EXPECT_EQ(FocusedWindow(main.Program()), Selector(main));

  // Opened from the keyboard, the list is walked with the arrows and Enter picks.
  PressKeys({VK_MENU, VK_DOWN});
  ASSERT_NE(OpenList(main), nullptr);
  PressKey(VK_DOWN);
  PressKey(VK_RETURN);
  ASSERT_TRUE(main.WaitForStatus(Ready(1, Machine())));
  EXPECT_TRUE(ListStaysClosed(main));
  EXPECT_EQ(TextOf(Selector(main)), Machine().item);
  // Looking changes nothing.
  EXPECT_EQ(EntryNames(), Rows{L"machine.exe"});
  EXPECT_EQ(EntryNames(kUserAppPaths), Rows{L"mine.exe"});
}

void CreateAndDeleteActOnTheViewShown(Session& session) {
  UserAppPathsRemoved removed;
  MainWindowView& main = session.Start();
  for (const ViewCase& view : kViews) {
    SCOPED_TRACE(view.item);
    PressKeys({VK_CONTROL, view.key});
    ASSERT_TRUE(main.WaitForStatus(Ready(0, view)));
    CreateByKeys(main, L"viewtool");
    ASSERT_TRUE(main.WaitForStatus(kAdded + std::wstring(view.suffix)));
    EXPECT_EQ(main.Rows(), Rows{L"viewtool.exe"});
    for (const ViewCase& other : kViews) {
      EXPECT_EQ(ReadString(*other.place, L"viewtool.exe", L""),
                SeesWhatItWrote(other, view) ? std::optional<std::wstring>(TargetExePath()) : std::nullopt)
          << "seen in " << std::string(other.item, other.item + wcslen(other.item));
    }

    DeleteRowByKeys(main, 0);
    ASSERT_TRUE(main.WaitForStatus(kDeleted + std::wstring(view.suffix)));
    EXPECT_TRUE(main.Rows().empty());
    for (const ViewCase& other : kViews) EXPECT_FALSE(EntryExists(*other.place, L"viewtool.exe"));
  }
}

void CtrlZRestoresIntoTheViewItCameFrom(Session& session) {
  UserAppPathsRemoved removed;
  SeedString(L"machine.exe", L"", TargetExePath());
  SeedString(kUserAppPaths, L"mine.exe", L"", TargetExePath());
  SeedString(kUserAppPaths, L"mine.exe", L"Path", L"C:\\Mine");
  MainWindowView& main = session.Start();
  PressKeys({VK_CONTROL, CurrentUser().key});
  ASSERT_TRUE(main.WaitForStatus(Ready(1, CurrentUser())));
  DeleteRowByKeys(main, 0);
  ASSERT_TRUE(main.WaitForStatus(kDeleted + std::wstring(CurrentUser().suffix)));
  ASSERT_FALSE(EntryExists(kUserAppPaths, L"mine.exe"));

  PressKeys({VK_CONTROL, Machine().key});
  ASSERT_TRUE(main.WaitForStatus(Ready(1, Machine())));
  PressKeys({VK_CONTROL, 'Z'});
  // Restored where it was deleted, while the machine's list stays shown.
  ASSERT_TRUE(main.WaitForStatus(L"Undone: the deletion of mine.exe in Current user"));
  EXPECT_EQ(main.Rows(), Rows{L"machine.exe"});
  EXPECT_EQ(ReadString(kUserAppPaths, L"mine.exe", L""), TargetExePath());
  EXPECT_EQ(ReadString(kUserAppPaths, L"mine.exe", L"Path"), L"C:\\Mine");
  EXPECT_FALSE(EntryExists(L"mine.exe"));
  EXPECT_FALSE(EntryExists(kMachine32BitAppPaths, L"mine.exe"));

  PressKeys({VK_CONTROL, CurrentUser().key});
  ASSERT_TRUE(main.WaitForStatus(Ready(1, CurrentUser())));
  EXPECT_EQ(main.Rows(), Rows{L"mine.exe"});
}

}  // namespace vantrell::e2e
