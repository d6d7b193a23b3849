// Undo: Ctrl+Z takes back this run's changes one by one, newest first (a delete brings the entry
// back with every value and subkey, an overwrite its values before, a create removes the entry),
// and refuses a change another program has changed since.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <stdexcept>
#include <string>
#include <vector>

#include "e2e/app_paths_registry.h"
#include "e2e/dialogs.h"
#include "e2e/scenarios.h"
#include "e2e/status_texts.h"
#include "e2e/wait_for.h"
#include "e2e/user_actions.h"
#include "e2e/user_input.h"
#include "store/app_paths.h"

namespace vantrell::e2e {

namespace {

struct RawValue {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
  bool operator==(const RawValue&) const = default;
};

// A value of any type as stored, read with the UTF-16 call: what another program would see.
RawValue ReadRaw(const std::wstring& entry, const std::wstring& valueName) {
  const std::wstring key = std::wstring(kAppPathsSubKeyWide.data()) + L"\\" + entry;
  RawValue value;
  DWORD size = 0;
  const DWORD flags = RRF_RT_ANY | RRF_NOEXPAND;
  if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), valueName.c_str(), flags, &value.type, nullptr, &size) !=
      ERROR_SUCCESS) {
    return {};
  }
  value.data.resize(size);
  RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), valueName.c_str(), flags, &value.type, value.data.data(), &size);
  value.data.resize(size);
  return value;
}

struct ValueAt {
  const wchar_t* entry;
  const wchar_t* name;
};

constexpr ValueAt kNestedValues[] = {
    {L"nested.exe", L""}, {L"nested.exe", L"Path"}, {L"nested.exe", L"Runs"}, {L"nested.exe\\child\\grandchild", L"deep"}};

}  // namespace

void CtrlZRestoresTheDeletedEntryWhole(Session& session) {
  SeedString(L"keep.exe", L"", L"C:\\keep.exe");
  SeedString(L"nested.exe", L"", L"%SystemRoot%\\nested.exe", REG_EXPAND_SZ);
  SeedString(L"nested.exe", L"Path", L"C:\\Nested");
  SeedNumber(L"nested.exe", L"Runs", 7);
  SeedString(L"nested.exe\\child\\grandchild", L"deep", L"value");
  SeedKey(L"nested.exe\\sibling");
  std::vector<RawValue> before;
  for (const ValueAt& at : kNestedValues) before.push_back(ReadRaw(at.entry, at.name));

  MainWindowView& main = session.Start();
  ASSERT_EQ(main.Rows(), (Rows{L"keep.exe", L"nested.exe"}));
  SelectRow(main, 1);
  ASSERT_TRUE(AskToDelete(main));
  PressKey(VK_RETURN);
  ASSERT_TRUE(main.WaitForStatus(L"Application Path was Deleted"));
  ASSERT_FALSE(EntryExists(L"nested.exe"));

  PressKeys({VK_CONTROL, 'Z'});
  ASSERT_TRUE(main.WaitForStatus(L"Undone: the deletion of nested.exe"));
  EXPECT_EQ(main.Rows(), (Rows{L"keep.exe", L"nested.exe"}));
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_NE(before[i].type, static_cast<DWORD>(REG_NONE)) << i;
    EXPECT_TRUE(ReadRaw(kNestedValues[i].entry, kNestedValues[i].name) == before[i]) << i;
  }
  EXPECT_EQ(before[0].type, static_cast<DWORD>(REG_EXPAND_SZ));
  EXPECT_EQ(before[2].type, static_cast<DWORD>(REG_DWORD));
  EXPECT_TRUE(EntryExists(L"nested.exe\\sibling"));
  EXPECT_EQ(EntryNames(), (Rows{L"keep.exe", L"nested.exe"}));

  // Nothing older: a second Ctrl+Z has nothing left to undo.
  PressKeys({VK_CONTROL, 'Z'});
  EXPECT_TRUE(main.WaitForStatus(L"No change to undo"));
}

