// Scenarios of the entries: what a user creates, overwrites and deletes, and what keeps a slip
// of the hand from costing an entry.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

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

constexpr wchar_t kDependencyFolder[] = L"vantrell-e2e";

// A folder of the user's documents that the folder picker can reach from the desktop.
std::wstring MadeDependencyFolder() {
  wchar_t documents[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents);
  const std::wstring folder = std::wstring(documents) + L"\\" + kDependencyFolder;
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

int RowOf(const MainWindowView& main, const std::wstring& caption) {
  const Rows rows = main.Rows();
  for (size_t row = 0; row < rows.size(); ++row) {
    if (rows[row] == caption) return static_cast<int>(row);
  }
  throw std::runtime_error("no such row");
}

void ExpectFieldsEmpty(const MainWindowView& main) {
  EXPECT_EQ(main.FieldText(Field::Name), L"");
  EXPECT_EQ(main.FieldText(Field::Executable), L"");
  EXPECT_EQ(main.FieldText(Field::Folder), L"");
}

enum class CancelWay { Esc, CloseBox, TabEnter, TabSpace };

// The delete question answered with Cancel in one of the ways a user has: nothing is deleted.
void CancelDelete(Session& session, CancelWay way) {
  SeedString(L"notepad.exe", L"", L"C:\\Windows\\notepad.exe");
  MainWindowView& main = session.Start();
  const std::wstring status = main.Status();
  SelectRow(main, 0);
  HWND question = AskToDelete(main);
  ASSERT_TRUE(question);
  switch (way) {
    case CancelWay::Esc:
      PressKey(VK_ESCAPE);
      break;
    case CancelWay::CloseBox:
      ClickAt(FramePoint(question, HTCLOSE));
      break;
    case CancelWay::TabEnter:
    case CancelWay::TabSpace:
      PressKey(VK_TAB);
      ASSERT_TRUE(WaitFor([&] { return FocusedWindow(session.Program()) == DialogButton(question, L"Cancel"); },
                          "the keyboard focus on Cancel"));
      PressKey(way == CancelWay::TabEnter ? VK_RETURN : VK_SPACE);
      break;
  }
  ASSERT_TRUE(session.Program().WaitUntilClosed(question));
  EXPECT_EQ(main.Rows(), Rows{L"notepad.exe"});
  EXPECT_EQ(main.Status(), status);
  EXPECT_TRUE(EntryExists(L"notepad.exe"));
}

}  // namespace

void CreateThroughFileDialogAndFolderPicker(Session& session) {
  const std::wstring folder = MadeDependencyFolder();
  ASSERT_NE(RunThroughShell(L"e2etool.exe"), kTargetExitCode) << "the shell must not find the tool before";
  MainWindowView& main = session.Start();
  TypeCommandName(main, L"e2etool");
  ChooseExecutableByKeys(main, TargetExePath());
  ChooseFolderByKeys(main, {L"Documents", kDependencyFolder});
  ASSERT_TRUE(main.WaitForFieldText(Field::Folder, folder));
  main.ClickPicture(Picture::Create);
  ASSERT_TRUE(main.WaitForStatus(kAdded));
  EXPECT_EQ(main.Rows(), Rows{L"e2etool.exe"});
  EXPECT_EQ(main.SelectedRow(), -1);
  ExpectFieldsEmpty(main);
  EXPECT_EQ(ReadString(L"e2etool.exe", L""), TargetExePath());
  EXPECT_EQ(ReadString(L"e2etool.exe", L"Path"), folder);
  EXPECT_EQ(RunThroughShell(L"e2etool.exe"), kTargetExitCode);
}

void OverwriteReplacesTheExecutableOnly(Session& session) {
  SeedString(L"tool.exe", L"", L"C:\\old\\tool.exe");
  SeedString(L"tool.exe", L"Path", L"C:\\keep");
  SeedString(L"tool.exe", L"Extra", L"untouched");
  MainWindowView& main = session.Start();
  SelectRow(main, 0);
  EXPECT_EQ(main.FieldText(Field::Folder), L"C:\\keep");
  main.ClickBrowseButton(Field::Executable);
  ChooseFileInOpenDialog(session.Program(), TargetExePath());
  ASSERT_TRUE(main.WaitForFieldText(Field::Executable, TargetExePath()));
  main.ClickPicture(Picture::Create);
  ASSERT_TRUE(main.WaitForStatus(kAdded));
  EXPECT_EQ(main.Rows(), Rows{L"tool.exe"});
  EXPECT_EQ(main.Cell(0, 1), TargetExePath());
  EXPECT_EQ(ReadString(L"tool.exe", L""), TargetExePath());
  EXPECT_EQ(ReadString(L"tool.exe", L"Path"), L"C:\\keep");
  EXPECT_EQ(ReadString(L"tool.exe", L"Extra"), L"untouched");
}

