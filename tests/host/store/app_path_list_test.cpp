#include "store/app_path_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app_paths_seed.h"
#include "registry_log_checks.h"
#include "store/registry.h"

namespace vantrell {

void PrintTo(const AppPathRow& row, std::ostream* out) {
  *out << "{" << row.name << " | " << row.executable << " | "
       << (row.hasDependencyFolder ? row.dependencyFolder : "(no Path)")
       << (row.holdsValueThatIsNotText ? " | not text" : "") << "}";
}

namespace {

using test::EntryPath;
using test::kAppPaths;
using test::LoggedPath;

class AppPathListTest : public ::testing::Test {
 protected:
  AppPathListTest() { api_.SeedKey(kHKeyLocalMachine, kAppPaths); }

  // Loads, and returns the message of what the load raised, if anything.
  std::string Load() {
    try {
      access_ = LoadAppPathRows(api_, rows_);
    } catch (const ERegistryException& e) {
      return e.Message();
    }
    return "";
  }

  MemoryRegistryApi api_;
  std::vector<AppPathRow> rows_;
  std::optional<AppPathsAccess> access_;
};

// Rights taken away from a registry seeded by SeedForDenials, and how far App Paths may
// then be used.
struct WriteDenial {
  const char* name;
  std::function<void(MemoryRegistryApi&)> deny;
  AppPathsAccess access;
};

const WriteDenial kWriteDenials[] = {
    {"App Paths and every entry", [](MemoryRegistryApi& api) { test::GrantOnlyReading(api, kAppPaths); },
     AppPathsAccess::ReadOnly},
    {"App Paths alone", [](MemoryRegistryApi& api) { api.DenyAccess(kHKeyLocalMachine, kAppPaths, reg::kKeyRead); },
     AppPathsAccess::ReadOnly},
    // As for an entry that its installer protected.
    {"one entry alone",
     [](MemoryRegistryApi& api) { api.DenyAccess(kHKeyLocalMachine, EntryPath("a.exe"), reg::kKeyRead); },
     AppPathsAccess::Full},
};

void SeedForDenials(MemoryRegistryApi& api) {
  api.SeedString(kHKeyLocalMachine, EntryPath("a.exe"), "", "C:\\a.exe");
  api.SeedString(kHKeyLocalMachine, EntryPath("a.exe"), "Path", "C:\\A");
  api.SeedValue(kHKeyLocalMachine, EntryPath("b.exe"), "", reg::kTypeDword, {7, 0, 0, 0});
  api.SeedString(kHKeyLocalMachine, EntryPath("c.exe\\sub"), "", "C:\\sub.exe");
  api.SeedString(kHKeyLocalMachine, EntryPath("c.exe"), "", "C:\\c.exe");
}

// The index the nth (1-based) query of a value on the entry will have, from a run of
// `read` on a copy seeded by `seed`.
std::size_t IndexOfQuery(const std::function<void(MemoryRegistryApi&)>& seed,
                         const std::function<void(RegistryApi&)>& read, const std::string& entry, int nth) {
  MemoryRegistryApi dryRun;
  seed(dryRun);
  read(dryRun);
  const auto& calls = dryRun.Calls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].kind == MemoryRegistryApi::CallKind::QueryValueW && calls[i].keyPath == LoggedPath(EntryPath(entry)) &&
        --nth == 0) {
      return i;
    }
  }
  ADD_FAILURE() << "no such query";
  return 0;
}

