// Scenarios of the keyboard: every command run by its key, Delete only from the list, no key
// acting while a dialog is open, and the list sorted by a click on a column header.
#include <windows.h>
#include <commctrl.h>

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
#include "win/support/clipboard.h"

namespace vantrell::e2e {

namespace {

constexpr wchar_t kAboutCaption[] = L"Vantrell 1.0";

// The keys of the main window that must not act while a dialog is open.
void PressEveryCommandKey() {
  PressKeys({VK_CONTROL, 'S'});
  PressKeys({VK_CONTROL, 'N'});
  PressKey(VK_F5);
  PressKey(VK_F1);
  PressKey(VK_DELETE);
}

HWND WaitForAboutBox(const ProgramProcess& program) {
  HWND found = nullptr;
  const testing::AssertionResult shown = WaitFor(
      [&] {
        for (HWND window : program.OtherWindows()) {
          if (TextOf(window) == kAboutCaption) found = window;
        }
        return found != nullptr;
      },
      "the About box");
  if (!shown) ADD_FAILURE() << shown.message();
  return found;
}

// Keys that act on the text of the focused field, what the field then holds and what the
// clipboard then holds (nothing: not looked at).
struct FieldKeys {
  const char* name;
  std::vector<std::vector<WORD>> strokes;
  const wchar_t* text;
  const wchar_t* clipboard = nullptr;
};

}  // namespace

void KeysCreateClearAndRefresh(Session& session) {
  MainWindowView& main = session.Start();
  TypeCommandName(main, L"keytool");
  ChooseExecutableByKeys(main, TargetExePath());
  PressKeys({VK_CONTROL, 'S'});
  ASSERT_TRUE(main.WaitForStatus(kAdded));
  EXPECT_EQ(ReadString(L"keytool.exe", L""), TargetExePath());
  EXPECT_EQ(main.Rows(), Rows{L"keytool.exe"});

  TypeCommandName(main, L"half typed");
  PressKeys({VK_CONTROL, 'N'});
  ASSERT_TRUE(main.WaitForStatus(kCleared));
  EXPECT_EQ(main.FieldText(Field::Name), L"");
  EXPECT_EQ(FocusedWindow(main.Program()), main.FieldWindow(Field::Name));

  SeedString(L"later.exe", L"", L"C:\\later.exe");
  PressKey(VK_F5);
  ASSERT_TRUE(main.WaitForStatus(std::wstring(kReloaded) + L"; 1 entry points to a missing file"));
  EXPECT_EQ(main.Rows(), (Rows{L"keytool.exe", L"later.exe"}));
}

void EditingKeysActInTheFocusedTextField(Session& session) {
  SeedString(L"alpha.exe", L"", L"C:\\alpha.exe");
  SeedString(L"beta.exe", L"", L"C:\\beta.exe");
  MainWindowView& main = session.Start();
  // A deleted entry for the window's own Ctrl+Z to bring back.
  SelectRow(main, 1);
  ASSERT_TRUE(AskToDelete(main));
  PressKey(VK_RETURN);
  ASSERT_TRUE(main.WaitForStatus(kDeleted));
  ASSERT_EQ(EntryNames(), Rows{L"alpha.exe"});

  TypeCommandName(main, L"tool one");
  test::PutOnClipboard("");
  const FieldKeys steps[] = {
      {"Ctrl+Z undoes the typing", {{VK_CONTROL, 'Z'}}, L""},
      {"Ctrl+Z again undoes the undo", {{VK_CONTROL, 'Z'}}, L"tool one"},
      {"Ctrl+A, Ctrl+C copy the whole text", {{VK_CONTROL, 'A'}, {VK_CONTROL, 'C'}}, L"tool one", L"tool one"},
      {"Ctrl+X cuts the selection", {{VK_CONTROL, 'X'}}, L"", L"tool one"},
      {"Ctrl+V pastes", {{VK_CONTROL, 'V'}, {VK_CONTROL, 'V'}}, L"tool onetool one"},
      {"Home, Delete", {{VK_HOME}, {VK_DELETE}}, L"ool onetool one"},
      {"End, Backspace", {{VK_END}, {VK_BACK}}, L"ool onetool on"},
      {"Left, Backspace", {{VK_LEFT}, {VK_LEFT}, {VK_BACK}}, L"ool onetoolon"},
      {"Right, Backspace", {{VK_RIGHT}, {VK_BACK}}, L"ool onetooln"},
      {"Up and Down move the caret as Left and Right", {{VK_UP}, {VK_BACK}, {VK_DOWN}, {VK_BACK}}, L"ool oneton"},
  };
  for (const FieldKeys& step : steps) {
    SCOPED_TRACE(step.name);
    for (const std::vector<WORD>& stroke : step.strokes) PressKeys(stroke);
    EXPECT_TRUE(main.WaitForFieldText(Field::Name, step.text)) << testing::PrintToString(main.FieldText(Field::Name));
    if (step.clipboard) {
      EXPECT_TRUE(WaitFor([&] { return test::ClipboardWideText() == step.clipboard; }));
    }
    main.Program().Settle();
    EXPECT_EQ(main.Status(), kDeleted);
    EXPECT_EQ(EntryNames(), Rows{L"alpha.exe"});
  }

  // Ctrl+Z in a browse field is the field's too; outside the fields it is the window's.
  main.ClickField(Field::Executable);
  ASSERT_TRUE(WaitFor([&] { return FocusedWindow(main.Program()) == main.FieldWindow(Field::Executable); }));
  PressKeys({VK_CONTROL, 'Z'});
  main.Program().Settle();
  EXPECT_EQ(EntryNames(), Rows{L"alpha.exe"});
  SelectRow(main, 0);
  PressKeys({VK_CONTROL, 'Z'});
  EXPECT_TRUE(WaitFor([] { return EntryExists(L"beta.exe"); }));
}

void DeleteKeyDeletesFromTheListOnly(Session& session) {
  SeedString(L"alpha.exe", L"", L"C:\\alpha.exe");
  SeedString(L"beta.exe", L"", L"C:\\beta.exe");
  MainWindowView& main = session.Start();
  SelectRow(main, 0);
  // In the name field Delete edits the text.
  main.ClickField(Field::Name);
  ASSERT_TRUE(WaitFor([&] { return FocusedWindow(main.Program()) == main.FieldWindow(Field::Name); },
                      "the keyboard focus in the name field"));
  PressKey(VK_HOME);
  PressKey(VK_DELETE);
  EXPECT_TRUE(main.WaitForFieldText(Field::Name, L"lpha.exe"));
  main.Program().Settle();
  EXPECT_TRUE(main.Program().OtherWindows().empty());
  EXPECT_TRUE(EntryExists(L"alpha.exe"));

  SelectRow(main, 1);
  main.Program().Settle();
  const std::wstring statusBefore = main.Status();
  PressKey(VK_DELETE);
  HWND question = WaitForMessageDialog(main.Program(), L"Confirm");
  ASSERT_TRUE(question);
  EXPECT_EQ(CopiedMessage(question), L"Delete Application Path beta.exe ?");
  PressEveryCommandKey();
  main.Program().Settle();
  EXPECT_EQ(main.Program().OtherWindows(), std::vector<HWND>{question});  // no second question, no About box
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(main.Program().WaitUntilClosed(question));
  EXPECT_EQ(main.FieldText(Field::Name), L"beta.exe");
  EXPECT_EQ(main.Status(), statusBefore);
  EXPECT_TRUE(EntryExists(L"beta.exe"));

  PressKey(VK_DELETE);
  question = WaitForMessageDialog(main.Program(), L"Confirm");
  ASSERT_TRUE(question);
  PressKey(VK_RETURN);
  ASSERT_TRUE(main.WaitForStatus(kDeleted));
  EXPECT_EQ(EntryNames(), Rows{L"alpha.exe"});
}

void F1ShowsAboutAndNoKeyActsWhileItIsOpen(Session& session) {
  SeedString(L"alpha.exe", L"", L"C:\\alpha.exe");
  MainWindowView& main = session.Start();
  SelectRow(main, 0);
  main.Program().Settle();
  const std::wstring statusBefore = main.Status();
  PressKey(VK_F1);
  HWND about = WaitForAboutBox(main.Program());
  ASSERT_TRUE(about);
  PressEveryCommandKey();
  main.Program().Settle();
  EXPECT_EQ(main.Program().OtherWindows(), std::vector<HWND>{about});
  PressKey(VK_RETURN);  // its OK button
  ASSERT_TRUE(main.Program().WaitUntilClosed(about));
  EXPECT_EQ(main.FieldText(Field::Name), L"alpha.exe");
  EXPECT_EQ(main.Status(), statusBefore);
  EXPECT_EQ(EntryNames(), Rows{L"alpha.exe"});
}

void HeaderClicksSortTheList(Session& session) {
  // The executables run against the names; beta and gamma differ only in case.
  SeedString(L"alpha.exe", L"", L"C:\\Z\\alpha.exe");
  SeedString(L"beta.exe", L"", L"c:\\tools\\x.exe");
  SeedString(L"gamma.exe", L"", L"C:\\TOOLS\\X.EXE");
  SeedString(L"delta.exe", L"", L"C:\\A\\delta.exe");
  MainWindowView& main = session.Start();
  ASSERT_EQ(main.Rows(), (Rows{L"alpha.exe", L"beta.exe", L"delta.exe", L"gamma.exe"}));
  ClickHeader(main, 1);
  EXPECT_EQ(main.Rows(), (Rows{L"delta.exe", L"beta.exe", L"gamma.exe", L"alpha.exe"}));
  PauseBetweenWords();  // a second click on the same spot must not make a double-click
  ClickHeader(main, 1);
  EXPECT_EQ(main.Rows(), (Rows{L"alpha.exe", L"beta.exe", L"gamma.exe", L"delta.exe"}));

  // A reload keeps the order; type-ahead follows it.
  SeedString(L"epsilon.exe", L"", L"C:\\M\\epsilon.exe");
  PressKey(VK_F5);
  ASSERT_TRUE(main.WaitForStatus(std::wstring(kReloaded) + L"; 5 entries point to missing files"));
  EXPECT_EQ(main.Rows(), (Rows{L"alpha.exe", L"beta.exe", L"gamma.exe", L"epsilon.exe", L"delta.exe"}));
  SelectRow(main, 0);
  PauseBetweenWords();
  PressKey('E');
  EXPECT_TRUE(main.WaitForFieldText(Field::Name, L"epsilon.exe"));
  PauseBetweenWords();
  PressKey('D');
  EXPECT_TRUE(main.WaitForFieldText(Field::Name, L"delta.exe"));
  EXPECT_EQ(main.SelectedRow(), 4);
}

}  // namespace vantrell::e2e
