// What the in-memory registry adds for tests: denial, injected failures, the call log and
// the handle count. Its registry behaviour itself is covered by the contract suite.
#include <gtest/gtest.h>

#include "platform/memory/key_names.h"
#include "platform/memory/memory_registry.h"

namespace vantrell {
namespace {

using Kind = MemoryRegistryApi::CallKind;

TEST(MemoryRegistry, DeniedRightsFailOpenAndCreateWithAccessDenied) {
  MemoryRegistryApi api;
  api.SeedKey(kHKeyLocalMachine, "Locked\\Inner");
  api.DenyAccess(kHKeyLocalMachine, "Locked", reg::kStandardRightsRead | reg::kKeyQueryValue);
  RegKey key = 0;
  EXPECT_EQ(api.OpenKeyEx(kHKeyLocalMachine, "Locked", reg::kKeyAllAccess, &key), reg::kAccessDenied);
  EXPECT_EQ(api.OpenKeyEx(kHKeyLocalMachine, "locked", reg::kKeyQueryValue, &key), reg::kSuccess);
  api.CloseKey(key);
  EXPECT_EQ(api.CreateKeyEx(kHKeyLocalMachine, "Locked\\New", 0, reg::kKeyAllAccess, &key, nullptr),
            reg::kAccessDenied);
  EXPECT_FALSE(api.HasKey(kHKeyLocalMachine, "Locked\\New"));
  // Rights on a key do not extend to the keys below it.
  EXPECT_EQ(api.OpenKeyEx(kHKeyLocalMachine, "Locked\\Inner", reg::kKeyAllAccess, &key), reg::kSuccess);
  api.CloseKey(key);
  api.DenyAccess(kHKeyLocalMachine, "Locked\\Inner", reg::kKeyAllAccess & ~reg::kDelete);
  EXPECT_EQ(api.DeleteKeyEx(kHKeyLocalMachine, "Locked\\Inner", 0), reg::kAccessDenied);
}

TEST(MemoryRegistry, InjectedFailuresAnswerOnceAndChangeNothing) {
  MemoryRegistryApi api;
  api.FailNextCall(Kind::CreateKey, "hkey_local_machine\\A", reg::kAccessDenied);
  RegKey key = 0;
  EXPECT_EQ(api.CreateKeyEx(kHKeyLocalMachine, "B", 0, reg::kKeyAllAccess, &key, nullptr), reg::kSuccess);
  api.CloseKey(key);
  EXPECT_EQ(api.CreateKeyEx(kHKeyLocalMachine, "A", 0, reg::kKeyAllAccess, &key, nullptr), reg::kAccessDenied);
  EXPECT_FALSE(api.HasKey(kHKeyLocalMachine, "A"));
  EXPECT_EQ(api.CreateKeyEx(kHKeyLocalMachine, "A", 0, reg::kKeyAllAccess, &key, nullptr), reg::kSuccess);

  api.FailCallAt(api.Calls().size() + 1, reg::kMoreData);
  const std::uint8_t byte = 1;
  EXPECT_EQ(api.SetValueEx(key, "v", reg::kTypeBinary, &byte, 1), reg::kSuccess);
  EXPECT_EQ(api.SetValueEx(key, "w", reg::kTypeBinary, &byte, 1), reg::kMoreData);
  EXPECT_FALSE(api.FindValue(kHKeyLocalMachine, "A", "w").has_value());
  EXPECT_EQ(api.SetValueEx(key, "w", reg::kTypeBinary, &byte, 1), reg::kSuccess);
  api.CloseKey(key);
}

TEST(MemoryRegistry, LogsEveryCallWithTheFullPathOfItsKey) {
  MemoryRegistryApi api;
  RegKey parent = 0;
  RegKey child = 0;
  api.CreateKeyEx(kHKeyLocalMachine, "Parent\\", 0, reg::kKeyAllAccess, &parent, nullptr);
  api.CreateKeyEx(parent, "Child", 0, reg::kKeyAllAccess, &child, nullptr);
  api.SetValueEx(child, "", reg::kTypeSz, nullptr, 0);
  api.DeleteKeyEx(parent, "Child", 0);
  api.CloseKey(child);
  api.CloseKey(parent);
  api.CloseKey(parent);

  const std::vector<std::pair<Kind, std::string>> expected{
      {Kind::CreateKey, "HKEY_LOCAL_MACHINE\\Parent"},        {Kind::CreateKey, "HKEY_LOCAL_MACHINE\\Parent\\Child"},
      {Kind::SetValue, "HKEY_LOCAL_MACHINE\\Parent\\Child"},  {Kind::DeleteKey, "HKEY_LOCAL_MACHINE\\Parent\\Child"},
      {Kind::CloseKey, "HKEY_LOCAL_MACHINE\\Parent\\Child"},  {Kind::CloseKey, "HKEY_LOCAL_MACHINE\\Parent"},
      {Kind::CloseKey, ""},
  };
  ASSERT_EQ(api.Calls().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(api.Calls()[i].kind, expected[i].first) << i;
    EXPECT_EQ(api.Calls()[i].keyPath, expected[i].second) << i;
  }
}

TEST(MemoryRegistry, CountsAndListsOpenHandles) {
  MemoryRegistryApi api;
  api.SeedKey(kHKeyCurrentUser, "Software\\One");
  RegKey a = 0;
  RegKey b = 0;
  api.OpenKeyEx(kHKeyCurrentUser, "software\\one", reg::kKeyAllAccess, &a);
  api.OpenKeyEx(kHKeyCurrentUser, "Software", reg::kKeyAllAccess, &b);
  EXPECT_EQ(api.OpenHandleCount(), 2u);
  EXPECT_EQ(api.OpenHandlePaths(),
            (std::vector<std::string>{"HKEY_CURRENT_USER\\Software\\One", "HKEY_CURRENT_USER\\Software"}));
  api.CloseKey(a);
  api.CloseKey(kHKeyCurrentUser);  // predefined roots are never counted
  EXPECT_EQ(api.OpenHandleCount(), 1u);
  api.CloseKey(b);
  EXPECT_EQ(api.OpenHandleCount(), 0u);
}

TEST(KeyNames, PathsAreWithinThemselvesAndTheirAncestorsOnly) {
  struct Case {
    const char* path;
    const char* ancestor;
    bool within;
  };
  const Case cases[] = {
      {"HKLM\\A\\B", "HKLM\\A\\B", true}, {"HKLM\\A\\B\\C", "hklm\\a\\b", true}, {"HKLM\\A\\BC", "HKLM\\A\\B", false},
      {"HKLM\\A", "HKLM\\A\\B", false},   {"", "HKLM", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyPathIsWithin(c.path, c.ancestor), c.within) << c.path << " in " << c.ancestor;
  }
}

TEST(KeyNames, UnderscoreSortsAfterLettersAsOnWindows) {
  EXPECT_TRUE(RegistryNameLess("Zeta", "_first"));
  EXPECT_TRUE(RegistryNameLess("abc", "ABCD"));
  EXPECT_FALSE(RegistryNameLess("ABC", "abc"));
}

}  // namespace
}  // namespace vantrell
