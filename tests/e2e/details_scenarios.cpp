// The details of an entry: opened with Alt+Enter or a double-click on its row, listing every
// value and subkey as another program wrote them, writing the shell's values the user edited
// with their types, refusing a drop target that is no class identifier, writing nothing on Esc,
// and undone whole by one Ctrl+Z.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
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

constexpr wchar_t kToolCaption[] = L"Details of tool.exe";
constexpr wchar_t kToolChanged[] = L"Details of tool.exe were changed";

// An entry of every kind of value an installer writes, and a nested subkey.
RegistryTree ToolEntry() {
  const std::vector<BYTE> verbs = {'o', 0, 'p', 0, 'e', 0, 'n', 0, 0, 0, 'e', 0, 'd', 0, 0, 0, 0, 0};
  return {L"tool.exe",
          {{L"", REG_SZ, TextData(L"C:\\Tools\\tool.exe")},
           {L"Path", REG_EXPAND_SZ, TextData(L"%ProgramFiles%\\Tools")},
           {L"Runs", REG_DWORD, {7, 0, 0, 0}},
           {L"Blob", REG_BINARY, {0x00, 0xFF, 0x10, 0xAB}},
           {L"Verbs", REG_MULTI_SZ, verbs}},
          {{L"Shell", {}, {{L"open", {{L"", REG_SZ, TextData(L"x")}}, {}}}}}};
}

// The dialog as a user sees it: the list of values, the two check boxes and the two fields.
struct DetailsDialogView {
  HWND window = nullptr;

