#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/app/console_fixture.h"

namespace vantrell {
namespace {

using test::ConsoleCommandsTest;
using test::EntryPath;
using test::kAppPaths;

using ConsoleRegFilesTest = ConsoleCommandsTest;

std::vector<std::uint8_t> Utf8File(const std::string& text) { return {text.begin(), text.end()}; }

const std::string kUserEntryFile =
    "Windows Registry Editor Version 5.00\r\n\r\n"
    "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\mine.exe]\r\n"
    "@=\"C:\\\\Mine\\\\mine.exe\"\r\n";

TEST_F(ConsoleRegFilesTest, ExportedEntriesImportBackAsTheyWere) {
  api_.SeedValue(kHKeyLocalMachine, EntryPath("Tool.exe"), "Size", reg::kTypeDword, {7, 0, 0, 0});
  const auto before = api_.FindValue(kHKeyLocalMachine, EntryPath("Tool.exe"), "Size");
  const test::Ran exported = Command({"export", "all.reg"});
  ASSERT_EQ(exported.code, kExitSuccess) << exported.text.err;
  EXPECT_EQ(exported.text.out, "Exported 3 Application Paths to all.reg\n");
  ASSERT_EQ(Command({"remove", "tool", "gone", "plain"}).code, kExitSuccess);

  const test::Ran planned = Command({"import", "all.reg", "--dry-run"});
  EXPECT_EQ(planned.code, kExitSuccess);
  EXPECT_EQ(planned.text.out,
            "new gone.exe (machine)\nnew plain.exe (machine)\nnew Tool.exe (machine)\nDry run: nothing was written\n");
  EXPECT_TRUE(api_.SubKeyNames(kHKeyLocalMachine, kAppPaths).empty());

  const test::Ran imported = Command({"import", "all.reg"});
  EXPECT_EQ(imported.code, kExitSuccess) << imported.text.err;
  EXPECT_EQ(imported.text.out, "new gone.exe (machine)\nnew plain.exe (machine)\nnew Tool.exe (machine)\n");
  EXPECT_EQ(Executable("Tool.exe"), "C:\\Root\\tool.exe");
  const auto after = api_.FindValue(kHKeyLocalMachine, EntryPath("Tool.exe"), "Size");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->type, before->type);
  EXPECT_EQ(after->data, before->data);
}

TEST_F(ConsoleRegFilesTest, ExportOfNamedEntriesFindsThemAsRemoveDoes) {
  ASSERT_EQ(Command({"export", "one.reg", "TOOL"}).code, kExitSuccess);
  ASSERT_EQ(Command({"remove", "tool", "gone", "plain"}).code, kExitSuccess);
  const test::Ran imported = Command({"import", "one.reg"});
  EXPECT_EQ(imported.text.out, "new Tool.exe (machine)\n");
  EXPECT_EQ(api_.SubKeyNames(kHKeyLocalMachine, kAppPaths), std::vector<std::string>{"Tool.exe"});
}

struct Refusal {
  const char* what;
  std::vector<std::string> arguments;
  const char* says;  // the start of the errors
};

class ConsoleRegFileRefusals : public ConsoleCommandsTest, public testing::WithParamInterface<Refusal> {};

TEST_P(ConsoleRegFileRefusals, ChangeNothing) {
  disk_.files["user.reg"] = Utf8File(kUserEntryFile);
  disk_.files["junk.reg"] = Utf8File("not a registry file\r\n");
  const auto namesBefore = api_.SubKeyNames(kHKeyLocalMachine, kAppPaths);
  const auto filesBefore = disk_.files;
  const test::Ran run = Command(GetParam().arguments);
  EXPECT_EQ(run.code, kExitRefused);
  EXPECT_EQ(run.text.out, "");
  EXPECT_EQ(run.text.err.substr(0, std::string(GetParam().says).size()), GetParam().says) << run.text.err;
  EXPECT_EQ(api_.SubKeyNames(kHKeyLocalMachine, kAppPaths), namesBefore);
  EXPECT_FALSE(api_.HasKey(kHKeyCurrentUser, kAppPaths));
  EXPECT_EQ(disk_.files, filesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleRegFileRefusals,
    testing::Values(Refusal{"a name of no entry", {"export", "some.reg", "tool", "nothing"},
                            "Could not Find nothing Registry Key\nNothing was exported\n"},
                    Refusal{"no such file", {"import", "missing.reg"}, "Could not read missing.reg: no such file. Nothing was imported\n"},
                    Refusal{"not a registry file", {"import", "junk.reg"}, "The file was not imported: "},
                    Refusal{"another view than asked", {"import", "user.reg", "--view", "machine"},
                            "The file was not imported: it changes new mine.exe (user), not only entries of --view "
                            "machine"}),
    [](const testing::TestParamInfo<Refusal>& param) { return "case" + std::to_string(param.index); });

TEST_F(ConsoleRegFilesTest, AFileThatCannotBeWrittenIsSaidSo) {
  disk_.refuseWrites = true;
  const test::Ran run = Command({"export", "locked.reg"});
  EXPECT_EQ(run.code, kExitRefused);
  EXPECT_EQ(run.text.err, "Could not write locked.reg: access denied. Nothing was exported\n");
}

TEST_F(ConsoleRegFilesTest, ReadOnlyUserImportsNothing) {
  ASSERT_EQ(Command({"export", "all.reg"}).code, kExitSuccess);
  ASSERT_EQ(Command({"remove", "gone"}).code, kExitSuccess);
  test::GrantOnlyReading(api_, kAppPaths);
  const test::Ran run = Command({"import", "all.reg"});
  EXPECT_EQ(run.code, kExitRefused);
  EXPECT_EQ(run.text.err,
            "The App Paths Registry Key is read-only for this user: run Vantrell as administrator to import "
            "Application Paths !\n");
  EXPECT_FALSE(api_.HasKey(kHKeyLocalMachine, EntryPath("gone.exe")));
}

}  // namespace
}  // namespace vantrell
