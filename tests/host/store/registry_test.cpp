#include "store/registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "app_paths_seed.h"
#include "store/app_paths.h"
#include "support/memory_registry/memory_registry.h"

namespace vantrell {
namespace {

using test::EntryPath;
using test::kAppPaths;
using test::LoggedPath;
using Kind = MemoryRegistryApi::CallKind;
using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The App Paths key path ends in a backslash: an entry's absolute path is it and the name.
std::string AbsoluteEntryPath(const std::string& name) { return kAppPathsKeyPath + name; }

class TRegistryTest : public ::testing::Test {
 protected:
  TRegistryTest() { api_.SeedKey(kHKeyLocalMachine, kAppPaths); }

  std::size_t CountCalls(Kind kind) const {
    return static_cast<std::size_t>(std::count_if(api_.Calls().begin(), api_.Calls().end(),
                                                  [&](const auto& call) { return call.kind == kind; }));
  }
  // A registry object on HKEY_LOCAL_MACHINE with the entry's key open.
  std::unique_ptr<TRegistry> OpenEntry(const std::string& name) {
    auto registry = std::make_unique<TRegistry>(api_);
    registry->SetRootKey(kHKeyLocalMachine);
    EXPECT_TRUE(registry->OpenKey(AbsoluteEntryPath(name), false));
    return registry;
  }
  std::string RaisedMessage(const std::function<void()>& action) {
    try {
      action();
    } catch (const ERegistryException& e) {
      return e.Message();
    }
    return "(nothing raised)";
  }

