// What the in-memory registry adds for tests: denial, injected failures, the call log and
// the handle count. Its registry behaviour itself is covered by the contract suite.
#include <gtest/gtest.h>

#include <string>

#include "support/memory_registry/key_names.h"
#include "support/memory_registry/memory_registry.h"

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

TEST(MemoryRegistry, LogsTheUtf16CallsWithTheirOwnKindsAndUtf8Paths) {
  MemoryRegistryApi api;
  RegKey key = 0;
  const std::uint8_t byte = 1;
  std::uint32_t size = 0;
  char16_t name[8];
  std::uint32_t length = 8;
  api.CreateKeyExW(kHKeyCurrentUser, u"\u0416\\x", 0, reg::kKeyAllAccess, &key, nullptr);
  api.SetValueExW(key, u"v", reg::kTypeBinary, &byte, 1);
  api.QueryValueExW(key, u"v", nullptr, nullptr, &size);
  api.EnumValueW(key, 0, name, &length, nullptr, nullptr, nullptr);
  length = 8;
  api.EnumKeyExW(key, 0, name, &length);
  api.DeleteValueW(key, u"v");
  api.CloseKey(key);
  api.OpenKeyExW(kHKeyCurrentUser, u"\u0436", reg::kKeyRead, &key);
  api.CloseKey(key);
  api.DeleteKeyExW(kHKeyCurrentUser, u"\u0416\\x", 0);

  const std::string entry = "HKEY_CURRENT_USER\\\xD0\x96\\x";
  const std::vector<std::pair<Kind, std::string>> expected{
      {Kind::CreateKeyW, entry},  {Kind::SetValueW, entry},
      {Kind::QueryValueW, entry}, {Kind::EnumValueW, entry},
      {Kind::EnumKeyW, entry},    {Kind::DeleteValueW, entry},
      {Kind::CloseKey, entry},    {Kind::OpenKeyW, "HKEY_CURRENT_USER\\\xD0\xB6"},
      {Kind::CloseKey, "HKEY_CURRENT_USER\\\xD0\x96"}, {Kind::DeleteKeyW, entry},
  };
  ASSERT_EQ(api.Calls().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(api.Calls()[i].kind, expected[i].first) << i;
    EXPECT_EQ(api.Calls()[i].keyPath, expected[i].second) << i;
  }
  for (const Kind write : {Kind::CreateKeyW, Kind::SetValueW, Kind::DeleteKeyW, Kind::DeleteValueW}) {
    EXPECT_TRUE(MemoryRegistryApi::IsWrite(write));
  }
  EXPECT_FALSE(MemoryRegistryApi::IsWrite(Kind::QueryValueW));
}

TEST(MemoryRegistry, InjectedFailuresFindTheirKeyInAnyLetterCase) {
  MemoryRegistryApi api;
  api.SeedKey(kHKeyLocalMachine, "\xD0\x96\xD1\x83\xD0\xBA");  // Жук
  api.FailNextCall(Kind::OpenKeyW, "hkey_local_machine\\\xD0\xB6\xD1\x83\xD0\xBA", reg::kAccessDenied);  // жук
  RegKey key = 0;
  EXPECT_EQ(api.OpenKeyEx(kHKeyLocalMachine, "\xD0\x96\xD1\x83\xD0\xBA", reg::kKeyRead, &key), reg::kSuccess);
  api.CloseKey(key);
  EXPECT_EQ(api.OpenKeyExW(kHKeyLocalMachine, u"\u0416\u0443\u043A", reg::kKeyRead, &key), reg::kAccessDenied);
  EXPECT_EQ(api.OpenKeyExW(kHKeyLocalMachine, u"\u0416\u0443\u043A", reg::kKeyRead, &key), reg::kSuccess);
  api.CloseKey(key);
}

