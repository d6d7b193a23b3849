#include "app/console_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/app/console_fixture.h"

namespace vantrell {
namespace {

using test::ConsoleCommandsTest;
using test::EntryPath;
using test::Files;
using test::kAppPaths;
using test::Ran;
using test::Sz;

TEST_F(ConsoleCommandsTest, ListPrintsEveryEntryWithItsMarks) {
  const Ran run = Command({"list", "--format", "csv"});
  EXPECT_EQ(run.code, kExitSuccess);
  EXPECT_EQ(run.text.err, "");
  EXPECT_EQ(run.text.out,
            "name,executable,path,executable_type,path_type,marks\r\n"
            "gone.exe,C:\\Gone\\gone.exe,,REG_SZ,,missing-file\r\n"
            "plain.exe,%ROOT%\\plain.exe,,REG_SZ,,unexpanded\r\n"
            "Tool.exe,C:\\Root\\tool.exe,C:\\Root,REG_SZ,REG_SZ,\r\n");
}

TEST_F(ConsoleCommandsTest, ListOfAViewWithoutAppPathsIsEmpty) {
  const Ran run = Command({"list", "--view", "user", "--format=json"});
  EXPECT_EQ(run.code, kExitSuccess);
  EXPECT_EQ(run.text.out, "[]\n");
}

TEST_F(ConsoleCommandsTest, CheckNamesEachProblemAndExitsThree) {
  const Ran run = Command({"check"});
  EXPECT_EQ(run.code, kExitProblemsFound);
  EXPECT_EQ(run.text.out,
            "gone.exe: File not found: C:\\Gone\\gone.exe\n"
            "plain.exe: The executable path holds %ROOT% but is stored as REG_SZ, so the shell will not expand it\n"
            "2 problems found in 3 Application Paths\n");
}

TEST_F(ConsoleCommandsTest, CheckOfSoundEntriesExitsZero) {
  api_.SeedValue(kHKeyLocalMachine, EntryPath("plain.exe"), "", reg::kTypeExpandSz, Sz("%ROOT%\\plain.exe").data);
  files_ = Files({"C:\\Root\\tool.exe", "C:\\Gone\\gone.exe", "C:\\Root\\plain.exe"});
  const Ran run = Command({"check"});
  EXPECT_EQ(run.code, kExitSuccess);
  EXPECT_EQ(run.text.out, "No problems found in 3 Application Paths\n");
}

struct AddCase {
  const char* what;
  std::vector<std::string> arguments;
  int code;
  const char* entry;       // the entry to look at afterwards
  const char* executable;  // what it holds then; null: no such entry
  const char* says;        // the start of what the command prints (out on success, else err)
};

class ConsoleAddTest : public ConsoleCommandsTest, public testing::WithParamInterface<AddCase> {};

TEST_P(ConsoleAddTest, WritesOrRefusesAsTheWindowDoes) {
  const AddCase& c = GetParam();
  const Ran run = Command(c.arguments);
  EXPECT_EQ(run.code, c.code);
  const std::string& said = c.code == kExitSuccess ? run.text.out : run.text.err;
  EXPECT_EQ(said.substr(0, std::string(c.says).size()), c.says) << said;
  const auto executable = Executable(c.entry);
  if (c.executable) {
    EXPECT_EQ(executable, std::string(c.executable));
  } else {
    EXPECT_FALSE(executable);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleAddTest,
    testing::Values(
        AddCase{"new, normalised", {"add", "new tool", "C:\\Root\\new.exe"}, kExitSuccess, "newtool.exe",
                "C:\\Root\\new.exe", "New Application Path Successfully Added: newtool.exe"},
        AddCase{"overwrite under its own name", {"add", "TOOL", "C:\\Root\\new.exe"}, kExitSuccess, "Tool.exe",
                "C:\\Root\\new.exe", "Application Path Tool.exe was overwritten"},
        AddCase{"same values", {"add", "tool.exe", "C:\\Root\\tool.exe"}, kExitSuccess, "Tool.exe",
                "C:\\Root\\tool.exe", "Application Path Tool.exe already holds these values"},
        AddCase{"relative path", {"add", "rel", "bin\\rel.exe"}, kExitRefused, "rel.exe", nullptr,
                "Executable Path must be a full path"},
        AddCase{"relative folder", {"add", "rel", "C:\\Root\\new.exe", "--path", "lib"}, kExitRefused, "rel.exe",
                nullptr, "Path for Dependancy Files must hold full paths"},
        AddCase{"illegal name", {"add", "a/b", "C:\\Root\\new.exe"}, kExitRefused, "a/b.exe", nullptr,
                "Application Name cannot contain"},
        AddCase{"backslash in the name", {"add", "..\\..\\Ran", "C:\\Root\\new.exe"}, kExitRefused, "..\\..\\Ran.exe",
                nullptr, "Application Name cannot contain"},
        AddCase{"name too long", {"add", std::string(252, 'n'), "C:\\Root\\new.exe"}, kExitRefused,
                "nnn.exe", nullptr, "Application Name is too long"},
        AddCase{"empty executable", {"add", "x", ""}, kExitRefused, "x.exe", nullptr, "Must Select Executable File !"},
        AddCase{"missing file", {"add", "ghost", "C:\\Nowhere\\ghost.exe"}, kExitRefused, "ghost.exe", nullptr,
                "There is no executable file C:\\Nowhere\\ghost.exe: nothing was written (--force"},
        AddCase{"missing file forced", {"add", "ghost", "C:\\Nowhere\\ghost.exe", "--force"}, kExitSuccess,
                "ghost.exe", "C:\\Nowhere\\ghost.exe", "New Application Path Successfully Added: ghost.exe"},
        AddCase{"quotes stripped", {"add", "q", "\"C:\\Root\\new.exe\""}, kExitSuccess, "q.exe", "C:\\Root\\new.exe",
                "New Application Path"},
        AddCase{"usage error writes nothing", {"add", "x"}, kExitUsageError, "x.exe", nullptr,
                "vantrell: add takes NAME EXECUTABLE"}),
    [](const testing::TestParamInfo<AddCase>& param) { return "case" + std::to_string(param.index); });

TEST_F(ConsoleCommandsTest, AddWritesAReferenceAsExpandableText) {
  ASSERT_EQ(Command({"add", "ref", "%ROOT%\\new.exe", "--path", "%ROOT%"}).code, kExitSuccess);
  const auto value = api_.FindValue(kHKeyLocalMachine, EntryPath("ref.exe"), "");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->type, reg::kTypeExpandSz);
  EXPECT_EQ(api_.FindValue(kHKeyLocalMachine, EntryPath("ref.exe"), "Path")->type, reg::kTypeExpandSz);
}

TEST_F(ConsoleCommandsTest, RemoveDeletesEachNameItCanAndSaysWhatEachDid) {
  const Ran run = Command({"remove", "tool", "missing.exe", "gone.exe"});
  EXPECT_EQ(run.code, kExitRefused);
  EXPECT_EQ(run.text.out, "Application Path Tool.exe was Deleted\nApplication Path gone.exe was Deleted\n");
  EXPECT_EQ(run.text.err, "Could not Find missing.exe Registry Key\n");
  EXPECT_EQ(api_.SubKeyNames(kHKeyLocalMachine, kAppPaths), std::vector<std::string>{"plain.exe"});
}

TEST_F(ConsoleCommandsTest, ReadOnlyUserIsRefusedAndNothingChanges) {
  test::GrantOnlyReading(api_, kAppPaths);
  const std::vector<std::vector<std::string>> commands = {{"add", "new", "C:\\Root\\new.exe"},
                                                          {"add", "tool", "C:\\Root\\new.exe"},
                                                          {"remove", "tool", "gone"}};
  for (const auto& arguments : commands) {
    const Ran run = Command(arguments);
    EXPECT_EQ(run.code, kExitRefused) << arguments[0];
    EXPECT_EQ(run.text.out, "");
    EXPECT_NE(run.text.err.find("read-only for this user"), std::string::npos) << run.text.err;
  }
  EXPECT_EQ(api_.SubKeyNames(kHKeyLocalMachine, kAppPaths).size(), 3u);
  EXPECT_EQ(Executable("Tool.exe"), "C:\\Root\\tool.exe");
  EXPECT_EQ(Command({"list"}).code, kExitSuccess);
}

TEST_F(ConsoleCommandsTest, RegistryFailureEndsTheCommandWithItsMessage) {
  api_.FailNextCall(MemoryRegistryApi::CallKind::SetValue, "HKEY_LOCAL_MACHINE\\" + EntryPath("Tool.exe"), 5);
  const Ran run = Command({"add", "tool", "C:\\Root\\new.exe"});
  EXPECT_EQ(run.code, kExitRefused);
  EXPECT_NE(run.text.err.find("Failed to set data"), std::string::npos) << run.text.err;
  EXPECT_EQ(Executable("Tool.exe"), "C:\\Root\\tool.exe");
}

TEST_F(ConsoleCommandsTest, HelpAndVersionGoToOutput) {
  const Ran help = Command({"--help"});
  EXPECT_EQ(help.code, kExitSuccess);
  EXPECT_EQ(help.text.out, UsageText());
  const Ran version = Command({"--version"});
  EXPECT_EQ(version.code, kExitSuccess);
  EXPECT_EQ(version.text.out.substr(0, 9), "Vantrell ");
}

}  // namespace
}  // namespace vantrell
