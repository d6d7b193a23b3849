#include "app/program_command_line.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

struct Line {
  std::u16string_view line;
  bool holdsArguments;
};

TEST(ProgramCommandLine, TellsWhetherArgumentsFollowTheProgramName) {
  const Line cases[] = {
      {u"vantrell.exe", false},
      {u"vantrell.exe   \t", false},
      {u"\"C:\\Program Files\\Vantrell\\vantrell.exe\"", false},
      {u"\"C:\\Program Files\\Vantrell\\vantrell.exe\" ", false},
      {u"\"C:\\Program Files\\Vantrell\\vantrell.exe\" list", true},
      {u"\"C:\\Program Files\\Vantrell\\vantrell.exe\"list", true},
      {u"vantrell.exe --view user", true},
      {u"vantrell.exe\tlist", true},
      {u"\"C:\\No End Quote\\vantrell.exe list", false},
      {u"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HoldsArgumentsAfterProgramName(c.line), c.holdsArguments)
        << std::string(c.line.begin(), c.line.end());
  }
}

}  // namespace
}  // namespace vantrell