TEST(MemoryRegistry, KeysSeededByUtf16NamesShowTheirStoredBytesAndWhatTheAnsiCallsSee) {
  MemoryRegistryApi api;
  const std::u16string lone(1, char16_t(0xD800));
  const std::u16string path = u"Software\\a" + lone;
  const std::vector<std::uint8_t> stored{'x', 0, 0x00, 0xD8, 0, 0};  // "x", a lone surrogate, NUL
  api.SeedRawValueW(kHKeyCurrentUser, path, lone, reg::kTypeSz, stored);
  api.SeedKeyW(kHKeyCurrentUser, u"Software\\b");

  EXPECT_EQ(api.SubKeyNamesW(kHKeyCurrentUser, u"software"), (std::vector<std::u16string>{u"a" + lone, u"b"}));
  EXPECT_EQ(api.SubKeyNames(kHKeyCurrentUser, "Software"), (std::vector<std::string>{"a\xEF\xBF\xBD", "b"}));
  EXPECT_EQ(api.FindRawValueW(kHKeyCurrentUser, path, lone)->data, stored);
  // The helpers by UTF-8 names see what the ANSI calls see: the replacement is another name.
  EXPECT_FALSE(api.FindValue(kHKeyCurrentUser, "Software\\a\xEF\xBF\xBD", "\xEF\xBF\xBD").has_value());
  EXPECT_FALSE(api.HasKey(kHKeyCurrentUser, "Software\\a\xEF\xBF\xBD"));

  api.SeedString(kHKeyCurrentUser, "Software\\b", "Path", "\xD0\x96");
  EXPECT_EQ(api.FindValue(kHKeyCurrentUser, "Software\\B", "path")->data, (std::vector<std::uint8_t>{0xD0, 0x96, 0}));
  EXPECT_EQ(api.FindRawValueW(kHKeyCurrentUser, u"Software\\b", u"Path")->data,
            (std::vector<std::uint8_t>{0x16, 0x04, 0, 0}));
  api.SeedValue(kHKeyCurrentUser, "Software\\b", "bin", reg::kTypeBinary, {0xD0, 0x96});
  EXPECT_EQ(api.FindRawValueW(kHKeyCurrentUser, u"Software\\b", u"bin")->data, (std::vector<std::uint8_t>{0xD0, 0x96}));
}

TEST(MemoryRegistry, AKeyAllowedEveryRightButDeleteCannotBeDeletedThroughEitherFace) {
  MemoryRegistryApi api;
  api.SeedString(kHKeyLocalMachine, "Entry\\Kept", "", "x");
  api.DenyAccess(kHKeyLocalMachine, "Entry\\Kept", reg::kKeyAllAccess & ~reg::kDelete);
  EXPECT_EQ(api.DeleteKeyEx(kHKeyLocalMachine, "Entry\\Kept", 0), reg::kAccessDenied);
  EXPECT_EQ(api.DeleteKeyExW(kHKeyLocalMachine, u"Entry\\Kept", 0), reg::kAccessDenied);
  EXPECT_TRUE(api.FindValue(kHKeyLocalMachine, "Entry\\Kept", "").has_value());
  RegKey key = 0;
  EXPECT_EQ(api.OpenKeyExW(kHKeyLocalMachine, u"Entry\\Kept", reg::kKeyAllAccess, &key), reg::kAccessDenied);
  EXPECT_EQ(api.OpenKeyExW(kHKeyLocalMachine, u"Entry\\Kept", reg::kKeyRead, &key), reg::kSuccess);
  api.CloseKey(key);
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
  EXPECT_TRUE(RegistryNameLess(u"Zeta", u"_first"));
  EXPECT_TRUE(RegistryNameLess(u"abc", u"ABCD"));
  EXPECT_FALSE(RegistryNameLess(u"ABC", u"abc"));
}

TEST(KeyNames, CyrillicSortsByItsCapitalsAsOnWindows) {
  EXPECT_TRUE(RegistryNameLess(u"\u0431", u"\u0412"));   // б before В
  EXPECT_FALSE(RegistryNameLess(u"\u0411", u"\u0430"));  // Б after а
  EXPECT_TRUE(RegistryNameLess(u"\u0451", u"\u0430"));   // ё (Ё, U+0401) before а (А, U+0410)
}

}  // namespace
}  // namespace vantrell
