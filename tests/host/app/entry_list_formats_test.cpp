#include "app/entry_list_formats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrell {
namespace {

struct Quoted {
  const char* text;
  const char* csv;
  const char* json;
};

class FieldQuoting : public testing::TestWithParam<Quoted> {};

TEST_P(FieldQuoting, EscapesWhatTheFormatNeeds) {
  EXPECT_EQ(CsvField(GetParam().text), GetParam().csv);
  EXPECT_EQ(JsonString(GetParam().text), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldQuoting,
                         testing::Values(Quoted{"C:\\Tools\\a.exe", "C:\\Tools\\a.exe", "\"C:\\\\Tools\\\\a.exe\""},
                                         Quoted{"a,b", "\"a,b\"", "\"a,b\""},
                                         Quoted{"say \"hi\"", "\"say \"\"hi\"\"\"", "\"say \\\"hi\\\"\""},
                                         Quoted{"two\nlines\r", "\"two\nlines\r\"", "\"two\\nlines\\r\""},
                                         Quoted{"tab\there\x01", "tab\there\x01", "\"tab\\there\\u0001\""},
                                         Quoted{"Блокнот 工具 🙂", "Блокнот 工具 🙂", "\"Блокнот 工具 🙂\""},
                                         Quoted{"", "", "\"\""}));

ListedEntry Entry(std::string name, std::string executable, bool expands = false) {
  ListedEntry entry;
  entry.row.name = std::move(name);
  entry.row.executable = std::move(executable);
  entry.row.executableExpands = expands;
  return entry;
}

std::vector<ListedEntry> Fixture() {
  ListedEntry tool = Entry("tool.exe", "%ProgramFiles%\\T\\tool.exe", true);
  tool.row.hasDependencyFolder = true;
  tool.row.dependencyFolder = "C:\\T,1";
  tool.missingFileNote = "File not found: C:\\Program Files\\T\\tool.exe";
  ListedEntry blob = Entry("блок.exe", "(REG_DWORD value)");
  blob.row.holdsValueThatIsNotText = true;
  blob.hiddenNote = "Hidden for this user by the Current user entry";
  return {tool, blob};
}

TEST(EntryListFormats, TableAlignsColumnsByCharacters) {
  EXPECT_EQ(FormatEntries(Fixture(), AppPathsView::Machine, ListFormat::Table),
            "Name      Executable                 Path    Marks\n"
            "tool.exe  %ProgramFiles%\\T\\tool.exe  C:\\T,1  missing-file\n"
            "блок.exe  (REG_DWORD value)                  hidden,not-text\n");
}

TEST(EntryListFormats, CsvQuotesAndEndsLinesWithCrLf) {
  EXPECT_EQ(FormatEntries(Fixture(), AppPathsView::Machine, ListFormat::Csv),
            "name,executable,path,executable_type,path_type,marks\r\n"
            "tool.exe,%ProgramFiles%\\T\\tool.exe,\"C:\\T,1\",REG_EXPAND_SZ,REG_SZ,missing-file\r\n"
            "блок.exe,(REG_DWORD value),,,,hidden not-text\r\n");
}

TEST(EntryListFormats, JsonGivesTypesAndMarksOfEachEntry) {
  EXPECT_EQ(FormatEntries(Fixture(), AppPathsView::CurrentUser, ListFormat::Json),
            "[\n"
            "  {\"name\": \"tool.exe\", \"executable\": \"%ProgramFiles%\\\\T\\\\tool.exe\", \"path\": \"C:\\\\T,1\", "
            "\"types\": {\"executable\": \"REG_EXPAND_SZ\", \"path\": \"REG_SZ\"}, \"marks\": [\"missing-file\"]},\n"
            "  {\"name\": \"блок.exe\", \"executable\": \"(REG_DWORD value)\", \"path\": null, "
            "\"types\": {\"executable\": null, \"path\": null}, \"marks\": [\"hides\", \"not-text\"]}\n"
            "]\n");
}

TEST(EntryListFormats, NoEntriesStillGiveTheHeaderOrAnEmptyArray) {
  EXPECT_EQ(FormatEntries({}, AppPathsView::Machine, ListFormat::Table), "Name  Executable  Path  Marks\n");
  EXPECT_EQ(FormatEntries({}, AppPathsView::Machine, ListFormat::Csv),
            "name,executable,path,executable_type,path_type,marks\r\n");
  EXPECT_EQ(FormatEntries({}, AppPathsView::Machine, ListFormat::Json), "[]\n");
}

}  // namespace
}  // namespace vantrell
