// Scenarios of another computer: its App Paths reached by its name through the Remote Registry
// service, by keys and by the mouse, and this computer's again in one step. Under Wine this
// computer's own name takes the same path as any other computer's; a name no computer has shows
// the failure. The registry is read from outside, as another program does.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "e2e/app_paths_registry.h"
#include "e2e/dialogs.h"
#include "e2e/scenarios.h"
#include "e2e/status_texts.h"
#include "e2e/user_actions.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"
#include "e2e/window_text.h"

namespace vantrell::e2e {

namespace {

constexpr wchar_t kDialogCaption[] = L"Connect to another computer";
constexpr wchar_t kThisComputer[] = L"This computer";
// .invalid is reserved: no resolver answers it.
constexpr wchar_t kNoSuchComputer[] = L"vantrell-no-such-computer.invalid";
constexpr DWORD kBadNetPath = 53;  // ERROR_BAD_NETPATH: what the service says of a name it cannot find

std::wstring OwnComputerName() {
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
  if (!GetComputerNameW(name, &length)) throw std::runtime_error("this computer has no name");
  return std::wstring(name, length);
}

std::wstring SystemReason(DWORD code) {
  wchar_t text[512] = {};
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                      text, static_cast<DWORD>(std::size(text)), nullptr);
  std::wstring reason(text, length);
  return reason.substr(0, reason.find_last_not_of(L" \r\n.") + 1);
}

std::wstring Ready(std::size_t count, const std::wstring& computer) {
  return L"Ready " + std::to_wstring(count) + L" Application Paths Found" + (computer.empty() ? L"" : L" on " + computer);
}

HWND DialogButtonStarting(HWND dialog, const std::wstring& start) {
  for (HWND button : ChildrenOf(dialog, L"Button")) {
    if (TextOf(button).rfind(start, 0) == 0) return button;
  }
  throw std::runtime_error("no such button in the dialog");
}

// The dialog, waited for until its name field has the keyboard focus, so that what is typed
// next reaches it.
HWND WaitForConnectDialog(const MainWindowView& main) {
  HWND dialog = main.Program().WaitForWindow(L"VantrellWindow", kDialogCaption);
  if (!dialog) throw std::runtime_error("the connect dialog did not open");
  const HWND field = ChildrenOf(dialog, L"Edit").at(0);
  Require(WaitFor([&] { return FocusedWindow(main.Program()) == field; }, "the focus in the computer's name"));
  return dialog;
}

// Types the name over what the field holds (it comes selected).
void TypeComputerName(HWND dialog, const std::wstring& name) {
  const HWND field = ChildrenOf(dialog, L"Edit").at(0);
  TypeText(name);
  Require(WaitFor([&] { return TextOf(field) == name; }, "the typed name in the field"));
}

void ConnectByKeys(const MainWindowView& main, const std::wstring& name) {
  PressKeys({VK_CONTROL, 'K'});
  const HWND dialog = WaitForConnectDialog(main);
  TypeComputerName(dialog, name);
  PressKey(VK_RETURN);
  Require(main.Program().WaitUntilClosed(dialog));
}

void CreateByKeys(const MainWindowView& main, const std::wstring& name) {
  TypeCommandName(main, name);
  ChooseExecutableByKeys(main, TargetExePath());
  PressKeys({VK_CONTROL, 'S'});
}

}  // namespace

