#pragma once
// The behaviour of RegistryApi's UTF-16 calls that the store relies on, and how they meet
// the ANSI calls, as one typed suite. The ANSI side counts on the UTF-8 code page: the Wine
// test executable asks for it in its manifest, as the program does.
//
// Usage: INSTANTIATE_TYPED_TEST_SUITE_P(Name, RegistryWideContract, ScratchKeyEnv<SomeApi>);
#include <cstdint>
#include <string>
#include <vector>

#include "contract/registry_contract_fixture.h"

namespace vantrell::contract {

template <typename Env>
class RegistryWideContract : public RegistryContract<Env> {};

TYPED_TEST_SUITE_P(RegistryWideContract);

inline const std::u16string kLoneHigh(1, char16_t(0xD800));
inline const std::u16string kLoneLow(1, char16_t(0xDC00));
inline constexpr char kReplacementUtf8[] = "\xEF\xBF\xBD";

TYPED_TEST_P(RegistryWideContract, LoneSurrogateNamesComeBackUnitForUnitAndAsReplacementThroughAnsi) {
  const std::u16string high = u"h" + kLoneHigh + u"x";
  const std::u16string low = u"l" + kLoneLow + u"x";
  this->CreateW(high);
  const RegKey key = this->CreateW(low);
  EXPECT_EQ(this->SubKeysW(this->Scratch()), (std::vector<std::u16string>{high, low}));
  EXPECT_EQ(this->SubKeys(this->Scratch()),
            (std::vector<std::string>{std::string("h") + kReplacementUtf8 + "x", std::string("l") + kReplacementUtf8 + "x"}));
  // The replacement names another key, which does not exist.
  EXPECT_EQ(this->Open(std::string("h") + kReplacementUtf8 + "x"), 0u);
  EXPECT_NE(this->OpenW(high), 0u);

  const std::u16string valueName = u"v" + kLoneHigh;
  this->SetW(key, valueName.c_str(), reg::kTypeBinary, {1});
  char16_t wideName[8];
  std::uint32_t wideLength = 8;
  ASSERT_EQ(this->Api().EnumValueW(key, 0, wideName, &wideLength, nullptr, nullptr, nullptr), reg::kSuccess);
  EXPECT_EQ(std::u16string(wideName, wideLength), valueName);
  char ansiName[8];
  std::uint32_t ansiLength = 8;
  ASSERT_EQ(this->Api().EnumValue(key, 0, ansiName, &ansiLength, nullptr, nullptr, nullptr), reg::kSuccess);
  EXPECT_EQ(std::string(ansiName, ansiLength), std::string("v") + kReplacementUtf8);
  std::uint32_t size = 0;
  EXPECT_EQ(this->Api().QueryValueEx(key, ansiName, nullptr, nullptr, &size), reg::kFileNotFound);
  EXPECT_EQ(this->Api().QueryValueExW(key, valueName.c_str(), nullptr, nullptr, &size), reg::kSuccess);
}

// A value written through one face, and the bytes each face reads back.
struct CrossFaceCase {
  const char* what;
  bool writtenWide;
  std::uint32_t type;
  Bytes written;
  Bytes readWide;
  Bytes readAnsi;
};

inline std::vector<CrossFaceCase> CrossFaceCases() {
  const std::string mixed = "\xD0\x96\xE4\xB8\xAD\xF0\x9F\x98\x80";  // Ж, 中 and an emoji
  const std::u16string mixed16 = u"\u0416\u4E2D\U0001F600";
  const Bytes utf8Nul = BytesOf(mixed + '\0');
  const Bytes utf16Nul = Utf16Bytes(mixed16 + u'\0');
  const std::u16string loneInText{u'a', kLoneHigh[0], u'\0'};
  const std::u16string loneInList{u'a', u'\0', kLoneLow[0], u'\0', u'\0'};
  return {
      {"REG_SZ through ANSI", false, reg::kTypeSz, utf8Nul, utf16Nul, utf8Nul},
      {"REG_SZ through UTF-16", true, reg::kTypeSz, utf16Nul, utf16Nul, utf8Nul},
      {"REG_EXPAND_SZ through ANSI", false, reg::kTypeExpandSz, BytesOf(std::string("%\xD0\x96%\0", 5)),
       Utf16Bytes(std::u16string(u"%\u0416%\0", 4)), BytesOf(std::string("%\xD0\x96%\0", 5))},
      {"REG_MULTI_SZ through ANSI", false, reg::kTypeMultiSz, BytesOf(std::string("a\0\xD0\x96\0\0", 6)),
       Utf16Bytes(std::u16string(u"a\0\u0416\0\0", 5)), BytesOf(std::string("a\0\xD0\x96\0\0", 6))},
      {"bad UTF-8 through ANSI", false, reg::kTypeSz, BytesOf(std::string("\x80" "a\0", 3)),
       Utf16Bytes(std::u16string(u"\uFFFDa\0", 3)), BytesOf(std::string("\xEF\xBF\xBD" "a\0", 5))},
      {"a lone surrogate through UTF-16", true, reg::kTypeSz, Utf16Bytes(loneInText), Utf16Bytes(loneInText),
       BytesOf(std::string("a\xEF\xBF\xBD\0", 5))},
      {"a lone surrogate in REG_MULTI_SZ", true, reg::kTypeMultiSz, Utf16Bytes(loneInList), Utf16Bytes(loneInList),
       BytesOf(std::string("a\0\xEF\xBF\xBD\0\0", 7))},
      {"an odd byte after the last unit", true, reg::kTypeSz, {'a', 0, 'b'}, {'a', 0, 'b'}, {'a'}},
      {"empty text", false, reg::kTypeSz, {}, {}, {}},
      {"binary through ANSI", false, reg::kTypeBinary, {0xD0, 0x96, 0}, {0xD0, 0x96, 0}, {0xD0, 0x96, 0}},
      {"a DWORD through UTF-16", true, reg::kTypeDword, {0x16, 0x04, 0, 0}, {0x16, 0x04, 0, 0}, {0x16, 0x04, 0, 0}},
  };
}

// Reads the value "v" of key through one face, by query and by enumeration, with its size
// asked first and with a buffer one byte short.
inline void ExpectReadBack(RegistryApi& api, RegKey key, bool wide, std::uint32_t type, const Bytes& expected) {
  SCOPED_TRACE(wide ? "read through UTF-16" : "read through ANSI");
  const auto query = [&](std::uint8_t* data, std::uint32_t* size, std::uint32_t* typeOut) {
    return wide ? api.QueryValueExW(key, u"v", typeOut, data, size) : api.QueryValueEx(key, "v", typeOut, data, size);
  };
  const auto enumerate = [&](std::uint8_t* data, std::uint32_t* size) {
    char name[4];
    char16_t wideName[4];
    std::uint32_t nameLength = 4;
    return wide ? api.EnumValueW(key, 0, wideName, &nameLength, nullptr, data, size)
                : api.EnumValue(key, 0, name, &nameLength, nullptr, data, size);
  };
  const auto needed = static_cast<std::uint32_t>(expected.size());
  std::uint32_t storedType = 0;
  std::uint32_t size = 0;
  ASSERT_EQ(query(nullptr, &size, &storedType), reg::kSuccess);
  EXPECT_EQ(storedType, type);
  EXPECT_EQ(size, needed);
  Bytes buffer(needed + 8, 0xAA);
  size = static_cast<std::uint32_t>(buffer.size());
  ASSERT_EQ(query(buffer.data(), &size, nullptr), reg::kSuccess);
  EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + size), expected);

  size = 0;
  ASSERT_EQ(enumerate(nullptr, &size), reg::kSuccess);
  EXPECT_EQ(size, needed);
  size = static_cast<std::uint32_t>(buffer.size());
  ASSERT_EQ(enumerate(buffer.data(), &size), reg::kSuccess);
  EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + size), expected);

  if (needed > 0) {
    size = needed - 1;
    EXPECT_EQ(query(buffer.data(), &size, nullptr), reg::kMoreData);
    EXPECT_EQ(size, needed);
    size = needed - 1;
    EXPECT_EQ(enumerate(buffer.data(), &size), reg::kMoreData);
    EXPECT_EQ(size, needed);
  }
}

