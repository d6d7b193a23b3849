// How the details show a value's name, type and data, and how far a large value is looked at.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/registry_api.h"
#include "store/value_text.h"

namespace vantrell {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kEllipsis = "\xE2\x80\xA6";

Bytes Utf16Bytes(const std::u16string& text) {
  Bytes bytes;
  for (char16_t unit : text) {
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

TEST(ValueText, NamesTheDefaultValue) {
  EXPECT_EQ(ValueNameText(u""), "(Default)");
  EXPECT_EQ(ValueNameText(u"Path"), "Path");
  EXPECT_EQ(ValueNameText(u"\u00C9t\u00E9"), "\xC3\x89t\xC3\xA9");
}

TEST(ValueText, NamesEachTypeTheShellWritesAndNumbersTheRest) {
  const struct {
    std::uint32_t type;
    const char* text;
  } kCases[] = {
      {0, "REG_NONE"},  {1, "REG_SZ"},    {2, "REG_EXPAND_SZ"}, {3, "REG_BINARY"},
      {4, "REG_DWORD"}, {7, "REG_MULTI_SZ"}, {11, "REG_QWORD"}, {5, "type 5"}, {0x12345, "type 74565"},
  };
  for (const auto& c : kCases) EXPECT_EQ(ValueTypeText(c.type), c.text) << c.type;
}

TEST(ValueText, ShowsDataReadably) {
  const struct {
    const char* what;
    std::uint32_t type;
    Bytes data;
    std::string text;
  } kCases[] = {
      {"text to its NUL", reg::kTypeSz, Utf16Bytes(u"C:\\a.exe\0junk"), "C:\\a.exe"},
      {"text without a NUL", reg::kTypeSz, Utf16Bytes(u"ab"), "ab"},
      {"expandable text unexpanded", reg::kTypeExpandSz, Utf16Bytes(std::u16string(u"%A%\\b") + u'\0'), "%A%\\b"},
      {"empty text", reg::kTypeSz, {}, ""},
      {"strings each quoted", reg::kTypeMultiSz, Utf16Bytes(std::u16string(u"one\0two words\0\0", 15)),
       "\"one\" \"two words\""},
      {"an empty list", reg::kTypeMultiSz, Utf16Bytes(std::u16string(1, u'\0')), ""},
      {"a number in decimal and hex", reg::kTypeDword, {1, 0, 0, 0}, "1 (0x00000001)"},
      {"the largest number", reg::kTypeDword, {0xFF, 0xFF, 0xFF, 0xFF}, "4294967295 (0xFFFFFFFF)"},
      {"a 64-bit number", 11, {0, 1, 0, 0, 0, 0, 0, 1}, "72057594037928192 (0x0100000000000100)"},
      {"a number of the wrong size as bytes", reg::kTypeDword, {1, 2}, "01 02"},
      {"binary as hex bytes", reg::kTypeBinary, {0, 0xAB, 0x7F}, "00 AB 7F"},
      {"no data", reg::kTypeNone, {}, "(no data)"},
      {"an unknown type as bytes", 42, {0x10}, "10"},
  };
  for (const auto& c : kCases) EXPECT_EQ(ValueDataText(c.type, c.data), c.text) << c.what;
}

TEST(ValueText, CutsWhatIsPastItsBoundWithAnEllipsis) {
  const std::u16string longText(kShownTextUnits + 1, u'x');
  EXPECT_EQ(ValueDataText(reg::kTypeSz, Utf16Bytes(longText)), std::string(kShownTextUnits, 'x') + kEllipsis);
  EXPECT_EQ(ValueDataText(reg::kTypeSz, Utf16Bytes(longText.substr(1))), std::string(kShownTextUnits, 'x'));

  const std::u16string longList = std::u16string(kShownTextUnits, u'y') + u'\0' + u"z" + u'\0' + u'\0';
  EXPECT_EQ(ValueDataText(reg::kTypeMultiSz, Utf16Bytes(longList)),
            "\"" + std::string(kShownTextUnits, 'y') + "\" " + kEllipsis);

  const Bytes manyBytes(kShownBytes + 1, 0xEE);
  const std::string shown = ValueDataText(reg::kTypeBinary, manyBytes);
  EXPECT_EQ(shown.size(), kShownBytes * 3 - 1 + 1 + kEllipsis.size());
  EXPECT_EQ(shown.substr(shown.size() - 3 - kEllipsis.size()), "EE " + kEllipsis);
}

TEST(ValueText, AHugeValueCostsNoMoreThanItsShownPart) {
  const Bytes huge(4 * 1024 * 1024, 'a');  // UTF-16 units U+6161, no NUL
  EXPECT_LE(ValueDataText(reg::kTypeSz, huge).size(), kShownTextUnits * 3 + kEllipsis.size());
  EXPECT_LE(ValueDataText(reg::kTypeMultiSz, huge).size(), kShownTextUnits * 3 + 8);
  EXPECT_LE(ValueDataText(reg::kTypeBinary, huge).size(), kShownBytes * 3 + kEllipsis.size());
}

}  // namespace
}  // namespace vantrell