void AnotherComputerByKeysActsThereAndCtrlShiftKComesBack(Session& session) {
  SeedString(L"here.exe", L"", TargetExePath());
  MainWindowView& main = session.Start();
  const std::wstring own = OwnComputerName();
  ASSERT_TRUE(main.WaitForStatus(Ready(1, L"")));
  EXPECT_EQ(TextOf(main.ComputerButton()), kThisComputer);

  // Alt+C reaches the button and Space presses it; Esc closes the dialog, changing nothing.
  PressKeys({VK_MENU, 'C'});
  Require(WaitFor([&] { return FocusedWindow(main.Program()) == main.ComputerButton(); },
                  "the keyboard focus on the Computer button"));
  PressKey(VK_SPACE);
  const HWND dialog = WaitForConnectDialog(main);
  PressKey(VK_ESCAPE);
  Require(main.Program().WaitUntilClosed(dialog));
  EXPECT_EQ(main.Status(), Ready(1, L""));
  EXPECT_EQ(TextOf(main.ComputerButton()), kThisComputer);

  ConnectByKeys(main, own);
  ASSERT_TRUE(main.WaitForStatus(Ready(1, own)));
  EXPECT_EQ(TextOf(main.ComputerButton()), own);
  EXPECT_EQ(main.Rows(), Rows{L"here.exe"});

  CreateByKeys(main, L"there");
  ASSERT_TRUE(main.WaitForStatus(kAdded + (L" on " + own)));
  EXPECT_EQ(ReadString(L"there.exe", L""), TargetExePath());
  DeleteRowByKeys(main, 1);
  ASSERT_TRUE(main.WaitForStatus(kDeleted + (L" on " + own)));
  EXPECT_FALSE(EntryExists(L"there.exe"));
  FocusListAt(main, 0);
  PressKeys({VK_CONTROL, 'Z'});
  ASSERT_TRUE(main.WaitForStatus(L"Undone: the deletion of there.exe on " + own));
  EXPECT_EQ(ReadString(L"there.exe", L""), TargetExePath());

  PressKeys({VK_CONTROL, VK_SHIFT, 'K'});
  ASSERT_TRUE(main.WaitForStatus(Ready(2, L"")));
  EXPECT_EQ(TextOf(main.ComputerButton()), kThisComputer);
  // The changes were made on the other computer: this one has none to undo.
  FocusListAt(main, 0);
  PressKeys({VK_CONTROL, 'Z'});
  ASSERT_TRUE(main.WaitForStatus(L"No change to undo"));
  EXPECT_EQ(EntryNames(), (Rows{L"here.exe", L"there.exe"}));
}

void AComputerThatDoesNotExistIsNamedWithTheSystemsReason(Session& session) {
  SeedString(L"here.exe", L"", TargetExePath());
  MainWindowView& main = session.Start();
  const std::wstring own = OwnComputerName();
  ASSERT_TRUE(main.WaitForStatus(Ready(1, L"")));

  // By the mouse: the button, the name, OK.
  ClickAt(CentreOf(ScreenRectOf(main.ComputerButton())));
  HWND dialog = WaitForConnectDialog(main);
  TypeComputerName(dialog, kNoSuchComputer);
  ClickAt(CentreOf(ScreenRectOf(DialogButtonStarting(dialog, L"OK"))));
  HWND error = WaitForMessageDialog(main.Program(), L"Error");
  ASSERT_NE(error, nullptr);
  const std::wstring message = CopiedMessage(error);
  EXPECT_EQ(message.rfind(L"Could not connect to " + std::wstring(kNoSuchComputer) + L": ", 0), 0u)
      << testing::PrintToString(message);
  EXPECT_NE(message.find(SystemReason(kBadNetPath)), std::wstring::npos) << testing::PrintToString(message);
  PressKey(VK_RETURN);
  Require(main.Program().WaitUntilClosed(error));
  EXPECT_EQ(main.Status(), Ready(1, L""));
  EXPECT_EQ(TextOf(main.ComputerButton()), kThisComputer);
  EXPECT_EQ(EntryNames(), Rows{L"here.exe"});

  ClickAt(CentreOf(ScreenRectOf(main.ComputerButton())));
  dialog = WaitForConnectDialog(main);
  TypeComputerName(dialog, L"\\\\" + own);
  ClickAt(CentreOf(ScreenRectOf(DialogButtonStarting(dialog, L"OK"))));
  ASSERT_TRUE(main.WaitForStatus(Ready(1, own)));
  // Back by the dialog's own button.
  ClickAt(CentreOf(ScreenRectOf(main.ComputerButton())));
  dialog = WaitForConnectDialog(main);
  ClickAt(CentreOf(ScreenRectOf(DialogButtonStarting(dialog, L"Back to"))));
  ASSERT_TRUE(main.WaitForStatus(Ready(1, L"")));
  EXPECT_EQ(TextOf(main.ComputerButton()), kThisComputer);
}

}  // namespace vantrell::e2e