void DeleteRemovesNestedSubkeys(Session& session) {
  SeedString(L"keep.exe", L"", L"C:\\keep.exe");
  SeedString(L"nested.exe", L"", L"C:\\nested.exe");
  SeedString(L"nested.exe\\child\\grandchild", L"deep", L"value");
  SeedKey(L"nested.exe\\sibling");
  MainWindowView& main = session.Start();
  SelectRow(main, RowOf(main, L"nested.exe"));
  HWND question = AskToDelete(main);
  ASSERT_TRUE(question);
  EXPECT_EQ(CopiedMessage(question), L"Delete Application Path nested.exe ?");
  PressKey(VK_RETURN);  // OK is the default
  ASSERT_TRUE(main.WaitForStatus(kDeleted));
  EXPECT_EQ(main.Rows(), Rows{L"keep.exe"});
  EXPECT_EQ(main.SelectedRow(), -1);
  ExpectFieldsEmpty(main);
  EXPECT_EQ(EntryNames(), Rows{L"keep.exe"});
}

void CancelDeleteByEsc(Session& session) { CancelDelete(session, CancelWay::Esc); }
void CancelDeleteByCloseBox(Session& session) { CancelDelete(session, CancelWay::CloseBox); }
void CancelDeleteByTabEnter(Session& session) { CancelDelete(session, CancelWay::TabEnter); }
void CancelDeleteByTabSpace(Session& session) { CancelDelete(session, CancelWay::TabSpace); }

void TypedLettersSelectTheMatchingRow(Session& session) {
  for (const wchar_t* name : {L"alpha.exe", L"beta.exe", L"bravo.exe", L"charlie.exe"}) {
    SeedString(name, L"", std::wstring(L"C:\\") + name);
  }
  MainWindowView& main = session.Start();
  SelectRow(main, 0);
  PressKey('C');
  EXPECT_TRUE(main.WaitForFieldText(Field::Name, L"charlie.exe"));
  EXPECT_EQ(main.SelectedRow(), 3);
  // A quick run of letters reaches past the first row that starts with the first letter.
  PauseBetweenWords();
  TypeText(L"br");
  EXPECT_TRUE(main.WaitForFieldText(Field::Name, L"bravo.exe"));
  EXPECT_EQ(main.FieldText(Field::Executable), L"C:\\bravo.exe");
  EXPECT_EQ(main.SelectedRow(), 2);
  HWND question = AskToDelete(main);
  ASSERT_TRUE(question);
  EXPECT_EQ(CopiedMessage(question), L"Delete Application Path bravo.exe ?");
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(session.Program().WaitUntilClosed(question));
}

void HoldingDownFillsFromTheRowBeforeEachRepeat(Session& session) {
  for (const wchar_t* name : {L"a1.exe", L"a2.exe", L"a3.exe", L"a4.exe"}) SeedString(name, L"", L"C:\\a.exe");
  MainWindowView& main = session.Start();
  SelectRow(main, 0);
  // Each key-down fills the fields before the list moves, so they trail the selection by one row.
  HoldKey(VK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return main.SelectedRow() == 1; }, "the second row selected"));
  EXPECT_EQ(main.FieldText(Field::Name), L"a1.exe");
  HoldKey(VK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return main.SelectedRow() == 2; }, "the third row selected"));
  EXPECT_EQ(main.FieldText(Field::Name), L"a2.exe");
  ReleaseKey(VK_DOWN);
  EXPECT_TRUE(main.WaitForFieldText(Field::Name, L"a3.exe"));
  EXPECT_EQ(main.SelectedRow(), 2);
}