namespace {

void PressCtrlZAndWaitFor(const MainWindowView& main, const std::wstring& status) {
  PressKeys({VK_CONTROL, 'Z'});
  ASSERT_TRUE(main.WaitForStatus(status)) << testing::PrintToString(main.Status());
}

int RowOf(const MainWindowView& main, const std::wstring& caption) {
  const Rows rows = main.Rows();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row] == caption) return static_cast<int>(row);
  }
  throw std::runtime_error("no such row");
}

}  // namespace

void CtrlZUndoesEachChangeInTurn(Session& session) {
  SeedString(L"keep.exe", L"", TargetExePath());
  SeedString(L"keep.exe\\shell\\open", L"command", L"\"%1\"");
  SeedString(L"tool.exe", L"", L"%SystemRoot%\\tool.exe", REG_EXPAND_SZ);
  SeedString(L"tool.exe", L"Path", L"%SystemRoot%", REG_EXPAND_SZ);
  const auto keep = ReadEntryTree(L"keep.exe");
  const auto tool = ReadEntryTree(L"tool.exe");
  MainWindowView& main = session.Start();

  TypeCommandName(main, L"newtool");
  ChooseExecutableByKeys(main, TargetExePath());
  ASSERT_TRUE(SaveByCtrlS(main));
  SelectRow(main, RowOf(main, L"tool.exe"));
  ChooseExecutableByKeys(main, TargetExePath());
  ASSERT_TRUE(SaveByCtrlS(main));
  ASSERT_EQ(ReadString(L"tool.exe", L""), TargetExePath());
  DeleteRowByKeys(main, RowOf(main, L"keep.exe"));
  ASSERT_TRUE(main.WaitForStatus(kDeleted));
  ASSERT_EQ(EntryNames(), (Rows{L"newtool.exe", L"tool.exe"}));

  FocusListAt(main, 0);
  PressCtrlZAndWaitFor(main, L"Undone: the deletion of keep.exe");
  EXPECT_EQ(ReadEntryTree(L"keep.exe"), keep);
  PressCtrlZAndWaitFor(main, L"Undone: the overwrite of tool.exe");
  EXPECT_EQ(ReadEntryTree(L"tool.exe"), tool);
  PressCtrlZAndWaitFor(main, L"Undone: the creation of newtool.exe");
  EXPECT_FALSE(EntryExists(L"newtool.exe"));
  EXPECT_EQ(main.Rows(), (Rows{L"keep.exe", L"tool.exe"}));
  PressCtrlZAndWaitFor(main, L"No change to undo");
  EXPECT_EQ(EntryNames(), (Rows{L"keep.exe", L"tool.exe"}));
}

void CtrlZRefusesWhatAnotherProgramChangedSince(Session& session) {
  SeedString(L"tool.exe", L"", L"C:\\old\\tool.exe");
  SeedString(L"other.exe", L"", TargetExePath());
  MainWindowView& main = session.Start();
  DeleteRowByKeys(main, RowOf(main, L"other.exe"));
  ASSERT_TRUE(main.WaitForStatus(kDeleted));
  SelectRow(main, RowOf(main, L"tool.exe"));
  ChooseExecutableByKeys(main, TargetExePath());
  ASSERT_TRUE(SaveByCtrlS(main));
  // Another program writes to the entry after the overwrite.
  SeedString(L"tool.exe", L"Path", L"C:\\theirs");
  const auto theirs = ReadEntryTree(L"tool.exe");

  FocusListAt(main, 0);
  PressCtrlZAndWaitFor(main, L"Could not undo the overwrite of tool.exe: it was changed by another program since");
  EXPECT_EQ(ReadEntryTree(L"tool.exe"), theirs);
  // The refused change is dropped: the next Ctrl+Z undoes the one before it.
  PressCtrlZAndWaitFor(main, L"Undone: the deletion of other.exe");
  EXPECT_EQ(ReadString(L"other.exe", L""), TargetExePath());
  EXPECT_EQ(ReadEntryTree(L"tool.exe"), theirs);
}

