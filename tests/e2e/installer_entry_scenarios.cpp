// Scenarios of entries as installers write them (REG_EXPAND_SZ paths, capitals, spaces): a
// command changes only what the user asked, and an entry keeps its name and its types.
#include <windows.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <string>

#include "e2e/app_paths_registry.h"
#include "e2e/dialogs.h"
#include "e2e/scenarios.h"
#include "e2e/status_texts.h"
#include "e2e/user_actions.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"

namespace vantrell::e2e {

namespace {

// Selects the row and presses Ctrl+S: an overwrite of the entry with what the fields loaded.
void SaveSelectedRow(const MainWindowView& main, int row) {
  SelectRow(main, row);
  ASSERT_TRUE(SaveByCtrlS(main));
}

}  // namespace

void OverwriteKeepsExpandableValuesExpandable(Session& session) {
  SeedString(L"app.exe", L"", L"%ProgramFiles%\\App\\app.exe", REG_EXPAND_SZ);
  SeedString(L"app.exe", L"Path", L"%ProgramFiles%\\App", REG_EXPAND_SZ);
  SeedNumber(L"app.exe", L"UseUrl", 1);
  const auto before = ReadEntryTree(L"app.exe");
  MainWindowView& main = session.Start();
  SaveSelectedRow(main, 0);
  EXPECT_EQ(ValueType(L"app.exe", L""), REG_EXPAND_SZ);
  EXPECT_EQ(ValueType(L"app.exe", L"Path"), REG_EXPAND_SZ);
  EXPECT_EQ(ReadEntryTree(L"app.exe"), before);
  EXPECT_EQ(main.Rows(), Rows{L"app.exe"});
}

void EditingASelectedEntryKeepsItsName(Session& session) {
  SeedString(L"WORDPAD.EXE", L"", L"%ProgramFiles%\\Windows NT\\Accessories\\WORDPAD.EXE", REG_EXPAND_SZ);
  SeedString(L"Adobe Reader.exe", L"", L"C:\\Program Files\\Adobe\\Reader\\AcroRd32.exe");
  MainWindowView& main = session.Start();
  const Rows names{L"Adobe Reader.exe", L"WORDPAD.EXE"};
  ASSERT_EQ(main.Rows(), names);
  SaveSelectedRow(main, 0);
  SaveSelectedRow(main, 1);
  EXPECT_EQ(EntryNames(), names);
  EXPECT_EQ(main.Rows(), names);
  EXPECT_EQ(ReadString(L"Adobe Reader.exe", L""), L"C:\\Program Files\\Adobe\\Reader\\AcroRd32.exe");
  EXPECT_EQ(ValueType(L"WORDPAD.EXE", L""), REG_EXPAND_SZ);

  // A typed name in other letters, or without ".exe", still finds the entry.
  TypeCommandName(main, L"wordpad");
  ChooseExecutableByKeys(main, TargetExePath());
  ASSERT_TRUE(SaveByCtrlS(main));
  EXPECT_EQ(EntryNames(), names);
  EXPECT_EQ(ReadString(L"WORDPAD.EXE", L""), TargetExePath());
  EXPECT_EQ(ValueType(L"WORDPAD.EXE", L""), REG_EXPAND_SZ);
}

void ANameOfSpacesOnlyIsRefused(Session& session) {
  MainWindowView& main = session.Start();
  for (const wchar_t* typed : {L"   ", L".EXE"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(typed)));
    TypeCommandName(main, typed);
    ChooseExecutableByKeys(main, TargetExePath());
    main.ClickPicture(Picture::Create);
    HWND message = WaitForMessageDialog(main.Program(), L"Information");
    ASSERT_TRUE(message);
    EXPECT_EQ(CopiedMessage(message), L"Must Enter Application Name !");
    PressKey(VK_RETURN);
    ASSERT_TRUE(main.Program().WaitUntilClosed(message));
    EXPECT_TRUE(EntryNames().empty());
    EXPECT_TRUE(main.Rows().empty());
  }
}

void CommandsOnARowRemovedBehindTheProgramReload(Session& session) {
  SeedString(L"gone.exe", L"", TargetExePath());
  SeedString(L"kept.exe", L"", TargetExePath());
  MainWindowView& main = session.Start();
  ASSERT_EQ(main.Rows(), (Rows{L"gone.exe", L"kept.exe"}));

  // Delete: the entry went after the row was selected.
  SelectRow(main, 0);
  ClearAppPaths();
  SeedString(L"kept.exe", L"", TargetExePath());
  HWND question = AskToDelete(main);
  ASSERT_TRUE(question);
  PressKey(VK_RETURN);
  HWND error = WaitForMessageDialog(main.Program(), L"Error");
  ASSERT_TRUE(error);
  EXPECT_EQ(CopiedMessage(error), L"Could not Find gone.exe Registry Key");
  PressKey(VK_RETURN);
  ASSERT_TRUE(main.Program().WaitUntilClosed(error));
  EXPECT_TRUE(main.WaitForStatus(kReloaded)) << testing::PrintToString(main.Status());
  EXPECT_EQ(main.Rows(), Rows{L"kept.exe"});

  // Ctrl+S: the entry went before the row was selected, so its executable loads empty.
  SeedString(L"gone.exe", L"", TargetExePath());
  PressKey(VK_F5);
  ASSERT_TRUE(WaitFor([&] { return main.Rows().size() == 2; }));
  ClearAppPaths();
  SelectRow(main, 0);
  EXPECT_EQ(main.FieldText(Field::Executable), L"");
  PressKeys({VK_CONTROL, 'S'});
  HWND message = WaitForMessageDialog(main.Program(), L"Information");
  ASSERT_TRUE(message);
  EXPECT_EQ(CopiedMessage(message), L"Must Select Executable File !");
  PressKey(VK_RETURN);
  ASSERT_TRUE(main.Program().WaitUntilClosed(message));
  EXPECT_TRUE(WaitFor([&] { return main.Rows().empty(); })) << main.Rows().size();
  EXPECT_TRUE(EntryNames().empty());
}

void HugeValuesLeaveTheListUsable(Session& session) {
  // 100 MB of text where a path belongs: no path is longer than 32,767 characters.
  SeedString(L"huge.exe", L"", std::wstring(50 * 1024 * 1024, L'x'));
  SeedString(L"huge.exe", L"Path", L"C:\\Huge");
  SeedString(L"ok.exe", L"", TargetExePath());
  MainWindowView& main = session.Start();
  ASSERT_TRUE(main.WaitForStatus(L"Ready 2 Application Paths Found; 1 entry holds text too long for a path"))
      << testing::PrintToString(main.Status());
  ASSERT_EQ(main.Rows(), (Rows{L"huge.exe", L"ok.exe"}));
  EXPECT_EQ(main.Cell(0, 1), L"(text too long)");
  EXPECT_EQ(main.Cell(0, 2), L"C:\\Huge");
  SelectRow(main, 0);
  EXPECT_EQ(main.FieldText(Field::Executable), L"");
  EXPECT_EQ(main.FieldText(Field::Folder), L"C:\\Huge");
  SelectRow(main, 1);
  EXPECT_TRUE(main.WaitForFieldText(Field::Executable, TargetExePath()));
  // The value was never read whole: the program stays far below its size.
  PROCESS_MEMORY_COUNTERS memory{};
  ASSERT_TRUE(K32GetProcessMemoryInfo(main.Program().Handle(), &memory, sizeof memory));
  EXPECT_LT(memory.PeakWorkingSetSize, 96u * 1024 * 1024);
}

}  // namespace vantrell::e2e