TYPED_TEST_P(RegistryWideContract, TextValuesReadBackThroughEitherFaceWithTheSizesOfThatFace) {
  const auto cases = CrossFaceCases();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const CrossFaceCase& c = cases[i];
    SCOPED_TRACE(c.what);
    const RegKey key = this->Create("case" + std::to_string(i));
    const auto size = static_cast<std::uint32_t>(c.written.size());
    ASSERT_EQ(c.writtenWide ? this->Api().SetValueExW(key, u"v", c.type, c.written.data(), size)
                            : this->Api().SetValueEx(key, "v", c.type, c.written.data(), size),
              reg::kSuccess);
    ExpectReadBack(this->Api(), key, true, c.type, c.readWide);
    ExpectReadBack(this->Api(), key, false, c.type, c.readAnsi);
  }
}

TYPED_TEST_P(RegistryWideContract, SubkeyNamesCountUnitsThroughUtf16AndBytesThroughAnsi) {
  const std::u16string name = u"\u0416\u0443\u043A";  // Жук: 3 units, 6 UTF-8 bytes
  this->CreateW(name);
  std::uint32_t longest = 0;
  ASSERT_EQ(this->Api().QueryInfoKey(this->Scratch(), nullptr, &longest), reg::kSuccess);
  EXPECT_EQ(longest, 3u);  // units, also for the ANSI call

  char16_t wide[8];
  std::uint32_t length = 3;
  EXPECT_EQ(this->Api().EnumKeyExW(this->Scratch(), 0, wide, &length), reg::kMoreData);
  length = 4;
  ASSERT_EQ(this->Api().EnumKeyExW(this->Scratch(), 0, wide, &length), reg::kSuccess);
  EXPECT_EQ(std::u16string(wide, length), name);
  char ansi[8];
  length = 6;
  EXPECT_EQ(this->Api().EnumKeyEx(this->Scratch(), 0, ansi, &length), reg::kMoreData);
  length = 7;
  ASSERT_EQ(this->Api().EnumKeyEx(this->Scratch(), 0, ansi, &length), reg::kSuccess);
  EXPECT_EQ(std::string(ansi, length), "\xD0\x96\xD1\x83\xD0\xBA");
  length = 8;
  EXPECT_EQ(this->Api().EnumKeyExW(this->Scratch(), 1, wide, &length), reg::kNoMoreItems);
}