  std::wstring ValuesText() const { return TextOf(ChildrenOf(window, L"Edit").at(0)); }
  HWND Field(int index) const { return ChildrenOf(window, L"Edit").at(static_cast<std::size_t>(index) + 1); }
  HWND Button(const std::wstring& captionStart) const {
    for (HWND button : ChildrenOf(window, L"Button")) {
      if (TextOf(button).rfind(captionStart, 0) == 0) return button;
    }
    throw std::runtime_error("no such button in the details");
  }
  bool Checked(const std::wstring& captionStart) const {
    return SendMessageW(Button(captionStart), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
};

constexpr wchar_t kUseUrlBox[] = L"&Use URL";
constexpr int kProtocolsField = 0;
constexpr int kDropTargetField = 1;

bool FocusIsIn(const ProgramProcess& program, HWND window) {
  HWND focus = FocusedWindow(program);
  return focus == window || IsChild(window, focus);
}

// Waits for the details dialog of that caption and for the keyboard focus in it, so that the
// keys typed next reach it.
DetailsDialogView WaitForDetails(const ProgramProcess& program, const std::wstring& caption) {
  DetailsDialogView view{program.WaitForWindow(L"VantrellWindow", caption)};
  if (!view.window) throw std::runtime_error("the details dialog did not open");
  Require(WaitFor([&] { return FocusIsIn(program, view.window); }, "the keyboard focus in the details"));
  return view;
}

DetailsDialogView OpenDetailsByAltEnter(MainWindowView& main, int row, const std::wstring& caption) {
  FocusListAt(main, row);
  PressKeys({VK_MENU, VK_RETURN});
  return WaitForDetails(main.Program(), caption);
}

void TypeIntoField(const ProgramProcess& program, HWND field, const std::wstring& text) {
  ClickAt(CentreOf(ScreenRectOf(field)));
  Require(WaitFor([&] { return FocusedWindow(program) == field; }, "the focus in the field"));
  TypeText(text);
  Require(WaitFor([&] { return TextOf(field) == text; }, "the typed text in the field"));
}

bool Contains(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

}  // namespace

void AltEnterListsEveryValueAndSubkeyAsSeeded(Session& session) {
  SeedString(L"another.exe", L"", L"C:\\another.exe");
  SeedTree(ToolEntry());
  MainWindowView& main = session.Start();
  ASSERT_EQ(main.Rows(), (Rows{L"another.exe", L"tool.exe"}));

  const DetailsDialogView details = OpenDetailsByAltEnter(main, 1, kToolCaption);
  const std::wstring values = details.ValuesText();
  for (const wchar_t* line : {L"(Default) (REG_SZ): C:\\Tools\\tool.exe", L"Path (REG_EXPAND_SZ): %ProgramFiles%\\Tools",
                              L"Runs (REG_DWORD): 7 (0x00000007)", L"Blob (REG_BINARY): 00 FF 10 AB",
                              L"Verbs (REG_MULTI_SZ): \"open\" \"ed\"", L"\r\n    Shell\r\n        open\r\n"}) {
    EXPECT_TRUE(Contains(values, line)) << testing::PrintToString(line) << " in " << testing::PrintToString(values);
  }
  EXPECT_FALSE(details.Checked(kUseUrlBox));

  // Each editor says what it writes in its hint.
  const auto shownTip = [&] {
    for (HWND window : main.Program().OtherWindows()) {
      if (ClassOf(window) == TOOLTIPS_CLASSW) return CurrentTipText(main.Program().Handle(), window);
    }
    return std::wstring();
  };
  const struct {
    HWND control;
    const wchar_t* hint;
  } kHints[] = {
      {details.Button(kUseUrlBox), L"On writes UseUrl as REG_DWORD 1; off removes it"},
      {details.Field(kDropTargetField), L"Such as {00000000-0000-0000-0000-000000000000}; empty removes the value"},
      {details.Button(L"OK"), L"Write what was changed (Enter)"},
  };
  for (const auto& hint : kHints) {
    const RECT bounds = ScreenRectOf(hint.control);
    MovePointerTo({bounds.left + 6, (bounds.top + bounds.bottom) / 2});
    EXPECT_TRUE(WaitFor([&] { return shownTip() == hint.hint; }, "the hint")) << testing::PrintToString(shownTip());
  }
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(main.Program().WaitUntilClosed(details.window));
}

void DoubleClickOpensTheDetailsAndEscWritesNothing(Session& session) {
  SeedTree(ToolEntry());
  const auto before = ReadEntryTree(L"tool.exe");
  MainWindowView& main = session.Start();
  const std::wstring status = main.Status();

  const RECT row = RowScreenRect(main.Program().Handle(), main.List(), 0);
  DoubleClickAt({row.left + 8, (row.top + row.bottom) / 2});
  const DetailsDialogView details = WaitForDetails(main.Program(), kToolCaption);
  // The double-click still fills the fields, as a click does.
  EXPECT_EQ(main.FieldText(Field::Executable), L"C:\\Tools\\tool.exe");

  // Everything edited, then Esc: nothing reaches the registry. Tab goes from the values to the
  // first check box, Space turns it on, Shift+Tab goes back.
  HWND values = ChildrenOf(details.window, L"Edit").at(0);
  Require(WaitFor([&] { return FocusedWindow(main.Program()) == values; }, "the focus in the values first"));
  PressKey(VK_TAB);
  Require(WaitFor([&] { return FocusedWindow(main.Program()) == details.Button(kUseUrlBox); }, "Tab to Use URL"));
  PressKey(VK_SPACE);
  Require(WaitFor([&] { return details.Checked(kUseUrlBox); }, "the Use URL box on by Space"));
  PressKeys({VK_SHIFT, VK_TAB});
  Require(WaitFor([&] { return FocusedWindow(main.Program()) == values; }, "Shift+Tab back to the values"));
  TypeIntoField(main.Program(), details.Field(kProtocolsField), L"http");
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(main.Program().WaitUntilClosed(details.window));
  EXPECT_EQ(ReadEntryTree(L"tool.exe"), before);
  EXPECT_EQ(main.Status(), status);
}

void UseUrlAndProtocolsAreWrittenWithTheirTypes(Session& session) {
  SeedTree(ToolEntry());
  MainWindowView& main = session.Start();

  const DetailsDialogView details = OpenDetailsByAltEnter(main, 0, kToolCaption);
  // By the mouse: the check box, the field, OK.
  ClickAt(CentreOf(ScreenRectOf(details.Button(kUseUrlBox))));
  Require(WaitFor([&] { return details.Checked(kUseUrlBox); }, "the Use URL box on"));
  TypeIntoField(main.Program(), details.Field(kProtocolsField), L"http,https");
  ClickAt(CentreOf(ScreenRectOf(details.Button(L"OK"))));
  ASSERT_TRUE(main.Program().WaitUntilClosed(details.window));
  ASSERT_TRUE(main.WaitForStatus(kToolChanged));

  EXPECT_EQ(ValueType(L"tool.exe", L"UseUrl"), std::optional<DWORD>(REG_DWORD));
  const auto after = ReadEntryTree(L"tool.exe");
  ASSERT_TRUE(after);
  const auto useUrl = std::find_if(after->values.begin(), after->values.end(),
                                   [](const RegistryValue& value) { return value.name == L"UseUrl"; });
  ASSERT_NE(useUrl, after->values.end());
  EXPECT_EQ(useUrl->data, (std::vector<BYTE>{1, 0, 0, 0}));
  EXPECT_EQ(ValueType(L"tool.exe", L"SupportedProtocols"), std::optional<DWORD>(REG_SZ));
  EXPECT_EQ(ReadString(L"tool.exe", L"SupportedProtocols"), std::optional<std::wstring>(L"http,https"));
  // Nothing else of the entry changed: every value seeded is there as it was.
  RegistryTree expected = ToolEntry();
  for (const RegistryValue& value : expected.values) {
    EXPECT_NE(std::find(after->values.begin(), after->values.end(), value), after->values.end()) << value.name;
  }
  EXPECT_EQ(after->values.size(), expected.values.size() + 2);
  EXPECT_EQ(after->subKeys, expected.subKeys);
}

void ABadDropTargetIsRefusedAndNothingWritten(Session& session) {
  SeedTree(ToolEntry());
  const auto before = ReadEntryTree(L"tool.exe");
  MainWindowView& main = session.Start();

  const DetailsDialogView details = OpenDetailsByAltEnter(main, 0, kToolCaption);
  PressKeys({VK_MENU, 'U'});
  Require(WaitFor([&] { return details.Checked(kUseUrlBox); }, "the Use URL box on by Alt+U"));
  PressKeys({VK_MENU, 'T'});
  Require(WaitFor([&] { return FocusedWindow(main.Program()) == details.Field(kDropTargetField); },
                  "the focus in the drop target by Alt+T"));
  TypeText(L"{not-a-class-id}");
  PressKey(VK_RETURN);
  HWND refusal = WaitForMessageDialog(main.Program(), L"Error");
  ASSERT_TRUE(refusal);
  EXPECT_TRUE(Contains(CopiedMessage(refusal), L"class identifier in braces"));
  EXPECT_EQ(ReadEntryTree(L"tool.exe"), before);
  PressKey(VK_RETURN);
  ASSERT_TRUE(main.Program().WaitUntilClosed(refusal));
  // Still open with what was typed, for the user to correct or cancel.
  EXPECT_TRUE(IsWindowVisible(details.window));
  EXPECT_EQ(TextOf(details.Field(kDropTargetField)), L"{not-a-class-id}");
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(main.Program().WaitUntilClosed(details.window));
  EXPECT_EQ(ReadEntryTree(L"tool.exe"), before);
}

void CtrlZUndoesTheWholeDetailsEditInOneStep(Session& session) {
  SeedTree(ToolEntry());
  SeedNumber(L"tool.exe", L"DontUseDesktopChangeRouter", 1);
  const auto before = ReadEntryTree(L"tool.exe");
  MainWindowView& main = session.Start();

  // By the keyboard alone: Alt+U, Alt+D, Alt+P and typing, Alt+T and typing, Enter.
  const DetailsDialogView details = OpenDetailsByAltEnter(main, 0, kToolCaption);
  EXPECT_TRUE(details.Checked(L"&Don't use"));
  PressKeys({VK_MENU, 'U'});
  Require(WaitFor([&] { return details.Checked(kUseUrlBox); }, "the Use URL box on by Alt+U"));
  PressKeys({VK_MENU, 'D'});
  Require(WaitFor([&] { return !details.Checked(L"&Don't use"); }, "the router box off by Alt+D"));
  PressKeys({VK_MENU, 'P'});
  Require(WaitFor([&] { return FocusedWindow(main.Program()) == details.Field(kProtocolsField); },
                  "the focus in the protocols by Alt+P"));
  TypeText(L"ftp");
  PressKeys({VK_MENU, 'T'});
  Require(WaitFor([&] { return FocusedWindow(main.Program()) == details.Field(kDropTargetField); },
                  "the focus in the drop target by Alt+T"));
  TypeText(L"{0002DF01-0000-0000-C000-000000000046}");
  PressKey(VK_RETURN);
  ASSERT_TRUE(main.Program().WaitUntilClosed(details.window));
  ASSERT_TRUE(main.WaitForStatus(kToolChanged));
  EXPECT_FALSE(ValueType(L"tool.exe", L"DontUseDesktopChangeRouter"));  // off removes it
  EXPECT_EQ(ValueType(L"tool.exe", L"DropTarget"), std::optional<DWORD>(REG_SZ));
  EXPECT_NE(ReadEntryTree(L"tool.exe"), before);

  FocusListAt(main, 0);
  PressKeys({VK_CONTROL, 'Z'});
  ASSERT_TRUE(main.WaitForStatus(L"Undone: the overwrite of tool.exe"));
  EXPECT_EQ(ReadEntryTree(L"tool.exe"), before);
  // One step: there is nothing older to undo.
  PressKeys({VK_CONTROL, 'Z'});
  EXPECT_TRUE(main.WaitForStatus(L"No change to undo"));
  EXPECT_EQ(ReadEntryTree(L"tool.exe"), before);
}

}  // namespace vantrell::e2e
