// Writing entries as a registry file: the text the system's registry editor writes, read back
// by the program's own parser to the same names, types and bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_paths_seed.h"
#include "platform/registry_api.h"
#include "reg_file_bytes.h"
#include "store/reg_file_parser.h"
#include "store/reg_file_writer.h"

namespace vantrell {
namespace {

using test::EntryPath;
using test::TextData;
using Bytes = std::vector<std::uint8_t>;

const std::u16string kMachineKey = u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths";

std::u16string TextOf(const Bytes& bytes) {
  EXPECT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xFE);
  std::u16string text;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) text.push_back(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8));
  return text;
}

std::vector<std::u16string> LinesOf(const std::u16string& text) {
  std::vector<std::u16string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find(u"\r\n", start);
    EXPECT_NE(end, std::u16string::npos) << "a line without CRLF";
    if (end == std::u16string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// An entry holding every kind of value, a long one, non-Latin names and a subkey with one of its own.
KeySnapshot EveryKindOfValue() {
  Bytes longBinary(300);
  for (std::size_t i = 0; i < longBinary.size(); ++i) longBinary[i] = static_cast<std::uint8_t>(i);
  KeySnapshot entry{u"\u0418\u043c\u044f \u540d.exe", {}, {}};
  entry.values = {
      {u"", reg::kTypeSz, TextData(u"C:\\Tools\\\"q\".exe")},
      {u"Path", reg::kTypeExpandSz, TextData(u"%ProgramFiles%\\Tools")},
      {u"List", reg::kTypeMultiSz, {0x61, 0, 0, 0, 0x62, 0, 0, 0, 0, 0}},
      {u"Count", reg::kTypeDword, {0x2a, 0, 0, 0x80}},
      {u"Short dword", reg::kTypeDword, {1, 2}},
      {u"Blob", reg::kTypeBinary, longBinary},
      {u"Empty", reg::kTypeBinary, {}},
      {u"Q", 0xb, {1, 2, 3, 4, 5, 6, 7, 8}},
      {u"No NUL", reg::kTypeSz, {0x61, 0}},
      {u"NUL inside", reg::kTypeSz, {0x61, 0, 0, 0, 0x62, 0, 0, 0}},
      {u"Line break", reg::kTypeSz, TextData(u"a\r\nb")},
      {u"Odd", reg::kTypeSz, {0x61, 0, 0}},
      {u"\u540d\\\"", reg::kTypeSz, TextData(u"\u5024")},
      {std::u16string(120, u'n'), reg::kTypeBinary, {1, 2, 3}},
  };
  entry.subKeys = {{u"Shell", {{u"verb", reg::kTypeSz, TextData(u"open")}}, {{u"\u5b50", {}, {}}}}};
  return entry;
}

TEST(RegFileWriterTest, EveryValueComesBackFromTheFileByteForByte) {
  const KeySnapshot entry = EveryKindOfValue();
  const std::optional<Bytes> bytes = RegFileBytes(AppPathsView::Machine, {entry});
  ASSERT_TRUE(bytes.has_value());
  const RegFile file = ParseRegFile(*bytes);
  ASSERT_FALSE(file.refusal.has_value());
  ASSERT_EQ(file.keys.size(), 4u);
  EXPECT_EQ(file.keys[0].path, kMachineKey);
  EXPECT_TRUE(file.keys[0].values.empty());
  EXPECT_EQ(file.keys[1].path, kMachineKey + u"\\" + entry.name);
  ASSERT_EQ(file.keys[1].values.size(), entry.values.size());
  for (std::size_t i = 0; i < entry.values.size(); ++i) {
    EXPECT_EQ(file.keys[1].values[i].name, entry.values[i].name) << i;
    EXPECT_EQ(file.keys[1].values[i].type, entry.values[i].type) << i;
    EXPECT_EQ(file.keys[1].values[i].data, entry.values[i].data) << i;
  }
  EXPECT_EQ(file.keys[2].path, kMachineKey + u"\\" + entry.name + u"\\Shell");
  EXPECT_EQ(file.keys[3].path, kMachineKey + u"\\" + entry.name + u"\\Shell\\\u5b50");
}

TEST(RegFileWriterTest, TheTextIsTheRegistryEditorsForm) {
  KeySnapshot entry{u"a.exe", {}, {}};
  entry.values = {{u"", reg::kTypeSz, TextData(u"C:\\a.exe")},
                  {u"Path", reg::kTypeExpandSz, TextData(u"%A")},
                  {u"N", reg::kTypeDword, {0x2a, 0, 0, 0}},
                  {u"B", reg::kTypeBinary, {0xab}},
                  {u"No NUL", reg::kTypeSz, {0x61, 0}},
                  {u"M", reg::kTypeMultiSz, {0x61, 0, 0, 0, 0, 0}}};
  const std::vector<std::u16string> lines = LinesOf(TextOf(*RegFileBytes(AppPathsView::Machine, {entry})));
  const std::vector<std::u16string> expected = {
      u"Windows Registry Editor Version 5.00",
      u"",
      u"[" + kMachineKey + u"]",
      u"",
      u"[" + kMachineKey + u"\\a.exe]",
      u"@=\"C:\\\\a.exe\"",
      u"\"Path\"=hex(2):25,00,41,00,00,00",
      u"\"N\"=dword:0000002a",
      u"\"B\"=hex:ab",
      u"\"No NUL\"=hex(1):61,00",
      u"\"M\"=hex(7):61,00,00,00,00,00",
      u"",
  };
  EXPECT_EQ(lines, expected);
}

TEST(RegFileWriterTest, LongDataIsContinuedOnLinesOfAtMostEightyCharacters) {
  const std::u16string text = TextOf(*RegFileBytes(AppPathsView::Machine, {EveryKindOfValue()}));
  std::size_t continued = 0;
  for (const std::u16string& line : LinesOf(text)) {
    // Key paths and value names are written whole; a name too long for its data moves all of it on.
    if (line.starts_with(u"[") || line.ends_with(u"=hex:\\")) continue;
    EXPECT_LE(line.size(), 80u) << std::string(line.begin(), line.end());
    if (line.ends_with(u"\\")) ++continued;
  }
  EXPECT_GE(continued, 300u * 3 / 80);
}

TEST(RegFileWriterTest, EachViewIsNamedAsTheFileNeedsItForImport) {
  const struct {
    AppPathsView view;
    const char16_t* path;
  } cases[] = {
      {AppPathsView::Machine, u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths"},
      {AppPathsView::Machine32Bit, u"HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths"},
      {AppPathsView::CurrentUser, u"HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths"},
  };
  for (const auto& c : cases) {
    const std::vector<std::u16string> lines = LinesOf(TextOf(*RegFileBytes(c.view, {KeySnapshot{u"x.exe", {}, {}}})));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], u"[" + std::u16string(c.path) + u"]");
    EXPECT_EQ(lines[4], u"[" + std::u16string(c.path) + u"\\x.exe]");
  }
}

TEST(RegFileWriterTest, ANameWithALineBreakCannotBeWritten) {
  EXPECT_FALSE(RegFileBytes(AppPathsView::Machine, {KeySnapshot{u"a\nb.exe", {}, {}}}).has_value());
  EXPECT_FALSE(RegFileBytes(AppPathsView::Machine, {KeySnapshot{u"a.exe", {{u"x\r", reg::kTypeSz, {}}}, {}}}));
  EXPECT_FALSE(RegFileBytes(AppPathsView::Machine, {KeySnapshot{u"a.exe", {}, {{u"s\n", {}, {}}}}}));
}

TEST(RegFileWriterTest, ExportTakesTheSelectedEntriesOrEveryOne) {
  MemoryRegistryApi api;
  for (const char* name : {"a.exe", "b.exe", "c.exe"}) api.SeedString(kHKeyLocalMachine, EntryPath(name), "", name);
  api.SeedString(kHKeyLocalMachine, EntryPath("b.exe\\Shell"), "verb", "open");
  const auto pathsIn = [](const RegFileExport& out) {
    std::vector<std::u16string> paths;
    for (const RegFileKey& key : ParseRegFile(out.bytes).keys) paths.push_back(key.path.substr(kMachineKey.size()));
    return paths;
  };
  const RegFileExport all = ExportAppPathEntries(api, AppPathsView::Machine, {});
  EXPECT_EQ(all.outcome, ExportOutcome::Written);
  EXPECT_EQ(all.entries, 3u);
  EXPECT_EQ(pathsIn(all), (std::vector<std::u16string>{u"", u"\\a.exe", u"\\b.exe", u"\\b.exe\\Shell", u"\\c.exe"}));
  const RegFileExport some = ExportAppPathEntries(api, AppPathsView::Machine, {"c.exe", "b.exe"});
  EXPECT_EQ(some.entries, 2u);
  EXPECT_EQ(pathsIn(some), (std::vector<std::u16string>{u"", u"\\b.exe", u"\\b.exe\\Shell", u"\\c.exe"}));
  EXPECT_EQ(ExportAppPathEntries(api, AppPathsView::CurrentUser, {}).outcome, ExportOutcome::AppPathsUnavailable);
  api.SeedString(kHKeyLocalMachine, EntryPath("d.exe\\x\ny"), "", "");
  const RegFileExport refused = ExportAppPathEntries(api, AppPathsView::Machine, {});
  EXPECT_EQ(refused.outcome, ExportOutcome::NameNotWritable);
  EXPECT_EQ(refused.entry, "d.exe");
  EXPECT_TRUE(refused.bytes.empty());
  EXPECT_EQ(api.OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace vantrell