TYPED_TEST_P(RegistryWideContract, NamesOpenInTheOtherLetterCase) {
  struct Case {
    const char* what;
    std::u16string upper;
    std::u16string lower;
    std::string lowerUtf8;
  };
  const Case cases[] = {
      {"Cyrillic", u"\u0416\u0423\u041A", u"\u0436\u0443\u043A", "\xD0\xB6\xD1\x83\xD0\xBA"},
      {"Cyrillic beyond the basic letters", u"\u0401\u040F\u0460", u"\u0451\u045F\u0461",
       "\xD1\x91\xD1\x9F\xD1\xA1"},
      {"Greek", u"\u0391\u03A9\u0386", u"\u03B1\u03C9\u03AC", "\xCE\xB1\xCF\x89\xCE\xAC"},
      {"Latin-1", u"\u00C0\u00DE\u0178", u"\u00E0\u00FE\u00FF", "\xC3\xA0\xC3\xBE\xC3\xBF"},
      {"Latin Extended-A and B", u"\u0141\u017D\u0218", u"\u0142\u017E\u0219", "\xC5\x82\xC5\xBE\xC8\x99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool upperFirst : {true, false}) {
      const std::u16string& made = upperFirst ? c.upper : c.lower;
      const std::u16string& other = upperFirst ? c.lower : c.upper;
      const RegKey key = this->CreateW(made);
      this->SetW(key, made.c_str(), reg::kTypeBinary, {1});
      std::uint32_t disposition = 0;
      this->CreateW(other, &disposition);
      EXPECT_EQ(disposition, reg::kOpenedExistingKey);
      std::uint32_t size = 0;
      EXPECT_EQ(this->Api().QueryValueExW(this->OpenW(other), other.c_str(), nullptr, nullptr, &size), reg::kSuccess);
      EXPECT_NE(this->Open(c.lowerUtf8), 0u);
      EXPECT_EQ(this->SubKeysW(this->Scratch()), std::vector<std::u16string>{made});
      ASSERT_EQ(this->Api().DeleteKeyExW(this->Scratch(), other.c_str(), 0), reg::kSuccess);
    }
  }
}

TYPED_TEST_P(RegistryWideContract, CreateKeyExWSaysWhetherItMadeTheKey) {
  std::uint32_t disposition = 0;
  this->CreateW(u"a\\\u0436", &disposition);
  EXPECT_EQ(disposition, reg::kCreatedNewKey);
  this->CreateW(u"A\\\u0416", &disposition);
  EXPECT_EQ(disposition, reg::kOpenedExistingKey);
  EXPECT_NE(this->OpenW(u"a"), 0u);
}

TYPED_TEST_P(RegistryWideContract, DeleteKeyExWRefusesKeysThatHaveSubkeys) {
  this->CreateW(u"entry\\sub");
  EXPECT_EQ(this->Api().DeleteKeyExW(this->Scratch(), u"entry", 0), reg::kAccessDenied);
  EXPECT_NE(this->OpenW(u"entry\\sub"), 0u);
  EXPECT_EQ(this->Api().DeleteKeyExW(this->Scratch(), u"ENTRY\\SUB", 0), reg::kSuccess);
  EXPECT_EQ(this->Api().DeleteKeyExW(this->Scratch(), u"entry", 0), reg::kSuccess);
  EXPECT_EQ(this->OpenW(u"entry"), 0u);
  EXPECT_EQ(this->Api().DeleteKeyExW(this->Scratch(), u"entry", 0), reg::kFileNotFound);
}

