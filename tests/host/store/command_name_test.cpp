#include "store/command_name.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(CommandName, NormalisesTheFieldAndGivesTheKeyName) {
  struct Case {
    std::string typed;
    std::string field;
    std::string key;
  };
  const Case cases[] = {
      {"notepad2", "notepad2", "notepad2.exe"},
      {"notepad2.exe", "notepad2", "notepad2.exe"},
      {"my tool", "mytool", "mytool.exe"},
      {"Tool.EXE", "Tool", "Tool.exe"},  // ".exe" in any letter case
      {"tool.exe.EXE", "tool", "tool.exe"},
      {"Setup.Exe ", "Setup", "Setup.exe"},
      {"My.Exe.exe", "My", "My.exe"},
      {"a.e.exexe", "a.exe", "a.exe.exe"},       // one pass: the joined ".exe" stays
      {"my tool.exe", "mytool", "mytool.exe"},
      // Nothing left to name an entry: no key name.
      {"   ", "", ""},
      {".exe", "", ""},
      {" .EXE ", "", ""},
      {"\t", "\t", ""},
      {"\tname", "\tname", "name.exe"},          // trimmed from the key only
      {"\xE9t\xE9", "\xE9t\xE9", "\xE9t\xE9.exe"},  // ANSI letters above 127 are not trimmed
  };
  for (const auto& c : cases) {
    std::string field = c.typed;
    EXPECT_EQ(NormaliseCommandName(field), c.key) << c.typed;
    EXPECT_EQ(field, c.field) << c.typed;
  }
}

TEST(CommandName, RefusesExactlyWhatCannotBePartOfAFileName) {
  struct Case {
    std::string key;
    bool legal;
  };
  const Case cases[] = {
      {"notepad.exe", true},   {".exe", true},          {"my-tool_1.exe", true},  {"caf\xE9.exe", true},
      {"my..tool.exe", true},  {"x..exe", true},        {"..exe", true},          {"a b;c,d=e+f.exe", true},
      {"(x)[y]{z}!@#$%^&'~`.exe", true},                {"del\x7F.exe", true},   // file names may hold DEL
      {"a\\b.exe", false},     {"\\SOFTWARE.exe", false}, {"..\\x.exe", false},    {"a/b.exe", false},
      {"c:d.exe", false},      {"star*.exe", false},     {"what?.exe", false},     {"say\"hi\".exe", false},
      {"<a.exe", false},       {"a>.exe", false},        {"pipe|.exe", false},     {"tab\there.exe", false},
      {"nl\n.exe", false},     {"\x1F.exe", false},      {std::string("n\0ul.exe", 8), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsFileNameLegal(c.key), c.legal) << c.key;
  }
}

}  // namespace
}  // namespace vantrell