  MemoryRegistryApi api_;
};

TEST_F(TRegistryTest, ANewObjectOpensNothingAndStartsOnTheCurrentUser) {
  TRegistry registry(api_);
  EXPECT_EQ(registry.CurrentKey(), 0u);
  EXPECT_EQ(registry.RootKey(), kHKeyCurrentUser);
  EXPECT_TRUE(registry.LazyWrite());
  EXPECT_EQ(registry.CurrentPath(), "");
  EXPECT_EQ(registry.Access(), 0xF003Fu);
  EXPECT_TRUE(api_.Calls().empty());
}

TEST_F(TRegistryTest, ChangingTheRootClosesTheCurrentKeyAndKeepingItDoesNot) {
  TRegistry registry(api_);
  registry.SetRootKey(kHKeyLocalMachine);
  ASSERT_TRUE(registry.OpenKey(kAppPathsKeyPath, false));
  registry.SetRootKey(kHKeyLocalMachine);
  EXPECT_NE(registry.CurrentKey(), 0u);
  registry.SetRootKey(kHKeyCurrentUser);
  EXPECT_EQ(registry.CurrentKey(), 0u);
  EXPECT_EQ(registry.CurrentPath(), "");
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(TRegistryTest, RelativePathsResolveBelowTheCurrentKeyAbsoluteOnesBelowTheRoot) {
  api_.SeedString(kHKeyLocalMachine, EntryPath("notepad.exe"), "", "C:\\Windows\\notepad.exe");
  api_.SeedString(kHKeyLocalMachine, "notepad.exe", "", "directly below the root");
  TRegistry registry(api_);
  registry.SetRootKey(kHKeyLocalMachine);

  ASSERT_TRUE(registry.OpenKey(kAppPathsKeyPath, false));
  EXPECT_EQ(registry.CurrentPath(), kAppPaths + "\\");
  ASSERT_TRUE(registry.OpenKey("notepad.exe", false));
  EXPECT_EQ(registry.CurrentPath(), kAppPaths + "\\\\notepad.exe");
  EXPECT_EQ(registry.ReadString(""), "C:\\Windows\\notepad.exe");

  ASSERT_TRUE(registry.OpenKey(AbsoluteEntryPath("notepad.exe"), false));
  EXPECT_EQ(registry.ReadString(""), "C:\\Windows\\notepad.exe");

  registry.CloseKey();
  ASSERT_TRUE(registry.OpenKey("notepad.exe", false));
  EXPECT_EQ(registry.CurrentPath(), "notepad.exe");
  EXPECT_EQ(registry.ReadString(""), "directly below the root");
  EXPECT_EQ(api_.OpenHandleCount(), 1u);
}

TEST_F(TRegistryTest, KeyExistsLooksBelowTheRootWhenNoKeyIsOpen) {
  api_.SeedKey(kHKeyLocalMachine, EntryPath("notepad.exe"));
  TRegistry registry(api_);
  registry.SetRootKey(kHKeyLocalMachine);
  EXPECT_FALSE(registry.KeyExists("notepad.exe"));
  ASSERT_TRUE(registry.OpenKey(kAppPathsKeyPath, false));
  const RegKey current = registry.CurrentKey();
  EXPECT_TRUE(registry.KeyExists("notepad.exe"));
  EXPECT_TRUE(registry.KeyExists(AbsoluteEntryPath("NOTEPAD.EXE")));
  EXPECT_EQ(registry.CurrentKey(), current);
  EXPECT_EQ(api_.OpenHandleCount(), 1u);
}

TEST_F(TRegistryTest, KeyExistsNeedsOnlyReadRightsWhileOpenKeyNeedsFullAccess) {
  api_.DenyAccess(kHKeyLocalMachine, EntryPath("locked.exe"), 0x20009);
  TRegistry registry(api_);
  registry.SetRootKey(kHKeyLocalMachine);
  ASSERT_TRUE(registry.OpenKey(kAppPathsKeyPath, false));
  const std::string pathBefore = registry.CurrentPath();
  EXPECT_TRUE(registry.KeyExists("locked.exe"));
  EXPECT_FALSE(registry.OpenKey("locked.exe", false));
  EXPECT_FALSE(registry.OpenKey("missing.exe", false));
  EXPECT_EQ(registry.CurrentPath(), pathBefore);
  EXPECT_NE(registry.CurrentKey(), 0u);
}

TEST_F(TRegistryTest, OpensAskForTheAccessSetWhileCreateKeyAlwaysAsksForFullAccess) {
  api_.DenyAccess(kHKeyLocalMachine, EntryPath("readable.exe"), reg::kKeyRead);
  TRegistry registry(api_);
  registry.SetRootKey(kHKeyLocalMachine);
  ASSERT_TRUE(registry.OpenKey(kAppPathsKeyPath, false));
  EXPECT_FALSE(registry.OpenKey("readable.exe", false));
  registry.SetAccess(reg::kKeyRead);
  EXPECT_EQ(registry.Access(), reg::kKeyRead);
  ASSERT_TRUE(registry.OpenKey(AbsoluteEntryPath("readable.exe"), false));
  EXPECT_EQ(RaisedMessage([&] { registry.CreateKey(AbsoluteEntryPath("readable.exe")); }),
            "Failed to create key " + AbsoluteEntryPath("readable.exe"));
  EXPECT_EQ(api_.OpenHandleCount(), 1u);
}

TEST_F(TRegistryTest, MayCreateWithAnEmptyPathOnlyOpensTheBase) {
  TRegistry registry(api_);
  registry.SetRootKey(kHKeyLocalMachine);
  ASSERT_TRUE(registry.OpenKey("", true));
  EXPECT_NE(registry.CurrentKey(), 0u);
  EXPECT_EQ(CountCalls(Kind::CreateKey), 0u);

  ASSERT_TRUE(registry.OpenKey("\\Made\\Along\\The\\Way", true));
  EXPECT_TRUE(api_.HasKey(kHKeyLocalMachine, "Made\\Along\\The\\Way"));
  EXPECT_EQ(registry.CurrentPath(), "Made\\Along\\The\\Way");
  EXPECT_EQ(api_.OpenHandleCount(), 1u);
}

TEST_F(TRegistryTest, CreateKeyLeavesTheCurrentKeyAndClosesTheNewOne) {
  TRegistry registry(api_);
  registry.SetRootKey(kHKeyLocalMachine);
  ASSERT_TRUE(registry.OpenKey(kAppPathsKeyPath, false));
  const RegKey current = registry.CurrentKey();
  EXPECT_TRUE(registry.CreateKey("tool.exe\\sub"));
  EXPECT_TRUE(api_.HasKey(kHKeyLocalMachine, EntryPath("tool.exe\\sub")));
  EXPECT_EQ(registry.CurrentKey(), current);
  EXPECT_EQ(api_.OpenHandleCount(), 1u);
}

TEST_F(TRegistryTest, CreateKeyFailureNamesThePathAsPassed) {
  api_.DenyAccess(kHKeyLocalMachine, "Locked", 0);
  TRegistry registry(api_);
  registry.SetRootKey(kHKeyLocalMachine);
  EXPECT_EQ(RaisedMessage([&] { registry.CreateKey("\\Locked\\New"); }), "Failed to create key \\Locked\\New");
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(TRegistryTest, ReadStringGivesTheTextUpToItsFirstNulAndEmptyForNothing) {
  struct Case {
    const char* name;
    std::uint32_t type;
    Bytes data;
    const char* expected;
  };
  const Case cases[] = {
      {"sz", reg::kTypeSz, BytesOf(std::string("C:\\tool.exe", 12)), "C:\\tool.exe"},
      {"zero bytes", reg::kTypeSz, {}, ""},
      {"nul inside", reg::kTypeSz, BytesOf(std::string("ab\0cd", 6)), "ab"},
      {"no nul at all", reg::kTypeSz, BytesOf("abc"), "abc"},
      {"expand", reg::kTypeExpandSz, BytesOf(std::string("%ProgramFiles%\\x.exe", 21)), "%ProgramFiles%\\x.exe"},
      {"empty dword", reg::kTypeDword, {}, ""},  // nothing to read, so no type check
  };
  for (const auto& c : cases) {
    api_.SeedValue(kHKeyLocalMachine, EntryPath("e.exe"), c.name, c.type, c.data);
  }
  auto registry = OpenEntry("e.exe");
  for (const auto& c : cases) {
    EXPECT_EQ(registry->ReadString(c.name), c.expected) << c.name;
  }
  EXPECT_EQ(registry->ReadString("missing"), "");
  EXPECT_TRUE(registry->ValueExists("SZ"));
  EXPECT_FALSE(registry->ValueExists("missing"));

  TRegistry closed(api_);
  EXPECT_EQ(closed.ReadString("sz"), "");
  EXPECT_FALSE(closed.ValueExists("sz"));
}

TEST_F(TRegistryTest, ReadStringRefusesValuesThatAreNotText) {
  struct Case {
    std::uint32_t type;
    Bytes data;
  };
  const Case cases[] = {{reg::kTypeDword, {1, 0, 0, 0}}, {reg::kTypeBinary, {1}}, {reg::kTypeMultiSz, {'a', 0, 0}}};
  for (const auto& c : cases) {
    api_.SeedValue(kHKeyLocalMachine, EntryPath("e.exe"), "Path", c.type, c.data);
    api_.SeedValue(kHKeyLocalMachine, EntryPath("e.exe"), "", c.type, c.data);
    auto registry = OpenEntry("e.exe");
    EXPECT_EQ(RaisedMessage([&] { registry->ReadString("Path"); }), "Invalid data type for 'Path'") << c.type;
    EXPECT_EQ(RaisedMessage([&] { registry->ReadString(""); }), "Invalid data type for ''") << c.type;
  }
}

// Another program writing the value: it grows by `growth` characters before each of the first
// `times` reads of its data, after the size was asked for.
class GrowingValueRegistry : public MemoryRegistryApi {
 public:
  GrowingValueRegistry(std::string valueName, int times, std::size_t growth)
      : valueName_(std::move(valueName)), times_(times), growth_(growth) {}

  RegStatus QueryValueExW(RegKey key, const char16_t* valueName, std::uint32_t* type, std::uint8_t* data,
                          std::uint32_t* size) override {
    if (data != nullptr && times_ > 0) {
      --times_;
      text_ += std::string(growth_, 'g');
      SeedString(kHKeyLocalMachine, EntryPath("e.exe"), valueName_, text_);
    }
    return MemoryRegistryApi::QueryValueExW(key, valueName, type, data, size);
  }

  void Seed(const std::string& text) {
    text_ = text;
    SeedString(kHKeyLocalMachine, EntryPath("e.exe"), valueName_, text_);
  }

 private:
  std::string valueName_;
  int times_;
  std::size_t growth_;
  std::string text_;
};

TEST_F(TRegistryTest, AValueThatGrowsWhileItIsReadIsReadAgain) {
  struct Case {
    const char* name;
    int growths;
    std::size_t growth;
    const char* outcome;  // the text read, or the message raised
  };
  const Case cases[] = {
      {"once", 1, 40, "C:\\Tools"},
      {"seven times", 7, 40, "C:\\Tools"},
      {"without end", 1000, 40, "Failed to get data for 'Path'"},
      {"past the longest path", 1, 40000, "(text too long)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GrowingValueRegistry api("Path", c.growths, c.growth);
    api.Seed("C:\\Tools");
    TRegistry registry(api);
    registry.SetRootKey(kHKeyLocalMachine);
    ASSERT_TRUE(registry.OpenKey(AbsoluteEntryPath("e.exe"), false));
    std::string outcome;
    try {
      const RegistryValue value = registry.ReadValue("Path");
      outcome = value.textTooLong ? "(text too long)" : value.text.substr(0, 8);
    } catch (const ERegistryException& e) {
      outcome = e.Message();
    }
    EXPECT_EQ(outcome, c.outcome);
  }
}

TEST_F(TRegistryTest, ReadStringReportsADataQueryThatFails) {
  api_.SeedString(kHKeyLocalMachine, EntryPath("e.exe"), "Path", "C:\\Tools");
  auto registry = OpenEntry("e.exe");
  api_.FailCallAt(api_.Calls().size() + 1, reg::kAccessDenied);
  EXPECT_EQ(RaisedMessage([&] { registry->ReadString("Path"); }), "Failed to get data for 'Path'");
}

TEST_F(TRegistryTest, ReadValueGivesTheTypeOfEveryValueAndTheTextOfTextOnly) {
  struct Case {
    const char* name;
    std::uint32_t type;
    Bytes data;  // as the ANSI calls see it
    const char* text;
    std::uint32_t size;  // as stored: text in UTF-16
  };
  const Case cases[] = {
      {"sz", reg::kTypeSz, BytesOf(std::string("a\0b", 4)), "a", 8},
      {"expand", reg::kTypeExpandSz, BytesOf(std::string("%X%", 4)), "%X%", 8},
      {"zero bytes", reg::kTypeSz, {}, "", 0},
      {"dword", reg::kTypeDword, {'a', 'b', 'c', 0}, "", 4},
      {"binary", reg::kTypeBinary, BytesOf("C:\\"), "", 3},
      {"multi", reg::kTypeMultiSz, BytesOf(std::string("a\0b\0", 5)), "", 10},
      {"empty dword", reg::kTypeDword, {}, "", 0},
      {"unnamed type", 42, {1}, "", 1},
  };
  for (const auto& c : cases) {
    api_.SeedValue(kHKeyLocalMachine, EntryPath("e.exe"), c.name, c.type, c.data);
  }
  auto registry = OpenEntry("e.exe");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t calls = api_.Calls().size();
    const RegistryValue value = registry->ReadValue(c.name);
    EXPECT_TRUE(value.exists);
    EXPECT_EQ(value.type, c.type);
    EXPECT_EQ(value.size, c.size);
    EXPECT_EQ(value.text, c.text);
    EXPECT_FALSE(value.textTooLong);
    // Only text is read; of any other value, only its size is asked for.
    const bool readsData = std::string(c.text) != "" || c.name == std::string("sz");
    EXPECT_EQ(api_.Calls().size() - calls, readsData ? 2u : 1u);
  }
  EXPECT_FALSE(registry->ReadValue("missing").exists);
  TRegistry closed(api_);
  EXPECT_FALSE(closed.ReadValue("sz").exists);
}

TEST_F(TRegistryTest, TextTooLongForAPathIsNeverRead) {
  const std::string longest(32767, 'p');
  api_.SeedString(kHKeyLocalMachine, EntryPath("e.exe"), "longest", longest);
  api_.SeedString(kHKeyLocalMachine, EntryPath("e.exe"), "longer", longest + "p");
  auto registry = OpenEntry("e.exe");
  EXPECT_EQ(registry->ReadValue("longest").text, longest);
  const std::size_t calls = api_.Calls().size();
  const RegistryValue longer = registry->ReadValue("longer");
  EXPECT_TRUE(longer.exists && longer.textTooLong);
  EXPECT_EQ(longer.text, "");
  EXPECT_EQ(longer.size, (32768u + 1) * 2);
  EXPECT_EQ(api_.Calls().size() - calls, 1u);
}

TEST_F(TRegistryTest, WriteStringStoresTheTextWithItsNul) {
  auto registry = OpenEntry("");
  registry->WriteString("", "C:\\x.exe");
  registry->WriteString("Path", "");
  EXPECT_EQ(api_.FindValue(kHKeyLocalMachine, kAppPaths, "")->data, BytesOf(std::string("C:\\x.exe", 9)));
  const auto empty = api_.FindValue(kHKeyLocalMachine, kAppPaths, "Path");
  EXPECT_EQ(empty->type, reg::kTypeSz);
  EXPECT_EQ(empty->data, Bytes{0});
}

TEST_F(TRegistryTest, WriteStringFailureNamesTheValue) {
  auto registry = OpenEntry("");
  api_.FailNextCall(Kind::SetValue, LoggedPath(kAppPaths), reg::kAccessDenied);
  EXPECT_EQ(RaisedMessage([&] { registry->WriteString("Path", "C:\\"); }), "Failed to set data for 'Path'");
  TRegistry closed(api_);
  EXPECT_EQ(RaisedMessage([&] { closed.WriteString("", "x"); }), "Failed to set data for ''");
}

TEST_F(TRegistryTest, GetKeyNamesListsInRegistryOrderAndEmptyWithoutKeys) {
  for (const char* name : {"zip.exe", "Alpha.exe", "beta.exe"}) {
    api_.SeedKey(kHKeyLocalMachine, EntryPath(name));
  }
  api_.SeedKey(kHKeyLocalMachine, EntryPath("beta.exe\\not listed"));
  std::vector<std::string> names{"stale"};
  TRegistry registry(api_);
  registry.GetKeyNames(names);
  EXPECT_TRUE(names.empty());

  registry.SetRootKey(kHKeyLocalMachine);
  ASSERT_TRUE(registry.OpenKey(kAppPathsKeyPath, false));
  registry.GetKeyNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha.exe", "beta.exe", "zip.exe"}));

  ASSERT_TRUE(registry.OpenKey("Alpha.exe", false));
  registry.GetKeyNames(names);
  EXPECT_TRUE(names.empty());
}

TEST_F(TRegistryTest, GetKeyNamesRetriesANameThatGrewAndSkipsOneThatFails) {
  for (const char* name : {"a.exe", "b.exe", "c.exe"}) {
    api_.SeedKey(kHKeyLocalMachine, EntryPath(name));
  }
  struct Case {
    RegStatus status;
    std::vector<std::string> expected;
  };
  const Case cases[] = {{reg::kMoreData, {"a.exe", "b.exe", "c.exe"}}, {reg::kAccessDenied, {"a.exe", "c.exe"}}};
  for (const auto& c : cases) {
    TRegistry registry(api_);
    registry.SetRootKey(kHKeyLocalMachine);
    ASSERT_TRUE(registry.OpenKey(kAppPathsKeyPath, false));
    api_.FailCallAt(api_.Calls().size() + 2, c.status);  // after QueryInfoKey and the first name
    std::vector<std::string> names;
    registry.GetKeyNames(names);
    EXPECT_EQ(names, c.expected) << c.status;
  }
}

TEST_F(TRegistryTest, ReleasingTheObjectClosesItsKey) {
  {
    TRegistry registry(api_);
    registry.SetRootKey(kHKeyLocalMachine);
    ASSERT_TRUE(registry.OpenKey(kAppPathsKeyPath, false));
    EXPECT_EQ(api_.OpenHandleCount(), 1u);
  }
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
  EXPECT_EQ(CountCalls(Kind::FlushKey), 0u);  // lazy write: closing never flushes
}

}  // namespace
}  // namespace vantrell