// Names of which the absolute path reaches the ANSI calls' limit and passes it.
const std::string kNameOf208 = std::string(204, 'a') + ".exe";
const std::string kNameOf209 = std::string(205, 'b') + ".exe";
const std::string kNameOf255 = std::string(251, 'c') + ".exe";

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
      {"expand.exe", "%WINDIR%\\x", false, "", false, true},
      {"notepad.exe", "C:\\Windows\\notepad.exe", true, "C:\\Windows"},
  };
  EXPECT_EQ(rows_, expected);
  EXPECT_EQ(access_, AppPathsAccess::Full);
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(AppPathListTest, KeysWhoseFullAccessIsRefusedAreListedForReading) {
  for (const WriteDenial& denial : kWriteDenials) {
    SCOPED_TRACE(denial.name);
    MemoryRegistryApi api;
    SeedForDenials(api);
    denial.deny(api);
    std::vector<AppPathRow> rows;
    EXPECT_EQ(LoadAppPathRows(api, rows), denial.access);
    EXPECT_EQ(rows, (std::vector<AppPathRow>{{"a.exe", "C:\\a.exe", true, "C:\\A", false},
                                             {"b.exe", "(REG_DWORD value)", false, "", true},
                                             {"c.exe", "C:\\c.exe", false, "", false}}));
    EXPECT_EQ(api.OpenHandleCount(), 0u);
  }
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

struct NotTextCase {
  std::uint32_t type;
  std::vector<std::uint8_t> data;
  const char* placeholder;
};

const NotTextCase kNotTextCases[] = {
    {reg::kTypeDword, {7, 0, 0, 0}, "(REG_DWORD value)"},
    {reg::kTypeBinary, {'C', ':', 0}, "(REG_BINARY value)"},
    {reg::kTypeMultiSz, {'a', 0, 'b', 0, 0}, "(REG_MULTI_SZ value)"},
    {reg::kTypeNone, {}, "(REG_NONE value)"},
    {11, {1, 2, 3, 4, 5, 6, 7, 8}, "(REG_QWORD value)"},
    {42, {1}, "(type 42 value)"},
};

TEST_F(AppPathListTest, AValueThatIsNotTextShowsAPlaceholderAndEveryEntryIsListed) {
  for (const auto& c : kNotTextCases) {
    SCOPED_TRACE(c.placeholder);
    MemoryRegistryApi api;
    api.SeedString(kHKeyLocalMachine, EntryPath("a.exe"), "", "C:\\a.exe");
    api.SeedValue(kHKeyLocalMachine, EntryPath("bad default.exe"), "", c.type, c.data);
    api.SeedString(kHKeyLocalMachine, EntryPath("bad default.exe"), "Path", "C:\\B");
    api.SeedString(kHKeyLocalMachine, EntryPath("bad path.exe"), "", "C:\\p.exe");
    api.SeedValue(kHKeyLocalMachine, EntryPath("bad path.exe"), "Path", c.type, c.data);
    api.SeedString(kHKeyLocalMachine, EntryPath("c.exe"), "", "C:\\c.exe");
    std::vector<AppPathRow> rows;
    LoadAppPathRows(api, rows);
    EXPECT_EQ(rows, (std::vector<AppPathRow>{{"a.exe", "C:\\a.exe", false, "", false},
                                             {"bad default.exe", c.placeholder, true, "C:\\B", true},
                                             {"bad path.exe", "C:\\p.exe", true, c.placeholder, true},
                                             {"c.exe", "C:\\c.exe", false, "", false}}));
    EXPECT_EQ(api.OpenHandleCount(), 0u);
  }
}

TEST_F(AppPathListTest, AValueThatCannotBeFetchedStopsTheLoadKeepingWhatWasRead) {
  const auto seed = [](MemoryRegistryApi& api) {
    api.SeedString(kHKeyLocalMachine, EntryPath("a.exe"), "", "C:\\a.exe");
    api.SeedString(kHKeyLocalMachine, EntryPath("b.exe"), "", "C:\\b.exe");
    api.SeedString(kHKeyLocalMachine, EntryPath("b.exe"), "Path", "C:\\B");
    api.SeedString(kHKeyLocalMachine, EntryPath("c.exe"), "", "C:\\c.exe");
  };
  const auto load = [](RegistryApi& api) {
    std::vector<AppPathRow> rows;
    LoadAppPathRows(api, rows);
  };
  MemoryRegistryApi api;
  seed(api);
  // The read of b.exe's "Path" fails.
  api.FailCallAt(IndexOfQuery(seed, load, "b.exe", 2), reg::kAccessDenied);
  std::vector<AppPathRow> rows;
  try {
    LoadAppPathRows(api, rows);
    ADD_FAILURE() << "nothing raised";
  } catch (const ERegistryException& e) {
    EXPECT_EQ(e.Message(), "Failed to get data for 'Path'");
  }
  EXPECT_EQ(rows, (std::vector<AppPathRow>{{"a.exe", "C:\\a.exe", false, ""}, {"b.exe", "C:\\b.exe", false, ""}}));
  EXPECT_EQ(api.OpenHandleCount(), 0u);
}

TEST_F(AppPathListTest, EveryNameUpToTheKeyNameLimitShowsItsValues) {
  for (const std::string& name : {kNameOf208, kNameOf209, kNameOf255}) {
    api_.SeedString(kHKeyLocalMachine, EntryPath(name), "", "C:\\" + name.substr(0, 1) + ".exe");
    api_.SeedString(kHKeyLocalMachine, EntryPath(name), "Path", "C:\\" + name.substr(0, 1));
  }
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(rows_, (std::vector<AppPathRow>{{kNameOf208, "C:\\a.exe", true, "C:\\a"},
                                            {kNameOf209, "C:\\b.exe", true, "C:\\b"},
                                            {kNameOf255, "C:\\c.exe", true, "C:\\c"}}));
}

TEST_F(AppPathListTest, NoRowsWhenAppPathsIsMissingOrCannotBeOpenedForReading) {
  api_.SeedString(kHKeyLocalMachine, EntryPath("a.exe"), "", "C:\\a.exe");
  // Reading asks for change notification too, which these rights leave out.
  api_.DenyAccess(kHKeyLocalMachine, kAppPaths, reg::kStandardRightsRead | reg::kKeyQueryValue |
                                                    reg::kKeyEnumerateSubKeys);
  EXPECT_EQ(Load(), "");
  EXPECT_TRUE(rows_.empty());
  EXPECT_EQ(access_, AppPathsAccess::Unavailable);

  MemoryRegistryApi empty;
  EXPECT_EQ(LoadAppPathRows(empty, rows_), AppPathsAccess::Unavailable);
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

TEST_F(ShowAppPathEntryTest, AnEntryWhoseFullAccessIsRefusedFillsTheFieldsAsWell) {
  for (const WriteDenial& denial : kWriteDenials) {
    SCOPED_TRACE(denial.name);
    MemoryRegistryApi api;
    SeedForDenials(api);
    denial.deny(api);
    sets_.clear();
    ShowAppPathEntry(api, "a.exe", Recorder());
    EXPECT_EQ(sets_, (std::vector<std::string>{"name=a.exe", "exe=C:\\a.exe", "path=C:\\A"}));
    EXPECT_EQ(api.OpenHandleCount(), 0u);
  }
}

TEST_F(ShowAppPathEntryTest, AnEntryGoneMeanwhileEmptiesBothValueFields) {
  ShowAppPathEntry(api_, "gone.exe", Recorder());
  EXPECT_EQ(sets_, (std::vector<std::string>{"name=gone.exe", "exe=", "path="}));
}

TEST_F(ShowAppPathEntryTest, EveryNameUpToTheKeyNameLimitShowsItsValues) {
  for (const std::string& name : {kNameOf208, kNameOf209, kNameOf255}) {
    SCOPED_TRACE(name.size());
    sets_.clear();
    api_.SeedString(kHKeyLocalMachine, EntryPath(name), "", "C:\\x.exe");
    api_.SeedString(kHKeyLocalMachine, EntryPath(name), "Path", "C:\\x");
    ShowAppPathEntry(api_, name, Recorder());
    EXPECT_EQ(sets_, (std::vector<std::string>{"name=" + name, "exe=C:\\x.exe", "path=C:\\x"}));
  }
}

TEST_F(ShowAppPathEntryTest, AValueThatIsNotTextLoadsAsAnEmptyField) {
  for (const auto& c : kNotTextCases) {
    SCOPED_TRACE(c.placeholder);
    sets_.clear();
    api_.SeedValue(kHKeyLocalMachine, EntryPath("bad default.exe"), "", c.type, c.data);
    api_.SeedString(kHKeyLocalMachine, EntryPath("bad default.exe"), "Path", "C:\\B");
    api_.SeedString(kHKeyLocalMachine, EntryPath("bad path.exe"), "", "C:\\p.exe");
    api_.SeedValue(kHKeyLocalMachine, EntryPath("bad path.exe"), "Path", c.type, c.data);
    ShowAppPathEntry(api_, "bad default.exe", Recorder());
    ShowAppPathEntry(api_, "bad path.exe", Recorder());
    EXPECT_EQ(sets_, (std::vector<std::string>{"name=bad default.exe", "exe=", "path=C:\\B", "name=bad path.exe",
                                               "exe=C:\\p.exe", "path="}));
  }
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(ShowAppPathEntryTest, NothingOutsideAppPathsIsReadWhenItCannotBeOpened) {
  // Same names directly below the root, where a relative open without App Paths would land.
  for (const char* name : {"a.exe", "SOFTWARE"}) {
    api_.SeedString(kHKeyLocalMachine, EntryPath(name), "", "C:\\entry.exe");
    api_.SeedString(kHKeyLocalMachine, name, "", "C:\\below the root.exe");
  }
  api_.DenyAccess(kHKeyLocalMachine, kAppPaths, reg::kStandardRightsRead | reg::kKeyQueryValue);
  ShowAppPathEntry(api_, "a.exe", Recorder());
  ShowAppPathEntry(api_, "SOFTWARE", Recorder());
  EXPECT_EQ(sets_, (std::vector<std::string>{"name=a.exe", "exe=", "path=", "name=SOFTWARE", "exe=", "path="}));
  test::ExpectCallsWithin(api_, LoggedPath(kAppPaths));
}

TEST_F(ShowAppPathEntryTest, AnEntryThatCannotBeOpenedShowsNothingOfAppPathsItself) {
  api_.SeedString(kHKeyLocalMachine, kAppPaths, "", "App Paths' own default");
  api_.SeedString(kHKeyLocalMachine, kAppPaths, "Path", "App Paths' own Path");
  api_.SeedString(kHKeyLocalMachine, EntryPath("locked.exe"), "", "C:\\locked.exe");
  api_.DenyAccess(kHKeyLocalMachine, EntryPath("locked.exe"), reg::kKeyQueryValue);
  ShowAppPathEntry(api_, "locked.exe", Recorder());
  EXPECT_EQ(sets_, (std::vector<std::string>{"name=locked.exe", "exe=", "path="}));
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(ShowAppPathEntryTest, AFailingReadLeavesTheLaterFieldsUnset) {
  const auto seed = [](MemoryRegistryApi& api) {
    api.SeedString(kHKeyLocalMachine, EntryPath("a.exe"), "", "C:\\a.exe");
    api.SeedString(kHKeyLocalMachine, EntryPath("a.exe"), "Path", "C:\\A");
  };
  const auto show = [](RegistryApi& api) {
    const auto ignore = [](const std::string&) {};
    ShowAppPathEntry(api, "a.exe", {ignore, ignore, ignore});
  };
  struct Case {
    int failingQuery;  // the data query of the default value, then of "Path"
    std::vector<std::string> sets;
  };
  const Case cases[] = {{2, {"name=a.exe"}}, {4, {"name=a.exe", "exe=C:\\a.exe"}}};
  for (const auto& c : cases) {
    MemoryRegistryApi api;
    seed(api);
    api.FailCallAt(IndexOfQuery(seed, show, "a.exe", c.failingQuery), reg::kAccessDenied);
    sets_.clear();
    EXPECT_THROW(ShowAppPathEntry(api, "a.exe", Recorder()), ERegistryException);
    EXPECT_EQ(sets_, c.sets);
    EXPECT_EQ(api.OpenHandleCount(), 0u);
  }
}

}  // namespace
}  // namespace vantrell
