#pragma once
// The behaviour of RegistryApi's ANSI calls that the store relies on, as one typed suite.
// The UTF-16 calls have a suite of their own (registry_wide_contract.h).
//
// Usage: INSTANTIATE_TYPED_TEST_SUITE_P(Name, RegistryContract, ScratchKeyEnv<SomeApi>);
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "contract/registry_contract_fixture.h"

namespace vantrell::contract {

TYPED_TEST_SUITE_P(RegistryContract);

TYPED_TEST_P(RegistryContract, CreateMakesMissingKeysAlongThePath) {
  std::uint32_t disposition = 0;
  this->Create("a\\b\\c", &disposition);
  EXPECT_EQ(disposition, reg::kCreatedNewKey);
  EXPECT_NE(this->Open("a\\b"), 0u);
  this->Create("a\\b\\c", &disposition);
  EXPECT_EQ(disposition, reg::kOpenedExistingKey);
}

TYPED_TEST_P(RegistryContract, OpeningAMissingKeyFailsWithFileNotFound) {
  this->Create("a");
  RegKey key = 0;
  EXPECT_EQ(this->Api().OpenKeyEx(this->Scratch(), "missing", reg::kKeyAllAccess, &key), reg::kFileNotFound);
  EXPECT_EQ(this->Api().OpenKeyEx(this->Scratch(), "a\\missing", reg::kKeyAllAccess, &key), reg::kFileNotFound);
  EXPECT_EQ(this->Api().OpenKeyEx(this->Scratch(), "missing\\a", reg::kKeyAllAccess, &key), reg::kFileNotFound);
}

TYPED_TEST_P(RegistryContract, NamesIgnoreLetterCaseAndKeepIt) {
  RegKey created = this->Create("MixedCase");
  std::uint32_t disposition = 0;
  this->Create("MIXEDCASE", &disposition);
  EXPECT_EQ(disposition, reg::kOpenedExistingKey);
  EXPECT_EQ(this->SubKeys(this->Scratch()), std::vector<std::string>{"MixedCase"});

  this->Set(created, "ValueName", reg::kTypeDword, {1, 2, 3, 4});
  std::uint32_t size = 0;
  EXPECT_EQ(this->Api().QueryValueEx(this->Open("mixedcase"), "VALUENAME", nullptr, nullptr, &size), reg::kSuccess);
  EXPECT_EQ(size, 4u);
}

TYPED_TEST_P(RegistryContract, ATrailingBackslashNamesTheSameKey) {
  this->Set(this->Create("entry"), "v", reg::kTypeBinary, {7});
  std::uint32_t size = 0;
  EXPECT_EQ(this->Api().QueryValueEx(this->Open("entry\\"), "v", nullptr, nullptr, &size), reg::kSuccess);
  EXPECT_EQ(size, 1u);
}

TYPED_TEST_P(RegistryContract, ASubkeyPathCannotStartWithABackslash) {
  this->Create("entry");
  RegKey key = 0;
  EXPECT_EQ(this->Api().OpenKeyEx(this->Scratch(), "\\entry", reg::kKeyAllAccess, &key), reg::kBadPathname);
  EXPECT_EQ(this->Api().CreateKeyEx(this->Scratch(), "\\other", reg::kOptionNonVolatile, reg::kKeyAllAccess, &key,
                                    nullptr),
            reg::kBadPathname);
}

TYPED_TEST_P(RegistryContract, SubkeysEnumerateSortedWithoutRegardToLetterCase) {
  for (const char* name : {"beta", "Alpha", "gamma", "Delta", "alpha2", "9", "10", "a b"}) {
    this->Create(name);
  }
  const std::vector<std::string> expected{"10", "9", "a b", "Alpha", "alpha2", "beta", "Delta", "gamma"};
  EXPECT_EQ(this->SubKeys(this->Scratch()), expected);
}

TYPED_TEST_P(RegistryContract, QueryInfoKeyCountsDirectSubkeysAndTheLongestName) {
  std::uint32_t count = 99;
  std::uint32_t longest = 99;
  ASSERT_EQ(this->Api().QueryInfoKey(this->Scratch(), &count, &longest), reg::kSuccess);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(longest, 0u);

  for (const char* path : {"a", "abcdef", "abc\\a-much-longer-grandchild"}) {
    this->Create(path);
  }
  ASSERT_EQ(this->Api().QueryInfoKey(this->Scratch(), &count, &longest), reg::kSuccess);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(longest, 6u);
}

TYPED_TEST_P(RegistryContract, EnumKeyExNeedsRoomForTheNulAndEndsWithNoMoreItems) {
  this->Create("abc");
  char name[8] = {};
  std::uint32_t length = 4;
  ASSERT_EQ(this->Api().EnumKeyEx(this->Scratch(), 0, name, &length), reg::kSuccess);
  EXPECT_EQ(length, 3u);
  EXPECT_STREQ(name, "abc");

  length = 3;
  EXPECT_EQ(this->Api().EnumKeyEx(this->Scratch(), 0, name, &length), reg::kMoreData);
  length = sizeof name;
  EXPECT_EQ(this->Api().EnumKeyEx(this->Scratch(), 1, name, &length), reg::kNoMoreItems);
}

TYPED_TEST_P(RegistryContract, ValuesReadBackWithTheirExactTypeAndSize) {
  struct Case {
    const char* name;
    std::uint32_t type;
    Bytes data;
  };
  const Case cases[] = {
      {"", reg::kTypeSz, BytesOf(std::string("C:\\Tools\\tool.exe", 18))},
      {"text", reg::kTypeSz, BytesOf(std::string("abc", 4))},
      {"empty", reg::kTypeSz, {}},
      {"nul inside", reg::kTypeSz, BytesOf(std::string("ab\0cd", 6))},
      {"expand", reg::kTypeExpandSz, BytesOf(std::string("%SystemRoot%\\x.exe", 19))},
      {"dword", reg::kTypeDword, {1, 0, 0, 0}},
      {"binary", reg::kTypeBinary, {0, 255, 7}},
      {"multi", reg::kTypeMultiSz, BytesOf(std::string("a\0b\0", 5))},
  };
  const RegKey key = this->Create("values");
  for (const auto& c : cases) {
    this->Set(key, c.name, c.type, c.data);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto stored = static_cast<std::uint32_t>(c.data.size());
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    ASSERT_EQ(this->Api().QueryValueEx(key, c.name, &type, nullptr, &size), reg::kSuccess);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(size, stored);

    Bytes buffer(stored + 8, 0xAA);
    size = static_cast<std::uint32_t>(buffer.size());
    ASSERT_EQ(this->Api().QueryValueEx(key, c.name, &type, buffer.data(), &size), reg::kSuccess);
    EXPECT_EQ(size, stored);
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + stored), c.data);

