// Undo of a delete: Ctrl+Z brings the entry deleted last back, every value and subkey of it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/app_paths_registry.h"
#include "e2e/scenarios.h"
#include "e2e/user_actions.h"
#include "e2e/user_input.h"
#include "store/app_paths.h"

namespace vantrell::e2e {

namespace {

using Rows = std::vector<std::wstring>;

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
  ASSERT_TRUE(main.WaitForStatus(L"Application Path was restored"));
  EXPECT_EQ(main.Rows(), (Rows{L"keep.exe", L"nested.exe"}));
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_NE(before[i].type, static_cast<DWORD>(REG_NONE)) << i;
    EXPECT_TRUE(ReadRaw(kNestedValues[i].entry, kNestedValues[i].name) == before[i]) << i;
  }
  EXPECT_EQ(before[0].type, static_cast<DWORD>(REG_EXPAND_SZ));
  EXPECT_EQ(before[2].type, static_cast<DWORD>(REG_DWORD));
  EXPECT_TRUE(EntryExists(L"nested.exe\\sibling"));
  EXPECT_EQ(EntryNames(), (Rows{L"keep.exe", L"nested.exe"}));

  // Only one level: a second Ctrl+Z has nothing left to bring back.
  PressKeys({VK_CONTROL, 'Z'});
  EXPECT_TRUE(main.WaitForStatus(L"No deleted Application Path to restore"));
}

}  // namespace vantrell::e2e
