#include "app/command_line_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrell {
namespace {

using Args = std::vector<std::string>;

struct Accepted {
  const char* what;
  Args arguments;
  CommandLine expected;
};

class AcceptedCommandLine : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedCommandLine, ParsesTo) {
  const ParsedCommandLine parsed = ParseCommandLine(GetParam().arguments);
  ASSERT_TRUE(parsed.command) << parsed.error;
  EXPECT_EQ(*parsed.command, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptedCommandLine,
    testing::Values(
        Accepted{"nothing starts the window", {}, {}},
        Accepted{"the window on a view", {"--view", "user"}, {.view = AppPathsView::CurrentUser, .viewGiven = true}},
        Accepted{"the window on another computer",
                 {"--computer=srv01", "--view=machine32"},
                 {.view = AppPathsView::Machine32Bit, .viewGiven = true, .computer = "srv01"}},
        Accepted{"list as json", {"list", "--format", "json"}, {.verb = CommandVerb::List, .format = ListFormat::Json}},
        Accepted{"options before the verb",
                 {"--view", "user", "list", "--format=csv"},
                 {.verb = CommandVerb::List, .view = AppPathsView::CurrentUser, .viewGiven = true, .format = ListFormat::Csv}},
        Accepted{"add with a folder and force",
                 {"add", "tool", "C:\\Tools\\tool.exe", "--path", "C:\\Tools", "--force"},
                 {.verb = CommandVerb::Add,
                  .operands = {"tool", "C:\\Tools\\tool.exe"},
                  .folder = "C:\\Tools",
                  .force = true}},
        Accepted{"an empty folder is still given", {"add", "a", "b", "--path="},
                 {.verb = CommandVerb::Add, .operands = {"a", "b"}, .folder = ""}},
        Accepted{"names in any script",
                 {"remove", "Блокнот.exe", "工具", "🙂.exe"},
                 {.verb = CommandVerb::Remove, .operands = {"Блокнот.exe", "工具", "🙂.exe"}}},
        Accepted{"a name that looks like an option after --",
                 {"remove", "--", "--view"},
                 {.verb = CommandVerb::Remove, .operands = {"--view"}}},
        Accepted{"export of some entries", {"export", "out.reg", "a.exe", "b.exe"},
                 {.verb = CommandVerb::Export, .operands = {"out.reg", "a.exe", "b.exe"}}},
        Accepted{"import dry run", {"import", "in.reg", "--dry-run"},
                 {.verb = CommandVerb::Import, .operands = {"in.reg"}, .dryRun = true}},
        Accepted{"check another view", {"check", "--view", "machine"}, {.verb = CommandVerb::Check, .viewGiven = true}},
        Accepted{"help wins over a wrong verb", {"frobnicate", "--help"}, {.verb = CommandVerb::Help}},
        Accepted{"help the Windows way", {"/?"}, {.verb = CommandVerb::Help}},
        Accepted{"version", {"--version"}, {.verb = CommandVerb::Version}}),
    [](const testing::TestParamInfo<Accepted>& param) { return "case" + std::to_string(param.index); });

struct Refused {
  Args arguments;
  const char* error;
};

class RefusedCommandLine : public testing::TestWithParam<Refused> {};

TEST_P(RefusedCommandLine, SaysWhy) {
  const ParsedCommandLine parsed = ParseCommandLine(GetParam().arguments);
  EXPECT_FALSE(parsed.command);
  EXPECT_EQ(parsed.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLine,
    testing::Values(Refused{{"lsit"}, "unknown command 'lsit'"},
                    Refused{{"list", "--colour"}, "unknown option '--colour'"},
                    Refused{{"list", "--view", "system"}, "--view takes machine, machine32 or user, not 'system'"},
                    Refused{{"list", "--format", "xml"}, "--format takes table, csv or json, not 'xml'"},
                    Refused{{"list", "--view"}, "--view needs a value"},
                    Refused{{"list", "--view", "user", "--view=machine"}, "--view is given more than once"},
                    Refused{{"add", "tool"}, "add takes NAME EXECUTABLE"},
                    Refused{{"add", "a", "b", "c"}, "add takes NAME EXECUTABLE"},
                    Refused{{"remove"}, "remove takes NAME..."},
                    Refused{{"import"}, "import takes FILE"},
                    Refused{{"list", "extra"}, "list takes no operands"},
                    Refused{{"add", "a", "b", "--format", "csv"}, "--format is no option of add"},
                    Refused{{"list", "--force"}, "--force is no option of list"},
                    Refused{{"--dry-run"}, "--dry-run is no option of the window"},
                    Refused{{"check", "--force=yes"}, "--force takes no value"},
                    Refused{{"list", "--computer="}, "--computer needs the name of a computer"}),
    [](const testing::TestParamInfo<Refused>& param) { return "case" + std::to_string(param.index); });

TEST(ViewWord, IsWhatViewTakes) {
  for (AppPathsView view : kAppPathsViews) {
    const ParsedCommandLine parsed = ParseCommandLine({"list", "--view", ViewWord(view)});
    ASSERT_TRUE(parsed.command) << parsed.error;
    EXPECT_EQ(parsed.command->view, view);
  }
}

}  // namespace
}  // namespace vantrell
