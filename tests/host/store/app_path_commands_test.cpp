#include "store/app_path_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app_paths_seed.h"
#include "store/registry.h"

namespace vantrell {
namespace {

using test::EntryPath;
using test::kAppPaths;
using test::LoggedPath;
using test::Sz;
using Kind = MemoryRegistryApi::CallKind;

bool Same(const std::optional<MemoryRegistryApi::StoredValue>& value, const MemoryRegistryApi::StoredValue& expected) {
  return value && value->type == expected.type && value->data == expected.data;
}

class AppPathCommandsTest : public ::testing::Test {
 protected:
  AppPathCommandsTest() { api_.SeedKey(kHKeyLocalMachine, kAppPaths); }

  std::size_t Writes() const {
    return static_cast<std::size_t>(std::count_if(api_.Calls().begin(), api_.Calls().end(),
                                                  [](const auto& c) { return MemoryRegistryApi::IsWrite(c.kind); }));
  }
  // The index the nth (0-based) call of this kind will have when the command runs again
  // on a registry seeded the same way.
  static std::size_t IndexOfCall(const std::vector<MemoryRegistryApi::Call>& calls, Kind kind, int nth) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].kind == kind && nth-- == 0) {
        return i;
      }
    }
    return calls.size();
  }

  MemoryRegistryApi api_;
};

