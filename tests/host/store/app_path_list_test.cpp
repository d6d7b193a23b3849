#include "store/app_path_list.h"

#include <gtest/gtest.h>

#include "app_paths_seed.h"
#include "store/registry.h"

namespace vantrell {

void PrintTo(const AppPathRow& row, std::ostream* out) {
  *out << "{" << row.name << " | " << row.executable << " | "
       << (row.hasDependencyFolder ? row.dependencyFolder : "(no Path)") << "}";
}

namespace {

using test::EntryPath;
using test::kAppPaths;

class AppPathListTest : public ::testing::Test {
 protected:
  AppPathListTest() { api_.SeedKey(kHKeyLocalMachine, kAppPaths); }

  // Loads, and returns the message of what the load raised, if anything.
  std::string Load() {
    try {
      LoadAppPathRows(api_, rows_);
    } catch (const ERegistryException& e) {
      return e.Message();
    }
    return "";
  }

  MemoryRegistryApi api_;
  std::vector<AppPathRow> rows_;
};

TEST_F(AppPathListTest, ListsEveryEntryInRegistryOrderWithItsValues) {
  api_.SeedString(kHKeyLocalMachine, EntryPath("notepad.exe"), "", "C:\\Windows\\notepad.exe");
  api_.SeedString(kHKeyLocalMachine, EntryPath("notepad.exe"), "Path", "C:\\Windows");
  api_.SeedString(kHKeyLocalMachine, EntryPath("Alpha.exe"), "Path", "C:\\Alpha");
  api_.SeedString(kHKeyLocalMachine, EntryPath("Alpha.exe"), "", "");
  api_.SeedKey(kHKeyLocalMachine, EntryPath("bare.exe\\with a subkey"));
  api_.SeedValue(kHKeyLocalMachine, EntryPath("expand.exe"), "", reg::kTypeExpandSz,
                 {'%', 'W', 'I', 'N', 'D', 'I', 'R', '%', '\\', 'x', 0});
  api_.SeedString(kHKeyLocalMachine, EntryPath("empty path.exe"), "Path", "");

  EXPECT_EQ(Load(), "");
  const std::vector<AppPathRow> expected{
      {"Alpha.exe", "", true, "C:\\Alpha"},
      {"bare.exe", "", false, ""},
      {"empty path.exe", "", true, ""},
      {"expand.exe", "%WINDIR%\\x", false, ""},
      {"notepad.exe", "C:\\Windows\\notepad.exe", true, "C:\\Windows"},
  };
  EXPECT_EQ(rows_, expected);
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(AppPathListTest, AnEntryThatCannotBeOpenedKeepsItsNameOnly) {
  api_.SeedString(kHKeyLocalMachine, EntryPath("a.exe"), "", "C:\\a.exe");
  api_.SeedString(kHKeyLocalMachine, EntryPath("b.exe"), "", "C:\\b.exe");
  api_.SeedString(kHKeyLocalMachine, EntryPath("c.exe"), "", "C:\\c.exe");
  api_.DenyAccess(kHKeyLocalMachine, EntryPath("b.exe"), reg::kKeyQueryValue);
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(rows_, (std::vector<AppPathRow>{
                       {"a.exe", "C:\\a.exe", false, ""}, {"b.exe", "", false, ""}, {"c.exe", "C:\\c.exe", false, ""}}));
}

TEST_F(AppPathListTest, AValueThatIsNotTextStopsTheLoadKeepingWhatWasRead) {
  struct Case {
    const char* badValue;
    const char* message;
    AppPathRow failingRow;
  };
  const Case cases[] = {
      {"Path", "Invalid data type for 'Path'", {"b.exe", "C:\\b.exe", false, ""}},
      {"", "Invalid data type for ''", {"b.exe", "", false, ""}},
  };
  for (const auto& c : cases) {
    MemoryRegistryApi api;
    api.SeedString(kHKeyLocalMachine, EntryPath("a.exe"), "", "C:\\a.exe");
    api.SeedString(kHKeyLocalMachine, EntryPath("b.exe"), "", "C:\\b.exe");
    api.SeedValue(kHKeyLocalMachine, EntryPath("b.exe"), c.badValue, reg::kTypeDword, {1, 0, 0, 0});
    api.SeedString(kHKeyLocalMachine, EntryPath("c.exe"), "", "C:\\c.exe");
    std::vector<AppPathRow> rows;
    try {
      LoadAppPathRows(api, rows);
      ADD_FAILURE() << "nothing raised for " << c.message;
    } catch (const ERegistryException& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(rows, (std::vector<AppPathRow>{{"a.exe", "C:\\a.exe", false, ""}, c.failingRow}));
    EXPECT_EQ(api.OpenHandleCount(), 0u);
  }
}

TEST_F(AppPathListTest, NoRowsWhenAppPathsIsMissingOrNotFullyAccessible) {
  api_.SeedString(kHKeyLocalMachine, EntryPath("a.exe"), "", "C:\\a.exe");
  api_.DenyAccess(kHKeyLocalMachine, kAppPaths, reg::kStandardRightsRead | reg::kKeyQueryValue |
                                                    reg::kKeyEnumerateSubKeys);
  EXPECT_EQ(Load(), "");
  EXPECT_TRUE(rows_.empty());

  MemoryRegistryApi empty;
  LoadAppPathRows(empty, rows_);
  EXPECT_TRUE(rows_.empty());
  EXPECT_EQ(api_.OpenHandleCount() + empty.OpenHandleCount(), 0u);
}

class ShowAppPathEntryTest : public AppPathListTest {
 protected:
  // Records each field set, in order.
  AppPathEntryFields Recorder() {
    return {[this](const std::string& t) { sets_.push_back("name=" + t); },
            [this](const std::string& t) { sets_.push_back("exe=" + t); },
            [this](const std::string& t) { sets_.push_back("path=" + t); }};
  }
  std::vector<std::string> sets_;
};

TEST_F(ShowAppPathEntryTest, FillsNameThenDefaultValueThenPath) {
  api_.SeedString(kHKeyLocalMachine, EntryPath("a-rather-long-command.exe"), "", "C:\\x.exe");
  api_.SeedString(kHKeyLocalMachine, EntryPath("a-rather-long-command.exe"), "Path", "C:\\x");
  ShowAppPathEntry(api_, "a-rather-long-command.exe", Recorder());
  EXPECT_EQ(sets_, (std::vector<std::string>{"name=a-rather-long-command.exe", "exe=C:\\x.exe", "path=C:\\x"}));
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(ShowAppPathEntryTest, AnEntryGoneMeanwhileEmptiesBothValueFields) {
  ShowAppPathEntry(api_, "gone.exe", Recorder());
  EXPECT_EQ(sets_, (std::vector<std::string>{"name=gone.exe", "exe=", "path="}));
}

TEST_F(ShowAppPathEntryTest, AFailingReadLeavesTheLaterFieldsUnset) {
  api_.SeedString(kHKeyLocalMachine, EntryPath("a.exe"), "", "C:\\a.exe");
  api_.SeedValue(kHKeyLocalMachine, EntryPath("a.exe"), "Path", reg::kTypeBinary, {1});
  EXPECT_THROW(ShowAppPathEntry(api_, "a.exe", Recorder()), ERegistryException);
  EXPECT_EQ(sets_, (std::vector<std::string>{"name=a.exe", "exe=C:\\a.exe"}));
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace vantrell