void ValuesThatAreNotTextHideNoEntry(Session& session) {
  SeedString(L"a.exe", L"", L"C:\\a.exe");
  SeedNumber(L"b.exe", L"", 7);
  SeedString(L"b.exe", L"Path", L"C:\\b");
  SeedString(L"c.exe", L"", L"C:\\c.exe");
  SeedString(L"d.exe", L"", L"C:\\d.exe");
  SeedNumber(L"d.exe", L"Path", 9);
  MainWindowView& main = session.Start();
  // The three text values name files that are missing; the check's count follows the load.
  EXPECT_TRUE(main.WaitForStatus(
      L"Ready 4 Application Paths Found; 2 entries hold values that are not text; 3 entries point to missing files"));
  EXPECT_EQ(ErrorBoxText(session.Program()), L"");
  EXPECT_EQ(main.Rows(), (Rows{L"a.exe", L"b.exe", L"c.exe", L"d.exe"}));
  EXPECT_EQ(main.Cell(1, 1), L"(REG_DWORD value)");
  EXPECT_EQ(main.Cell(1, 2), L"C:\\b");
  EXPECT_EQ(main.Cell(3, 2), L"(REG_DWORD value)");

  SelectRow(main, 1);
  EXPECT_EQ(main.FieldText(Field::Executable), L"");
  EXPECT_EQ(main.FieldText(Field::Folder), L"C:\\b");
  // The arrow keys read each entry again on key-down and key-up: no error box on the way.
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  EXPECT_TRUE(main.WaitForFieldText(Field::Name, L"d.exe"));
  EXPECT_EQ(main.FieldText(Field::Executable), L"C:\\d.exe");
  EXPECT_EQ(main.FieldText(Field::Folder), L"");
  PressKey(VK_UP);
  EXPECT_TRUE(main.WaitForFieldText(Field::Name, L"c.exe"));
  EXPECT_EQ(ErrorBoxText(session.Program()), L"");

  // Overwriting mends the entry.
  PressKey(VK_UP);
  ASSERT_TRUE(main.WaitForFieldText(Field::Name, L"b.exe"));
  ChooseExecutableByKeys(main, TargetExePath());
  main.ClickPicture(Picture::Create);
  ASSERT_TRUE(main.WaitForStatus(kAdded));
  EXPECT_EQ(ReadString(L"b.exe", L""), TargetExePath());
  EXPECT_EQ(main.Cell(1, 1), TargetExePath());
}

void LongNamesShowTheirValues(Session& session) {
  // Past 208 characters the entry's full registry path passes 260 characters; 255 is the most a
  // key name holds, so the last one, without ".exe", cannot be created again under its name.
  const Rows names = {std::wstring(205, L'm') + L".exe", std::wstring(251, L'n') + L".exe", std::wstring(253, L'o')};
  for (const std::wstring& name : names) {
    SeedString(name, L"", L"C:\\long\\tool.exe");
    SeedString(name, L"Path", L"C:\\long");
  }
  MainWindowView& main = session.Start();
  ASSERT_EQ(main.Rows(), names);
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(names[static_cast<size_t>(row)].size());
    EXPECT_EQ(main.Cell(row, 1), L"C:\\long\\tool.exe");
    EXPECT_EQ(main.Cell(row, 2), L"C:\\long");
    SelectRow(main, row);
    EXPECT_EQ(main.FieldText(Field::Executable), L"C:\\long\\tool.exe");
    EXPECT_EQ(main.FieldText(Field::Folder), L"C:\\long");
  }
  // The longest, selected last, names its entry as it stands: Create overwrites it in place
  // instead of refusing the 257 characters its name would have with ".exe".
  main.ClickPicture(Picture::Create);
  ASSERT_TRUE(main.WaitForStatus(kAdded)) << testing::PrintToString(main.Status());
  EXPECT_EQ(EntryNames(), names);
  EXPECT_EQ(ReadString(names[2], L""), L"C:\\long\\tool.exe");
  EXPECT_EQ(ReadString(names[2], L"Path"), L"C:\\long");
}