    if (stored > 0) {
      size = stored - 1;
      EXPECT_EQ(this->Api().QueryValueEx(key, c.name, &type, buffer.data(), &size), reg::kMoreData);
      EXPECT_EQ(size, stored);
    }
  }
}

TYPED_TEST_P(RegistryContract, EnumValueListsEveryValueWithItsNameTypeAndData) {
  struct Written {
    std::string name;
    std::uint32_t type;
    Bytes data;
    bool operator<(const Written& other) const { return name < other.name; }
    bool operator==(const Written& other) const = default;
  };
  std::vector<Written> written = {{"", reg::kTypeExpandSz, BytesOf(std::string("%A%\\a.exe", 10))},
                                  {"Path", reg::kTypeSz, BytesOf(std::string("C:\\A", 5))},
                                  {"count", reg::kTypeDword, {7, 0, 0, 0}},
                                  {"none", reg::kTypeBinary, {}}};
  const RegKey key = this->Create("values");
  for (const auto& value : written) {
    this->Set(key, value.name.c_str(), value.type, value.data);
  }
  std::vector<Written> listed;
  for (std::uint32_t index = 0;; ++index) {
    char name[64];
    std::uint32_t nameLength = sizeof name;
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    const RegStatus sized = this->Api().EnumValue(key, index, name, &nameLength, &type, nullptr, &size);
    if (sized == reg::kNoMoreItems) {
      break;
    }
    ASSERT_EQ(sized, reg::kSuccess) << index;
    Bytes data(size + 4, 0xAA);
    std::uint32_t room = static_cast<std::uint32_t>(data.size());
    nameLength = sizeof name;
    ASSERT_EQ(this->Api().EnumValue(key, index, name, &nameLength, &type, data.data(), &room), reg::kSuccess);
    EXPECT_EQ(room, size);
    data.resize(room);
    listed.push_back({std::string(name, nameLength), type, data});
  }
  std::sort(written.begin(), written.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_TRUE(listed == written);
}

TYPED_TEST_P(RegistryContract, EnumValueNeedsRoomForTheNameAndItsNulAndForTheData) {
  const RegKey key = this->Create("values");
  this->Set(key, "abc", reg::kTypeBinary, {1, 2, 3});
  char name[8];
  std::uint32_t nameLength = 3;
  std::uint32_t size = 8;
  std::uint8_t data[8];
  EXPECT_EQ(this->Api().EnumValue(key, 0, name, &nameLength, nullptr, data, &size), reg::kMoreData);
  nameLength = sizeof name;
  size = 2;
  EXPECT_EQ(this->Api().EnumValue(key, 0, name, &nameLength, nullptr, data, &size), reg::kMoreData);
  EXPECT_EQ(size, 3u);
  nameLength = sizeof name;
  EXPECT_EQ(this->Api().EnumValue(key, 1, name, &nameLength, nullptr, nullptr, nullptr), reg::kNoMoreItems);
}

TYPED_TEST_P(RegistryContract, MissingValuesFailWithFileNotFound) {
  const RegKey key = this->Create("fresh");
  std::uint32_t size = 0;
  EXPECT_EQ(this->Api().QueryValueEx(key, "", nullptr, nullptr, &size), reg::kFileNotFound);
  EXPECT_EQ(this->Api().QueryValueEx(key, "Path", nullptr, nullptr, &size), reg::kFileNotFound);
}

TYPED_TEST_P(RegistryContract, SettingAValueAgainReplacesItsTypeAndData) {
  const RegKey key = this->Create("entry");
  this->Set(key, "Path", reg::kTypeSz, BytesOf(std::string("a longer text", 14)));
  this->Set(key, "path", reg::kTypeDword, {9, 0, 0, 0});
  std::uint32_t type = 0;
  std::uint32_t size = 0;
  ASSERT_EQ(this->Api().QueryValueEx(key, "Path", &type, nullptr, &size), reg::kSuccess);
  EXPECT_EQ(type, reg::kTypeDword);
  EXPECT_EQ(size, 4u);
}

TYPED_TEST_P(RegistryContract, HandlesAllowOnlyTheRightsTheyWereOpenedWith) {
  this->Create("child");
  const RegKey readOnly = this->Open("", reg::kKeyQueryValue);
  const RegKey writeOnly = this->Open("", reg::kKeySetValue);
  ASSERT_NE(readOnly, 0u);
  ASSERT_NE(writeOnly, 0u);
  const std::uint8_t byte = 1;
  std::uint32_t size = 0;
  char name[16];
  std::uint32_t length = sizeof name;
  EXPECT_EQ(this->Api().SetValueEx(readOnly, "v", reg::kTypeBinary, &byte, 1), reg::kAccessDenied);
  EXPECT_EQ(this->Api().EnumKeyEx(readOnly, 0, name, &length), reg::kAccessDenied);
  EXPECT_EQ(this->Api().SetValueEx(writeOnly, "v", reg::kTypeBinary, &byte, 1), reg::kSuccess);
  EXPECT_EQ(this->Api().QueryValueEx(writeOnly, "v", nullptr, nullptr, &size), reg::kAccessDenied);
  // Windows also refuses QueryInfoKey without KEY_QUERY_VALUE; Wine 8 does not check.
}

TYPED_TEST_P(RegistryContract, HandlesOpenedForReadingListAndReadButDoNotWrite) {
  const RegKey full = this->Create("entry\\child");
  this->Set(full, "v", reg::kTypeSz, BytesOf(std::string("x", 2)));
  const RegKey reading = this->Open("entry", reg::kKeyRead);
  ASSERT_NE(reading, 0u);
  std::uint32_t count = 0;
  EXPECT_EQ(this->Api().QueryInfoKey(reading, &count, nullptr), reg::kSuccess);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(this->SubKeys(reading), std::vector<std::string>{"child"});
  const RegKey child = this->Open("entry\\child", reg::kKeyRead);
  std::uint32_t size = 0;
  EXPECT_EQ(this->Api().QueryValueEx(child, "v", nullptr, nullptr, &size), reg::kSuccess);
  EXPECT_EQ(size, 2u);
  const std::uint8_t byte = 1;
  EXPECT_EQ(this->Api().SetValueEx(child, "v", reg::kTypeBinary, &byte, 1), reg::kAccessDenied);
}

TYPED_TEST_P(RegistryContract, DeleteKeyRefusesKeysThatHaveSubkeys) {
  this->Create("entry\\sub");
  EXPECT_EQ(this->Api().DeleteKeyEx(this->Scratch(), "entry", 0), reg::kAccessDenied);
  EXPECT_NE(this->Open("entry\\sub"), 0u);
  EXPECT_EQ(this->Api().DeleteKeyEx(this->Scratch(), "entry\\sub", 0), reg::kSuccess);
  EXPECT_EQ(this->Api().DeleteKeyEx(this->Scratch(), "entry", 0), reg::kSuccess);
  EXPECT_EQ(this->Open("entry"), 0u);
  EXPECT_EQ(this->Api().DeleteKeyEx(this->Scratch(), "entry", 0), reg::kFileNotFound);
}

TYPED_TEST_P(RegistryContract, HandlesAreIndependentAndCloseOnlyOnce) {
  this->Create("entry");
  const RegKey first = this->Open("entry");
  const RegKey second = this->Open("entry");
  ASSERT_NE(first, 0u);
  ASSERT_NE(first, second);
  this->Forget(first);
  EXPECT_EQ(this->Api().CloseKey(first), reg::kSuccess);
  EXPECT_EQ(this->Api().QueryInfoKey(second, nullptr, nullptr), reg::kSuccess);
  std::uint32_t size = 0;
  EXPECT_EQ(this->Api().QueryValueEx(first, "", nullptr, nullptr, &size), reg::kInvalidHandle);
  EXPECT_EQ(this->Api().CloseKey(first), reg::kInvalidHandle);
}

TYPED_TEST_P(RegistryContract, HandlesToADeletedKeyReportItDeleted) {
  const RegKey key = this->Create("entry");
  ASSERT_EQ(this->Api().DeleteKeyEx(this->Scratch(), "entry", 0), reg::kSuccess);
  const std::uint8_t byte = 1;
  std::uint32_t size = 0;
  EXPECT_EQ(this->Api().SetValueEx(key, "v", reg::kTypeBinary, &byte, 1), reg::kKeyDeleted);
  EXPECT_EQ(this->Api().QueryValueEx(key, "v", nullptr, nullptr, &size), reg::kKeyDeleted);
}

TYPED_TEST_P(RegistryContract, AnEmptySubkeyOpensTheBaseAgain) {
  const RegKey again = this->Open("");
  ASSERT_NE(again, 0u);
  EXPECT_NE(again, this->Scratch());
  this->Set(again, "v", reg::kTypeBinary, {5});
  std::uint32_t size = 0;
  EXPECT_EQ(this->Api().QueryValueEx(this->Scratch(), "v", nullptr, nullptr, &size), reg::kSuccess);
}

TYPED_TEST_P(RegistryContract, PathsAreTakenBelowThePredefinedRoot) {
  this->Create("entry");
  RegKey key = 0;
  const std::string path = std::string(kScratchPath) + "\\entry";
  ASSERT_EQ(this->Api().OpenKeyEx(kHKeyLocalMachine, path.c_str(), reg::kKeyAllAccess, &key), reg::kSuccess);
  EXPECT_EQ(this->Api().CloseKey(key), reg::kSuccess);
}

TYPED_TEST_P(RegistryContract, KeyNamesHaveAtMost255Characters) {
  const std::string longest(reg::kMaxKeyNameLength, 'k');
  this->Set(this->Create(longest), "", reg::kTypeSz, BytesOf(std::string("x", 2)));
  std::uint32_t size = 0;
  EXPECT_EQ(this->Api().QueryValueEx(this->Open(longest), "", nullptr, nullptr, &size), reg::kSuccess);

  // Windows refuses a 256th character as well; Wine 8 accepts that one.
  const std::string tooLong(reg::kMaxKeyNameLength + 2, 'k');
  RegKey key = 0;
  EXPECT_EQ(this->Api().CreateKeyEx(this->Scratch(), tooLong.c_str(), reg::kOptionNonVolatile, reg::kKeyAllAccess,
                                    &key, nullptr),
            reg::kInvalidParameter);
  EXPECT_EQ(this->Api().OpenKeyEx(this->Scratch(), tooLong.c_str(), reg::kKeyAllAccess, &key), reg::kInvalidParameter);
  EXPECT_EQ(this->SubKeys(this->Scratch()), std::vector<std::string>{longest});
}

TYPED_TEST_P(RegistryContract, SubkeyPathsLongerThan260CharactersFailWithMoreData) {
  const std::string parent(200, 'p');
  const std::string fits = parent + "\\" + std::string(59, 'c');
  ASSERT_EQ(fits.size(), reg::kMaxAnsiSubKeyPathLength);
  this->Create(fits);
  EXPECT_NE(this->Open(fits), 0u);

  const std::string child(60, 'c');
  const std::string overlong = parent + "\\" + child;
  RegKey key = 0;
  EXPECT_EQ(this->Api().CreateKeyEx(this->Scratch(), overlong.c_str(), reg::kOptionNonVolatile, reg::kKeyAllAccess,
                                    &key, nullptr),
            reg::kMoreData);
  EXPECT_EQ(this->Api().OpenKeyEx(this->Scratch(), overlong.c_str(), reg::kKeyAllAccess, &key), reg::kMoreData);
  EXPECT_EQ(this->SubKeys(this->Open(parent)), std::vector<std::string>{std::string(59, 'c')});
  // Below its parent the same key is a short path.
  const RegKey parentKey = this->Open(parent);
  EXPECT_EQ(this->Api().CreateKeyEx(parentKey, child.c_str(), reg::kOptionNonVolatile, reg::kKeyAllAccess, &key,
                                    nullptr),
            reg::kSuccess);
  this->Keep(key);
  EXPECT_EQ(this->Api().DeleteKeyEx(this->Scratch(), overlong.c_str(), 0), reg::kMoreData);
  EXPECT_EQ(this->Api().DeleteKeyEx(parentKey, child.c_str(), 0), reg::kSuccess);
}

// Where a key made in each registry view lands, as a program that asks for no view sees it.
struct ViewCase {
  RegKey root;
  std::uint32_t view;
  RegKey landsBelow;
  const char* landsAt;
  RegKey notBelow;
  const char* notAt;
};
inline constexpr char kViewProbePath[] = "SOFTWARE\\VantrellContractTest\\ViewProbe";
inline constexpr char kViewProbe32BitRoot[] = "SOFTWARE\\Wow6432Node\\VantrellContractTest";
inline constexpr ViewCase kViewCases[] = {
    {kHKeyLocalMachine, 0, kHKeyLocalMachine, kViewProbePath, kHKeyLocalMachine,
     "SOFTWARE\\Wow6432Node\\VantrellContractTest\\ViewProbe"},
    {kHKeyLocalMachine, reg::kKeyWow64_32Key, kHKeyLocalMachine,
     "SOFTWARE\\Wow6432Node\\VantrellContractTest\\ViewProbe", kHKeyLocalMachine, kViewProbePath},
    {kHKeyCurrentUser, 0, kHKeyCurrentUser, kViewProbePath, kHKeyLocalMachine, kViewProbePath},
};

// The probe trees of every view are gone before and after each case, also when one fails.
class ViewProbeTrees {
 public:
  explicit ViewProbeTrees(RegistryApi& api) : api_(api) { Remove(); }
  ~ViewProbeTrees() { Remove(); }
  ViewProbeTrees(const ViewProbeTrees&) = delete;
  ViewProbeTrees& operator=(const ViewProbeTrees&) = delete;

 private:
  void Remove() {
    DeleteTree(api_, kHKeyLocalMachine, kViewProbePath);
    DeleteTree(api_, kHKeyLocalMachine, kViewProbe32BitRoot);
    DeleteTree(api_, kHKeyCurrentUser, kContractRootPath);
  }
  RegistryApi& api_;
};

TYPED_TEST_P(RegistryContract, EachRegistryViewIsATreeOfItsOwn) {
  RegistryApi& api = this->Api();
  for (const ViewCase& c : kViewCases) {
    SCOPED_TRACE(c.landsAt);
    ViewProbeTrees trees(api);
    RegKey made = 0;
    ASSERT_EQ(api.CreateKeyEx(c.root, kViewProbePath, reg::kOptionNonVolatile, reg::kKeyAllAccess | c.view, &made,
                              nullptr),
              reg::kSuccess);
    // Below a handle of the view, paths stay in the view without asking for it again.
    RegKey child = 0;
    ASSERT_EQ(api.CreateKeyEx(made, "child", reg::kOptionNonVolatile, reg::kKeyAllAccess, &child, nullptr),
              reg::kSuccess);
    api.CloseKey(child);
    api.CloseKey(made);

    RegKey seen = 0;
    ASSERT_EQ(api.OpenKeyEx(c.landsBelow, (std::string(c.landsAt) + "\\child").c_str(), reg::kKeyRead, &seen),
              reg::kSuccess);
    api.CloseKey(seen);
    EXPECT_EQ(api.OpenKeyEx(c.notBelow, c.notAt, reg::kKeyRead, &seen), reg::kFileNotFound);
    ASSERT_EQ(api.OpenKeyEx(c.root, kViewProbePath, reg::kKeyRead | c.view, &seen), reg::kSuccess);
    api.CloseKey(seen);

    const std::string childPath = std::string(kViewProbePath) + "\\child";
    EXPECT_EQ(api.DeleteKeyEx(c.root, childPath.c_str(), c.view), reg::kSuccess);
    EXPECT_EQ(api.DeleteKeyEx(c.root, kViewProbePath, c.view), reg::kSuccess);
    EXPECT_EQ(api.OpenKeyEx(c.landsBelow, c.landsAt, reg::kKeyRead, &seen), reg::kFileNotFound);
  }
}

REGISTER_TYPED_TEST_SUITE_P(RegistryContract, CreateMakesMissingKeysAlongThePath,
                            OpeningAMissingKeyFailsWithFileNotFound, NamesIgnoreLetterCaseAndKeepIt,
                            ATrailingBackslashNamesTheSameKey, ASubkeyPathCannotStartWithABackslash,
                            SubkeysEnumerateSortedWithoutRegardToLetterCase,
                            QueryInfoKeyCountsDirectSubkeysAndTheLongestName,
                            EnumKeyExNeedsRoomForTheNulAndEndsWithNoMoreItems,
                            ValuesReadBackWithTheirExactTypeAndSize, EnumValueListsEveryValueWithItsNameTypeAndData,
                            EnumValueNeedsRoomForTheNameAndItsNulAndForTheData, MissingValuesFailWithFileNotFound,
                            SettingAValueAgainReplacesItsTypeAndData, HandlesAllowOnlyTheRightsTheyWereOpenedWith,
                            HandlesOpenedForReadingListAndReadButDoNotWrite,
                            DeleteKeyRefusesKeysThatHaveSubkeys, HandlesAreIndependentAndCloseOnlyOnce,
                            HandlesToADeletedKeyReportItDeleted, AnEmptySubkeyOpensTheBaseAgain,
                            PathsAreTakenBelowThePredefinedRoot, KeyNamesHaveAtMost255Characters,
                            SubkeyPathsLongerThan260CharactersFailWithMoreData, EachRegistryViewIsATreeOfItsOwn);

}  // namespace vantrell::contract