void CtrlZGoesBackTwentyChangesAndMore(Session& session) {
  constexpr int kChanges = 21;
  std::vector<std::wstring> names;
  for (int i = 0; i < kChanges; ++i) {
    wchar_t name[16];
    swprintf(name, 16, L"e%02d.exe", i);
    names.push_back(name);
    SeedString(name, L"", TargetExePath());
    SeedNumber(name, L"Order", static_cast<DWORD>(i));
  }
  MainWindowView& main = session.Start();
  for (int i = 0; i < kChanges; ++i) {
    DeleteRowByKeys(main, 0);
    ASSERT_TRUE(main.WaitForStatus(kDeleted)) << i;
    ASSERT_TRUE(WaitFor([&] { return static_cast<int>(main.Rows().size()) == kChanges - 1 - i; })) << i;
  }
  ASSERT_TRUE(EntryNames().empty());
  for (int i = kChanges - 1; i >= 0; --i) {
    PressCtrlZAndWaitFor(main, L"Undone: the deletion of " + names[i]);
    EXPECT_TRUE(EntryExists(names[i])) << i;
  }
  EXPECT_EQ(EntryNames(), names);
  EXPECT_EQ(main.Rows(), names);
}

void ATooLargeEntryIsSaidSoBeforeItIsDeleted(Session& session) {
  SeedString(L"big.exe", L"", TargetExePath());
  // Past what an undo keeps: 5 MB of data in one value.
  std::wstring data(5 * 1024 * 1024 / sizeof(wchar_t), L'x');
  SeedString(L"big.exe", L"Blob", data);
  MainWindowView& main = session.Start();
  SelectRow(main, 0);
  HWND question = AskToDelete(main);
  ASSERT_TRUE(question);
  const std::wstring asked = CopiedMessage(question);
  EXPECT_NE(asked.find(L"Delete Application Path big.exe ?"), std::wstring::npos) << testing::PrintToString(asked);
  EXPECT_NE(asked.find(L"It is too large to be kept for Ctrl+Z: the deletion cannot be undone."), std::wstring::npos)
      << testing::PrintToString(asked);
  // Asked before anything is removed.
  EXPECT_TRUE(EntryExists(L"big.exe"));
  PressKey(VK_RETURN);
  ASSERT_TRUE(main.WaitForStatus(std::wstring(kDeleted) + L" (too large to be undone with Ctrl+Z)"))
      << testing::PrintToString(main.Status());
  EXPECT_FALSE(EntryExists(L"big.exe"));
  PressCtrlZAndWaitFor(main, L"Could not undo the deletion of big.exe: it was too large to be kept");
  EXPECT_FALSE(EntryExists(L"big.exe"));
}

void DeleteAndUndoKeepNamesNoTextCanSpell(Session& session) {
  // Lone UTF-16 surrogates: valid registry names and data, with no UTF-8 (or ANSI) spelling.
  const std::wstring valueName = L"v\xD800";
  const std::wstring text = L"C:\\odd\xDC00\\tool.exe";
  RegistryTree odd{L"odd.exe", {{L"", REG_SZ, TextData(text)}, {valueName, REG_SZ, TextData(text)}},
                   {{L"sub\xD801", {{L"deep", REG_BINARY, {1, 2, 3}}}, {}}, {L"plain", {}, {}}}};
  SeedTree(odd);
  const auto before = ReadEntryTree(L"odd.exe");
  ASSERT_TRUE(before);
  ASSERT_EQ(before->values.size(), 2u);
  MainWindowView& main = session.Start();
  DeleteRowByKeys(main, 0);
  ASSERT_TRUE(main.WaitForStatus(kDeleted)) << testing::PrintToString(main.Status());
  // Every subkey went, the one whose name has no ANSI spelling too. The focus stays in the list.
  EXPECT_TRUE(EntryNames().empty());
  PressCtrlZAndWaitFor(main, L"Undone: the deletion of odd.exe");
  EXPECT_EQ(ReadEntryTree(L"odd.exe"), before);
}

}  // namespace vantrell::e2e