void RefusedCreateLeavesTheNormalisedName(Session& session) {
  // 255 characters, the most a key name holds; without its spaces and with ".exe" it would be 257.
  const std::wstring name = L"long tool " + std::wstring(245, L'x');
  SeedString(name, L"", TargetExePath());
  MainWindowView& main = session.Start();
  SelectRow(main, 0);
  // Gone behind the program's back, the name is a new one, normalised and then too long.
  ClearAppPaths();
  main.ClickPicture(Picture::Create);
  HWND message = WaitForMessageDialog(session.Program(), L"");
  ASSERT_TRUE(message);
  EXPECT_EQ(CopiedMessage(message),
            L"Application Name is too long: the registry allows at most 255 characters, .exe included !");
  const std::wstring normalised = L"longtool" + std::wstring(245, L'x');
  EXPECT_EQ(main.FieldText(Field::Name), normalised);
  // Answered with Enter while the list holds the focus: the key's release reaches the list,
  // which must not take it for a key of its own and refill the fields from its row.
  PressKey(VK_RETURN);
  ASSERT_TRUE(session.Program().WaitUntilClosed(message));
  EXPECT_EQ(main.FieldText(Field::Name), normalised);
  EXPECT_TRUE(EntryNames().empty());
}

void NamesRefusedOnlyForCharactersFileNamesCannotHold(Session& session) {
  struct NameCase {
    const wchar_t* typed;
    const wchar_t* entry;  // null: refused
  };
  const NameCase cases[] = {
      {L"my..tool", L"my..tool.exe"}, {L"x.", L"x..exe"},   {L"a:b", nullptr},
      {L"pipe|name", nullptr},        {L"what?", nullptr},  {L"back\\slash", nullptr},
  };
  SeedString(L"template.exe", L"", TargetExePath());
  MainWindowView& main = session.Start();
  for (const NameCase& name : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(name.typed)));
    const Rows before = EntryNames();
    SelectRow(main, RowOf(main, L"template.exe"));
    TypeCommandName(main, name.typed);
    main.ClickPicture(Picture::Create);
    if (name.entry) {
      // The status reads the same after every create: this one shows as its entry in the
      // registry and in the list, with the fields cleared once the list was reloaded.
      EXPECT_TRUE(WaitFor(
          [&] {
            const Rows rows = main.Rows();
            return ReadString(name.entry, L"") == TargetExePath() &&
                   std::find(rows.begin(), rows.end(), name.entry) != rows.end() && main.FieldText(Field::Name).empty();
          },
          "the entry created, listed and the fields cleared"));
      EXPECT_EQ(main.Status(), kAdded);
      continue;
    }
    HWND message = WaitForMessageDialog(session.Program(), L"");
    ASSERT_TRUE(message);
    const std::wstring text = CopiedMessage(message);
    for (const wchar_t* character : {L"\\", L"/", L":", L"*", L"?", L"\"", L"<", L">", L"|"}) {
      EXPECT_NE(text.find(character), std::wstring::npos) << testing::PrintToString(text);
    }
    PressKey(VK_RETURN);
    ASSERT_TRUE(session.Program().WaitUntilClosed(message));
    EXPECT_EQ(EntryNames(), before);
  }
}

void NamesAndPathsInAnyScriptSurvive(Session& session) {
  const std::wstring cyrillic = L"\u0431\u043b\u043e\u043a\u043d\u043e\u0442.exe";               // блокнот.exe
  const std::wstring cyrillicPath = L"C:\\\u041f\u0440\u043e\u0433\u0440\u0430\u043c\u043c\u044b";  // C:\Программы
  const std::wstring chinese = L"\u8bb0\u4e8b\u672c";                                                // 记事本
  SeedString(cyrillic, L"", cyrillicPath + L"\\" + cyrillic);
  SeedString(cyrillic, L"Path", cyrillicPath);
  MainWindowView& main = session.Start();
  ASSERT_EQ(main.Rows(), Rows{cyrillic});
  EXPECT_EQ(main.Cell(0, 1), cyrillicPath + L"\\" + cyrillic);
  SelectRow(main, 0);
  EXPECT_EQ(main.FieldText(Field::Executable), cyrillicPath + L"\\" + cyrillic);
  EXPECT_EQ(main.FieldText(Field::Folder), cyrillicPath);

  TypeCommandName(main, chinese);
  ChooseExecutableByKeys(main, TargetExePath());
  main.ClickPicture(Picture::Create);
  ASSERT_TRUE(main.WaitForStatus(kAdded));
  EXPECT_EQ(EntryNames(), (Rows{cyrillic, chinese + L".exe"}));
  EXPECT_EQ(ReadString(chinese + L".exe", L""), TargetExePath());
  EXPECT_EQ(ReadString(chinese + L".exe", L"Path"), cyrillicPath);
  EXPECT_EQ(RunThroughShell(chinese + L".exe"), kTargetExitCode);
}

}  // namespace vantrell::e2e