TEST_F(AppPathCommandsTest, CreateWritesANewEntryUnderItsNormalisedName) {
  std::string field = "my tool.exe";
  EXPECT_EQ(CreateAppPathEntry(api_, field, "C:\\Tools\\my tool.exe", "C:\\Tools"), CreateOutcome::Written);
  EXPECT_EQ(field, "mytool");
  EXPECT_TRUE(Same(api_.FindValue(kHKeyLocalMachine, EntryPath("mytool.exe"), ""), Sz("C:\\Tools\\my tool.exe")));
  EXPECT_TRUE(Same(api_.FindValue(kHKeyLocalMachine, EntryPath("mytool.exe"), "Path"), Sz("C:\\Tools")));
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(AppPathCommandsTest, CreateOverwritesAnEntryAndKeepsWhatItDoesNotWrite) {
  struct Case {
    std::string folder;
    std::string pathAfter;
  };
  const Case cases[] = {{"", "C:\\Old"}, {"C:\\New", "C:\\New"}};
  for (const auto& c : cases) {
    MemoryRegistryApi api;
    api.SeedString(kHKeyLocalMachine, EntryPath("Tool.exe"), "", "C:\\Old\\tool.exe");
    api.SeedString(kHKeyLocalMachine, EntryPath("Tool.exe"), "Path", "C:\\Old");
    api.SeedString(kHKeyLocalMachine, EntryPath("Tool.exe"), "Other", "kept");
    std::string field = "tool";
    EXPECT_EQ(CreateAppPathEntry(api, field, "C:\\New\\tool.exe", c.folder), CreateOutcome::Written);
    EXPECT_EQ(api.SubKeyNames(kHKeyLocalMachine, kAppPaths), std::vector<std::string>{"Tool.exe"});
    EXPECT_TRUE(Same(api.FindValue(kHKeyLocalMachine, EntryPath("Tool.exe"), ""), Sz("C:\\New\\tool.exe")));
    EXPECT_TRUE(Same(api.FindValue(kHKeyLocalMachine, EntryPath("Tool.exe"), "Path"), Sz(c.pathAfter)));
    EXPECT_TRUE(Same(api.FindValue(kHKeyLocalMachine, EntryPath("Tool.exe"), "Other"), Sz("kept")));
  }
}

TEST_F(AppPathCommandsTest, CreateWithoutAppPathsNormalisesAndWritesNothing) {
  MemoryRegistryApi missing;
  api_.DenyAccess(kHKeyLocalMachine, kAppPaths, reg::kStandardRightsRead | reg::kKeyQueryValue);
  for (MemoryRegistryApi* api : {&missing, &api_}) {
    std::string field = "notepad2.exe";
    EXPECT_EQ(CreateAppPathEntry(*api, field, "C:\\n2.exe", "C:\\"), CreateOutcome::AppPathsUnavailable);
    EXPECT_EQ(field, "notepad2.exe");
    EXPECT_EQ(api->OpenHandleCount(), 0u);
  }
  EXPECT_EQ(Writes(), 0u);
  EXPECT_FALSE(missing.HasKey(kHKeyLocalMachine, "SOFTWARE"));
}

TEST_F(AppPathCommandsTest, CreateRefusesUnsafeNamesAndLeavesTheFieldAsTyped) {
  for (const char* typed : {"..\\..\\Run", "\\SOFTWARE\\evil", "a/b", "new\nline"}) {
    std::string field = typed;
    EXPECT_EQ(CreateAppPathEntry(api_, field, "C:\\evil.exe", ""), CreateOutcome::UnsafeName) << typed;
    EXPECT_EQ(field, typed);
  }
  EXPECT_EQ(Writes(), 0u);
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(AppPathCommandsTest, CreateFailuresRaiseTheRegistryMessage) {
  struct Case {
    Kind kind;
    int nth;
    const char* message;
    bool defaultWritten;
  };
  const Case cases[] = {
      {Kind::CreateKey, 0, "Failed to create key notepad2.exe", false},
      // The new key then cannot be opened: App Paths is still the current key, so no write.
      {Kind::CreateKey, 1, "Failed to create key notepad2.exe", false},
      {Kind::SetValue, 0, "Failed to set data for ''", false},
      {Kind::SetValue, 1, "Failed to set data for 'Path'", true},
  };
  std::string field = "notepad2";
  CreateAppPathEntry(api_, field, "C:\\n2.exe", "C:\\N2");
  const auto cleanRun = api_.Calls();
  for (const auto& c : cases) {
    MemoryRegistryApi api;
    api.SeedKey(kHKeyLocalMachine, kAppPaths);
    api.FailCallAt(IndexOfCall(cleanRun, c.kind, c.nth), reg::kAccessDenied);
    field = "notepad2";
    try {
      CreateAppPathEntry(api, field, "C:\\n2.exe", "C:\\N2");
      ADD_FAILURE() << "nothing raised for " << c.message;
    } catch (const ERegistryException& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(field, "notepad2");
    EXPECT_EQ(api.FindValue(kHKeyLocalMachine, EntryPath("notepad2.exe"), "").has_value(), c.defaultWritten)
        << c.message;
    EXPECT_FALSE(api.FindValue(kHKeyLocalMachine, kAppPaths, "").has_value());
    EXPECT_EQ(api.OpenHandleCount(), 0u);
  }
}

TEST_F(AppPathCommandsTest, DeleteRemovesTheWholeEntryAndNothingElse) {
  api_.SeedString(kHKeyLocalMachine, EntryPath("nested.exe\\a\\b"), "v", "x");
  api_.SeedString(kHKeyLocalMachine, EntryPath("nested.exe"), "", "C:\\n.exe");
  api_.SeedKey(kHKeyLocalMachine, EntryPath("nested.exe.bak"));
  EXPECT_EQ(DeleteAppPathEntry(api_, "nested.exe"), DeleteOutcome::Deleted);
  EXPECT_EQ(api_.SubKeyNames(kHKeyLocalMachine, kAppPaths), std::vector<std::string>{"nested.exe.bak"});
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(AppPathCommandsTest, DeleteFindsNothingOutsideAppPaths) {
  api_.SeedKey(kHKeyLocalMachine, "notepad.exe");  // directly below the root: not an entry
  EXPECT_EQ(DeleteAppPathEntry(api_, "notepad.exe"), DeleteOutcome::NotFound);

  // App Paths cannot be opened: a relative name must not be looked up below the root.
  api_.SeedKey(kHKeyLocalMachine, EntryPath("notepad.exe"));
  api_.DenyAccess(kHKeyLocalMachine, kAppPaths, reg::kStandardRightsRead | reg::kKeyQueryValue);
  EXPECT_EQ(DeleteAppPathEntry(api_, "notepad.exe"), DeleteOutcome::NotFound);

  for (const char* caption : {"", "\\notepad.exe", "..\\..\\..\\..\\..\\notepad.exe"}) {
    EXPECT_EQ(DeleteAppPathEntry(api_, caption), DeleteOutcome::NotFound) << caption;
  }
  EXPECT_EQ(Writes(), 0u);
  EXPECT_TRUE(api_.HasKey(kHKeyLocalMachine, "notepad.exe"));
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(AppPathCommandsTest, DeleteReportsAnEntryThatCouldNotBeRemoved) {
  api_.SeedKey(kHKeyLocalMachine, EntryPath("guarded.exe\\child"));
  api_.DenyAccess(kHKeyLocalMachine, EntryPath("guarded.exe"), reg::kKeyAllAccess & ~reg::kDelete);
  EXPECT_EQ(DeleteAppPathEntry(api_, "guarded.exe"), DeleteOutcome::DeleteFailed);
  EXPECT_TRUE(api_.HasKey(kHKeyLocalMachine, EntryPath("guarded.exe")));
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace vantrell
