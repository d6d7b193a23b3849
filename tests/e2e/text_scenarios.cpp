// Scenarios of text beyond any one ANSI code page: names and paths in Cyrillic, Greek, CJK and
// emoji are listed, shown, written back by Create and chosen in the platform's dialogs whole.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "e2e/app_paths_registry.h"
#include "e2e/scenarios.h"
#include "e2e/user_actions.h"
#include "e2e/user_input.h"

namespace vantrell::e2e {

namespace {

using Rows = std::vector<std::wstring>;

struct ScriptEntry {
  std::wstring name;
  std::wstring executable;
  std::wstring folder;
};

// Text that passes 260 bytes in UTF-8 while it holds far fewer characters.
const std::wstring kLongCyrillic(120, L'\u0416');  // ЖЖЖ...

const ScriptEntry kScriptEntries[] = {
    // редактор.exe in C:\Программы\ЖЖЖ...
    {L"\u0440\u0435\u0434\u0430\u043a\u0442\u043e\u0440.exe",
     L"C:\\\u041f\u0440\u043e\u0433\u0440\u0430\u043c\u043c\u044b\\" + kLongCyrillic +
         L"\\\u0440\u0435\u0434\u0430\u043a\u0442\u043e\u0440.exe",
     L"C:\\\u041f\u0440\u043e\u0433\u0440\u0430\u043c\u043c\u044b\\" + kLongCyrillic},
    // αλφα.exe in D:\Εργαλεία
    {L"\u03b1\u03bb\u03c6\u03b1.exe", L"D:\\\u0395\u03c1\u03b3\u03b1\u03bb\u03b5\u03af\u03b1\\\u03b1\u03bb\u03c6\u03b1.exe",
     L"D:\\\u0395\u03c1\u03b3\u03b1\u03bb\u03b5\u03af\u03b1"},
    // 计算器.exe in C:\工具
    {L"\u8ba1\u7b97\u5668.exe", L"C:\\\u5de5\u5177\\\u8ba1\u7b97\u5668.exe", L"C:\\\u5de5\u5177"},
    // 长.exe in C:\长长长..., 200 characters of three bytes each
    {L"\u957f.exe", L"C:\\" + std::wstring(200, L'\u957f') + L"\\\u957f.exe", L"C:\\" + std::wstring(200, L'\u957f')},
    // party🎉.exe in C:\🎉
    {L"party\U0001F389.exe", L"C:\\\U0001F389\\party\U0001F389.exe", L"C:\\\U0001F389"},
};

Rows Sorted(Rows rows) {
  std::sort(rows.begin(), rows.end());
  return rows;
}

int RowOf(const MainWindowView& main, const std::wstring& caption) {
  const Rows rows = main.Rows();
  const auto found = std::find(rows.begin(), rows.end(), caption);
  if (found == rows.end()) throw std::runtime_error("no such row");
  return static_cast<int>(found - rows.begin());
}

std::wstring DocumentsFolder() {
  wchar_t documents[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents);
  return documents;
}

}  // namespace

void EntriesInAnyScriptAreWrittenBackUnchanged(Session& session) {
  Rows names;
  for (const ScriptEntry& entry : kScriptEntries) {
    SeedString(entry.name, L"", entry.executable);
    SeedString(entry.name, L"Path", entry.folder);
    names.push_back(entry.name);
  }
  MainWindowView& main = session.Start();
  ASSERT_EQ(Sorted(main.Rows()), Sorted(names));
  for (const ScriptEntry& entry : kScriptEntries) {
    SCOPED_TRACE(testing::PrintToString(entry.name));
    const int row = RowOf(main, entry.name);
    EXPECT_EQ(main.Cell(row, 1), entry.executable);
    EXPECT_EQ(main.Cell(row, 2), entry.folder);
    SelectRow(main, row);
    EXPECT_EQ(main.FieldText(Field::Executable), entry.executable);
    EXPECT_EQ(main.FieldText(Field::Folder), entry.folder);
    main.ClickPicture(Picture::Create);
    // Create clears the fields once it has written and reloaded.
    ASSERT_TRUE(main.WaitForFieldText(Field::Name, L""));
    EXPECT_EQ(ReadString(entry.name, L""), entry.executable);
    EXPECT_EQ(ReadString(entry.name, L"Path"), entry.folder);
  }
  EXPECT_EQ(Sorted(EntryNames()), Sorted(names));
}

void TypedLettersInAnyScriptSelectTheirRow(Session& session) {
  for (const ScriptEntry& entry : kScriptEntries) SeedString(entry.name, L"", entry.executable);
  SeedString(L"notepad.exe", L"", L"C:\\Windows\\notepad.exe");
  MainWindowView& main = session.Start();
  SelectRow(main, RowOf(main, L"notepad.exe"));
  for (const ScriptEntry& entry : kScriptEntries) {
    SCOPED_TRACE(testing::PrintToString(entry.name));
    PauseBetweenWords();
    // The first two characters: one letter of its script and the next, or an emoji's pair.
    TypeText(entry.name.substr(0, 2));
    EXPECT_TRUE(main.WaitForFieldText(Field::Name, entry.name));
    EXPECT_EQ(main.SelectedRow(), RowOf(main, entry.name));
  }
}

void FileAndFolderChosenInAnyScriptArriveWhole(Session& session) {
  // Δ 工具 🎉 ЖЖЖ... in the documents, with a copy of the target program in it.
  const std::wstring folderName = L"\u0394 \u5de5\u5177 \U0001F389 " + kLongCyrillic;
  const std::wstring folder = DocumentsFolder() + L"\\" + folderName;
  const std::wstring executable = folder + L"\\\u03b6\u03b7\u03c4\u03b1.exe";  // ζητα.exe
  CreateDirectoryW(folder.c_str(), nullptr);
  ASSERT_TRUE(CopyFileW(TargetExePath().c_str(), executable.c_str(), FALSE));
  const std::wstring typedName = L"\u0436\u0443\u0440\u043d\u0430\u043b";  // журнал, typed as such

  MainWindowView& main = session.Start();
  TypeCommandName(main, typedName);
  ASSERT_TRUE(main.WaitForFieldText(Field::Name, typedName));
  ChooseExecutableByKeys(main, executable);
  ChooseFolderByKeys(main, {L"Documents", folderName});
  ASSERT_TRUE(main.WaitForFieldText(Field::Folder, folder));
  main.ClickPicture(Picture::Create);
  ASSERT_TRUE(main.WaitForFieldText(Field::Name, L""));
  EXPECT_EQ(EntryNames(), Rows{typedName + L".exe"});
  EXPECT_EQ(ReadString(typedName + L".exe", L""), executable);
  EXPECT_EQ(ReadString(typedName + L".exe", L"Path"), folder);
  EXPECT_EQ(RunThroughShell(typedName + L".exe"), kTargetExitCode);
}

}  // namespace vantrell::e2e