TYPED_TEST_P(RegistryWideContract, DeleteValueWRemovesOnlyTheNamedValue) {
  const RegKey key = this->CreateW(u"entry");
  this->SetW(key, nullptr, reg::kTypeSz, Utf16Bytes(std::u16string(u"x\0", 2)));
  this->SetW(key, u"Path", reg::kTypeSz, Utf16Bytes(std::u16string(u"y\0", 2)));
  this->SetW(key, u"\u0416", reg::kTypeBinary, {1});
  const RegKey reading = this->OpenW(u"entry", reg::kKeyRead);
  EXPECT_EQ(this->Api().DeleteValueW(reading, u"Path"), reg::kAccessDenied);

  EXPECT_EQ(this->Api().DeleteValueW(key, u"PATH"), reg::kSuccess);
  EXPECT_EQ(this->Api().DeleteValueW(key, u"Path"), reg::kFileNotFound);
  std::uint32_t size = 0;
  EXPECT_EQ(this->Api().QueryValueExW(key, u"Path", nullptr, nullptr, &size), reg::kFileNotFound);
  EXPECT_EQ(this->Api().QueryValueExW(key, u"", nullptr, nullptr, &size), reg::kSuccess);
  // The empty name is the default value, as the null one is.
  EXPECT_EQ(this->Api().DeleteValueW(key, u""), reg::kSuccess);
  EXPECT_EQ(this->Api().QueryValueExW(key, nullptr, nullptr, nullptr, &size), reg::kFileNotFound);
  EXPECT_EQ(this->Api().DeleteValueW(key, u"\u0436"), reg::kSuccess);
  char16_t name[8];
  std::uint32_t length = 8;
  EXPECT_EQ(this->Api().EnumValueW(key, 0, name, &length, nullptr, nullptr, nullptr), reg::kNoMoreItems);
}

TYPED_TEST_P(RegistryWideContract, ValueNamesHaveAtMost16383Units) {
  const RegKey key = this->CreateW(u"entry");
  const std::u16string longest(reg::kMaxValueNameLength, u'\u0436');
  this->SetW(key, longest.c_str(), reg::kTypeBinary, {1});
  std::uint32_t size = 0;
  EXPECT_EQ(this->Api().QueryValueExW(key, longest.c_str(), nullptr, nullptr, &size), reg::kSuccess);
  std::u16string name(reg::kMaxValueNameLength + 1, u'\0');
  auto length = static_cast<std::uint32_t>(reg::kMaxValueNameLength);
  EXPECT_EQ(this->Api().EnumValueW(key, 0, name.data(), &length, nullptr, nullptr, nullptr), reg::kMoreData);
  length = static_cast<std::uint32_t>(name.size());
  ASSERT_EQ(this->Api().EnumValueW(key, 0, name.data(), &length, nullptr, nullptr, nullptr), reg::kSuccess);
  EXPECT_EQ(name.substr(0, length), longest);

  const std::u16string tooLong(reg::kMaxValueNameLength + 1, u'v');
  const std::uint8_t byte = 1;
  EXPECT_EQ(this->Api().SetValueExW(key, tooLong.c_str(), reg::kTypeBinary, &byte, 1), reg::kInvalidParameter);
  EXPECT_EQ(this->Api().QueryValueExW(key, tooLong.c_str(), nullptr, nullptr, &size), reg::kFileNotFound);
}

TYPED_TEST_P(RegistryWideContract, Utf16PathsMayBeLongerThan260Units) {
  const std::u16string parent(200, u'p');
  const std::u16string overlong = parent + u"\\" + std::u16string(60, u'c');
  this->CreateW(overlong);
  EXPECT_NE(this->OpenW(overlong), 0u);
  EXPECT_EQ(this->Api().DeleteKeyExW(this->Scratch(), overlong.c_str(), 0), reg::kSuccess);
  EXPECT_EQ(this->SubKeysW(this->OpenW(parent)), std::vector<std::u16string>{});
}

REGISTER_TYPED_TEST_SUITE_P(RegistryWideContract, LoneSurrogateNamesComeBackUnitForUnitAndAsReplacementThroughAnsi,
                            TextValuesReadBackThroughEitherFaceWithTheSizesOfThatFace,
                            SubkeyNamesCountUnitsThroughUtf16AndBytesThroughAnsi, NamesOpenInTheOtherLetterCase,
                            CreateKeyExWSaysWhetherItMadeTheKey, DeleteKeyExWRefusesKeysThatHaveSubkeys,
                            DeleteValueWRemovesOnlyTheNamedValue, ValueNamesHaveAtMost16383Units,
                            Utf16PathsMayBeLongerThan260Units);

}  // namespace vantrell::contract
