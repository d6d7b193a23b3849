// Reading registry files: each form a value may take, the encodings, and the first line that
// makes a file unreadable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/registry_api.h"
#include "reg_file_bytes.h"
#include "store/reg_file_parser.h"

namespace vantrell {
namespace {

using test::TextData;
using test::Utf16File;
using test::Utf8File;
using Bytes = std::vector<std::uint8_t>;

constexpr char16_t kKey[] = u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\a.exe";

std::u16string Header() { return u"Windows Registry Editor Version 5.00\r\n\r\n"; }

// The one value the file's one key holds.
RegFileValue OnlyValue(const RegFile& file) {
  EXPECT_FALSE(file.refusal.has_value());
  if (file.keys.size() != 1 || file.keys[0].values.size() != 1) {
    ADD_FAILURE() << "not one key of one value";
    return {};
  }
  return file.keys[0].values[0];
}

TEST(RegFileParserTest, EachFormOfAValueGivesTheRegistrysBytes) {
  struct Case {
    const char16_t* line;
    std::u16string name;
    std::uint32_t type;
    Bytes data;
  };
  const Case cases[] = {
      {u"@=\"C:\\\\Tools\\\\a.exe\"", u"", reg::kTypeSz, TextData(u"C:\\Tools\\a.exe")},
      {u"\"Path\"=\"say \\\"hi\\\"\"", u"Path", reg::kTypeSz, TextData(u"say \"hi\"")},
      {u"\"Empty\"=\"\"", u"Empty", reg::kTypeSz, TextData(u"")},
      {u"\"Lines\"=\"a\\r\\nb\"", u"Lines", reg::kTypeSz, TextData(u"a\r\nb")},
      {u"\"Na\\\"me\"=dword:0000002a", u"Na\"me", reg::kTypeDword, {0x2a, 0, 0, 0}},
      {u"\"D\"=DWORD:FFFFFFFF", u"D", reg::kTypeDword, {0xff, 0xff, 0xff, 0xff}},
      {u"\"D\"=dword:1", u"D", reg::kTypeDword, {1, 0, 0, 0}},
      {u"\"B\"=hex:00,ff,7F", u"B", reg::kTypeBinary, {0x00, 0xff, 0x7f}},
      {u"\"B\"=hex:", u"B", reg::kTypeBinary, {}},
      {u"\"E\"=hex(2):25,00,41,00,00,00", u"E", reg::kTypeExpandSz, TextData(u"%A")},
      {u"\"M\"=hex(7):61,00,00,00,00,00", u"M", reg::kTypeMultiSz, {0x61, 0, 0, 0, 0, 0}},
      {u"\"Q\"=hex(b):01,00,00,00,00,00,00,00", u"Q", 0xb, {1, 0, 0, 0, 0, 0, 0, 0}},
      {u"\"N\"=hex(0):", u"N", reg::kTypeNone, {}},
      {u"\"\u0418\u043c\u044f\u540d\"=\"\u5024\"", u"\u0418\u043c\u044f\u540d", reg::kTypeSz, TextData(u"\u5024")},
      {u"  \"S\" = \"x\"  ", u"S", reg::kTypeSz, TextData(u"x")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line, c.line + std::char_traits<char16_t>::length(c.line)).c_str());
    const RegFile file = ParseRegFile(Utf16File(Header() + u"[" + kKey + u"]\r\n" + c.line + u"\r\n"));
    const RegFileValue value = OnlyValue(file);
    EXPECT_EQ(value.name, c.name);
    EXPECT_FALSE(value.remove);
    EXPECT_EQ(value.type, c.type);
    EXPECT_EQ(value.data, c.data);
    EXPECT_EQ(value.line, 4u);
  }
}

TEST(RegFileParserTest, HexContinuedOnLaterLinesIsOneValueOfItsFirstLine) {
  const RegFile file = ParseRegFile(Utf16File(Header() + u"[" + kKey + u"]\r\n\"B\"=hex:01,02,\\\r\n  03,\\\r\n\t04\r\n"));
  const RegFileValue value = OnlyValue(file);
  EXPECT_EQ(value.data, (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(value.line, 4u);
}

TEST(RegFileParserTest, KeysDeletionsCommentsAndBlankLinesInFileOrder) {
  const RegFile file = ParseRegFile(Utf16File(Header() + u"; a comment\r\n[" + kKey + u"]\r\n\"x\"=-\r\n@=-\r\n\r\n[-" +
                                              kKey + u"\\Sub]\r\n"));
  ASSERT_FALSE(file.refusal.has_value());
  ASSERT_EQ(file.keys.size(), 2u);
  EXPECT_EQ(file.keys[0].path, kKey);
  EXPECT_FALSE(file.keys[0].remove);
  EXPECT_EQ(file.keys[0].line, 4u);
  ASSERT_EQ(file.keys[0].values.size(), 2u);
  EXPECT_TRUE(file.keys[0].values[0].remove);
  EXPECT_EQ(file.keys[0].values[0].name, u"x");
  EXPECT_TRUE(file.keys[0].values[1].remove);
  EXPECT_EQ(file.keys[0].values[1].name, u"");
  EXPECT_EQ(file.keys[1].path, std::u16string(kKey) + u"\\Sub");
  EXPECT_TRUE(file.keys[1].remove);
  EXPECT_EQ(file.keys[1].line, 8u);
}

TEST(RegFileParserTest, EveryEncodingReadsTheSameKeysAndValues) {
  const std::string utf8 =
      "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\x\\\xd0\x98.exe]\r\n@=\"\xe5\x90\x8d\"\r\n";
  const std::u16string utf16 = u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\x\\\u0418.exe]\r\n@=\"\u540d\"\r\n";
  Bytes bigEndian = {0xFE, 0xFF};
  for (const char16_t unit : utf16) bigEndian.insert(bigEndian.end(), {std::uint8_t(unit >> 8), std::uint8_t(unit & 0xFF)});
  Bytes utf8Marked = {0xEF, 0xBB, 0xBF};
  utf8Marked.insert(utf8Marked.end(), utf8.begin(), utf8.end());
  std::string lineFeedsOnly = utf8;
  std::erase(lineFeedsOnly, '\r');
  const RegFile expected = ParseRegFile(Utf16File(utf16));
  ASSERT_FALSE(expected.refusal.has_value());
  ASSERT_EQ(expected.keys.size(), 1u);
  EXPECT_EQ(expected.keys[0].path, u"HKEY_CURRENT_USER\\x\\\u0418.exe");
  for (const Bytes& bytes : {Utf8File(utf8), bigEndian, utf8Marked, Utf8File(lineFeedsOnly)}) {
    const RegFile file = ParseRegFile(bytes);
    ASSERT_FALSE(file.refusal.has_value());
    EXPECT_EQ(file.keys, expected.keys);
  }
}

TEST(RegFileParserTest, AnAnsiFileHoldsItsHexTextAsAnsiBytes) {
  const RegFile file = ParseRegFile(Utf8File("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\k]\r\n\"E\"=hex(2):25,41,00\r\n"));
  const RegFileValue value = OnlyValue(file);
  EXPECT_EQ(value.type, reg::kTypeExpandSz);
  EXPECT_EQ(value.data, TextData(u"%A"));
}

TEST(RegFileParserTest, TheFirstOffendingLineRefusesTheWholeFile) {
  struct Case {
    std::u16string body;  // after the header and a key on line 3
    RegFileProblem problem;
    std::size_t line;
  };
  const Case cases[] = {
      {u"junk\r\n", RegFileProblem::Unreadable, 4},
      {u"@=\"open\r\n", RegFileProblem::BadString, 4},
      {u"@=\"a\\t\"\r\n", RegFileProblem::BadString, 4},
      {u"@=\"a\" b\r\n", RegFileProblem::BadString, 4},
      {u"\"x\"=dword:123456789\r\n", RegFileProblem::BadNumber, 4},
      {u"\"x\"=dword:\r\n", RegFileProblem::BadNumber, 4},
      {u"\"x\"=hex:1g\r\n", RegFileProblem::BadBytes, 4},
      {u"\"x\"=hex:123\r\n", RegFileProblem::BadBytes, 4},
      {u"\"x\"=hex:01,,02\r\n", RegFileProblem::BadBytes, 4},
      {u"\"x\"=hex(z):00\r\n", RegFileProblem::Unreadable, 4},
      {u"\"x\"=word:1\r\n", RegFileProblem::Unreadable, 4},
      {u"\"x\" 1\r\n", RegFileProblem::Unreadable, 4},
      {u"\r\n\"x\"=hex:01,\\\r\n", RegFileProblem::ContinuationAtEnd, 5},
      {u"[-HKCU\\k]\r\n@=\"v\"\r\n", RegFileProblem::ValueOfDeletedKey, 5},
      {u"[HKCU\\k\r\n", RegFileProblem::Unreadable, 4},
      {std::u16string(u"[HKCU\\a\0b]\r\n", 12), RegFileProblem::Unreadable, 4},
      {std::u16string(u"\"a\0b\"=\"\"\r\n", 10), RegFileProblem::Unreadable, 4},
      {std::u16string(u"\"a\\\r\n\0b\"=\"\"\r\n", 13), RegFileProblem::Unreadable, 5},
      {u"\"" + std::u16string(reg::kMaxValueNameLength + 1, u'n') + u"\"=\"\"\r\n", RegFileProblem::ValueNameTooLong, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.problem));
    const RegFile file = ParseRegFile(Utf16File(Header() + u"[HKCU\\k]\r\n" + c.body));
    EXPECT_TRUE(file.keys.empty());
    EXPECT_EQ(file.refusal, (RegFileRefusal{c.problem, c.line}));
  }
}

TEST(RegFileParserTest, AFileThatIsNoRegistryFileIsRefusedAtItsStart) {
  struct Case {
    const char* what;
    Bytes bytes;
    RegFileRefusal refusal;
  };
  const Case cases[] = {
      {"empty", {}, {RegFileProblem::NoHeader, 0}},
      {"another header", Utf8File("Windows Registry Editor Version 6.00\r\n"), {RegFileProblem::NoHeader, 1}},
      {"a value first", Utf8File("Windows Registry Editor Version 5.00\r\n@=\"x\"\r\n"), {RegFileProblem::ValueOutsideKey, 2}},
      {"not UTF-8", Utf8File("Windows Registry Editor Version 5.00\r\n[HKCU\\\xff]\r\n"), {RegFileProblem::NotText, 2}},
      {"half a unit", {0xFF, 0xFE, 'W', 0, 'i'}, {RegFileProblem::NotText, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ParseRegFile(c.bytes).refusal, c.refusal);
  }
}

TEST(RegFileParserTest, PastItsBoundsAFileIsRefusedWithoutReadingFurther) {
  const std::string header = "Windows Registry Editor Version 5.00\r\n";
  std::string longLine = header + "@=\"" + std::string(kRegFileMaxLineBytes, 'x') + "\"\r\n";
  EXPECT_EQ(ParseRegFile(Utf8File(longLine)).refusal, (RegFileRefusal{RegFileProblem::LineTooLong, 2}));
  // Continued lines count together.
  std::string continued = header + "[HKCU\\k]\r\n\"b\"=hex:";
  std::string piece;
  for (int i = 0; i < 1000; ++i) piece += "00,";
  piece += "\\\r\n";
  while (continued.size() < kRegFileMaxLineBytes + 10000) continued += piece;
  continued += "00\r\n";
  EXPECT_EQ(ParseRegFile(Utf8File(continued)).refusal->problem, RegFileProblem::LineTooLong);
  std::string keys = header;
  for (std::size_t i = 0; i <= kRegFileMaxKeys; ++i) keys += "[HKCU\\k]\r\n";
  keys += "junk that is never read\r\n";
  EXPECT_EQ(ParseRegFile(Utf8File(keys)).refusal, (RegFileRefusal{RegFileProblem::TooManyKeys, kRegFileMaxKeys + 2}));
  keys.resize(keys.size() - std::string("junk that is never read\r\n").size() - std::string("[HKCU\\k]\r\n").size());
  EXPECT_FALSE(ParseRegFile(Utf8File(keys)).refusal.has_value());
  const Bytes tooLarge(kRegFileMaxBytes + 1, ' ');
  EXPECT_EQ(ParseRegFile(tooLarge).refusal, (RegFileRefusal{RegFileProblem::TooLarge, 0}));
}

}  // namespace
}  // namespace vantrell
