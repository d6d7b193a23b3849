// Undoing a delete: the entry is read whole before it goes, and written back whole or not at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_paths_seed.h"
#include "registry_log_checks.h"
#include "store/app_path_commands.h"
#include "store/entry_restore.h"
#include "store/key_snapshot.h"

namespace vantrell {
namespace {

using test::EntryPath;
using test::kAppPaths;
using Bytes = std::vector<std::uint8_t>;

struct SeededValue {
  const char* key;  // below App Paths
  const char* name;
  std::uint32_t type;
  Bytes data;
};

// Every kind of value an entry may hold, at three levels, and an empty subkey.
const std::vector<SeededValue> kToolEntry = {
    {"tool.exe", "", reg::kTypeExpandSz, {'%', 'T', '%', '\\', 't', '.', 'e', 'x', 'e', 0}},
    {"tool.exe", "Path", reg::kTypeSz, {'C', ':', '\\', 'T', 0}},
    {"tool.exe", "flags", reg::kTypeDword, {1, 0, 0, 0}},
    {"tool.exe", "blob", reg::kTypeBinary, {0, 255, 0, 7}},
    {"tool.exe", "marker", reg::kTypeNone, {}},
    {"tool.exe\\Shell", "verbs", reg::kTypeMultiSz, {'o', 0, 'e', 0, 0}},
    {"tool.exe\\Shell\\open", "", reg::kTypeSz, {'x', 0, 'y', 0}},
};
const char* const kToolKeys[] = {"tool.exe", "tool.exe\\Shell", "tool.exe\\Shell\\open", "tool.exe\\Empty"};

class EntryUndoTest : public ::testing::Test {
 protected:
  EntryUndoTest() {
    api_.SeedKey(kHKeyLocalMachine, kAppPaths);
    api_.SeedString(kHKeyLocalMachine, EntryPath("other.exe"), "", "C:\\other.exe");
  }

  void SeedTool() {
    for (const char* key : kToolKeys) api_.SeedKey(kHKeyLocalMachine, EntryPath(key));
    for (const auto& value : kToolEntry) api_.SeedValue(kHKeyLocalMachine, EntryPath(value.key), value.name, value.type, value.data);
  }

  void ExpectToolWhole() {
    for (const char* key : kToolKeys) EXPECT_TRUE(api_.HasKey(kHKeyLocalMachine, EntryPath(key))) << key;
    EXPECT_EQ(api_.SubKeyNames(kHKeyLocalMachine, EntryPath("tool.exe\\Shell\\open")), std::vector<std::string>{});
    EXPECT_EQ(api_.SubKeyNames(kHKeyLocalMachine, EntryPath("tool.exe")), (std::vector<std::string>{"Empty", "Shell"}));
    for (const auto& value : kToolEntry) {
      const auto found = api_.FindValue(kHKeyLocalMachine, EntryPath(value.key), value.name);
      ASSERT_TRUE(found.has_value()) << value.key << " " << value.name;
      EXPECT_EQ(found->type, value.type) << value.name;
      EXPECT_EQ(found->data, value.data) << value.name;
    }
    EXPECT_EQ(api_.OpenHandleCount(), 0u);
  }

  RemovedEntry DeleteTool() {
    RemovedEntry removed;
    EXPECT_EQ(DeleteAppPathEntry(api_, "tool.exe", &removed), DeleteOutcome::Deleted);
    EXPECT_FALSE(api_.HasKey(kHKeyLocalMachine, EntryPath("tool.exe")));
    return removed;
  }

  MemoryRegistryApi api_;
};

TEST_F(EntryUndoTest, ADeletedEntryIsRestoredWithEveryValueAndSubkey) {
  SeedTool();
  const RemovedEntry removed = DeleteTool();
  ASSERT_EQ(removed.result, SnapshotResult::Taken);
  EXPECT_EQ(RestoreAppPathEntry(api_, removed.snapshot), RestoreOutcome::Restored);
  ExpectToolWhole();
  EXPECT_EQ(api_.SubKeyNames(kHKeyLocalMachine, kAppPaths), (std::vector<std::string>{"other.exe", "tool.exe"}));
}

TEST_F(EntryUndoTest, ARestoreWritesNothingWhereItCannotOrMayNot) {
  SeedTool();
  const RemovedEntry removed = DeleteTool();
  api_.SeedString(kHKeyLocalMachine, EntryPath("TOOL.EXE"), "", "C:\\new.exe");
  const std::size_t writesBefore = test::WriteCount(api_);
  EXPECT_EQ(RestoreAppPathEntry(api_, removed.snapshot), RestoreOutcome::AlreadyExists);
  EXPECT_EQ(api_.SubKeyNames(kHKeyLocalMachine, EntryPath("TOOL.EXE")), std::vector<std::string>{});
  const auto kept = api_.FindValue(kHKeyLocalMachine, EntryPath("TOOL.EXE"), "");
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->data, test::Sz("C:\\new.exe").data);

  MemoryRegistryApi readOnly;
  readOnly.SeedKey(kHKeyLocalMachine, kAppPaths);
  test::GrantOnlyReading(readOnly, kAppPaths);
  EXPECT_EQ(RestoreAppPathEntry(readOnly, removed.snapshot), RestoreOutcome::ReadOnly);
  MemoryRegistryApi noAppPaths;
  EXPECT_EQ(RestoreAppPathEntry(noAppPaths, removed.snapshot), RestoreOutcome::AppPathsUnavailable);

  EXPECT_EQ(test::WriteCount(api_), writesBefore);
  for (const MemoryRegistryApi* api : {&readOnly, &noAppPaths}) {
    EXPECT_EQ(api->SubKeyNames(kHKeyLocalMachine, kAppPaths), std::vector<std::string>{});
    EXPECT_EQ(api->OpenHandleCount(), 0u);
  }
}

TEST_F(EntryUndoTest, AFailedWriteRemovesTheRestoredKeyAgain) {
  SeedTool();
  const RemovedEntry removed = DeleteTool();
  api_.FailNextCall(MemoryRegistryApi::CallKind::SetValue, test::LoggedPath(EntryPath("tool.exe\\Shell\\open")),
                    reg::kAccessDenied);
  EXPECT_EQ(RestoreAppPathEntry(api_, removed.snapshot), RestoreOutcome::WriteFailed);
  EXPECT_EQ(api_.SubKeyNames(kHKeyLocalMachine, kAppPaths), std::vector<std::string>{"other.exe"});
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

// Past the bounds the entry is deleted all the same, with nothing kept.
TEST_F(EntryUndoTest, AnEntryPastTheBoundsIsDeletedWithoutASnapshot) {
  struct Case {
    const char* name;
    std::size_t subKeys;    // besides the entry's own key
    std::size_t dataBytes;  // of one value named "v"
    SnapshotResult expected;
  };
  const Case cases[] = {
      {"keys at the bound", kSnapshotMaxKeys - 1, 0, SnapshotResult::Taken},
      {"one key too many", kSnapshotMaxKeys, 0, SnapshotResult::TooLarge},
      {"bytes at the bound", 0, kSnapshotMaxBytes - 1, SnapshotResult::Taken},
      {"one byte too many", 0, kSnapshotMaxBytes, SnapshotResult::TooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryRegistryApi api;
    api.SeedValue(kHKeyLocalMachine, EntryPath("big.exe"), "v", reg::kTypeBinary, Bytes(c.dataBytes, 1));
    for (std::size_t i = 0; i < c.subKeys; ++i) api.SeedKey(kHKeyLocalMachine, EntryPath("big.exe\\k" + std::to_string(i)));
    RemovedEntry removed;
    EXPECT_EQ(DeleteAppPathEntry(api, "big.exe", &removed), DeleteOutcome::Deleted);
    EXPECT_EQ(removed.result, c.expected);
    EXPECT_EQ(removed.snapshot.subKeys.size(), c.expected == SnapshotResult::Taken ? c.subKeys : 0u);
    EXPECT_FALSE(api.HasKey(kHKeyLocalMachine, EntryPath("big.exe")));
    EXPECT_EQ(api.OpenHandleCount(), 0u);
  }
}

TEST_F(EntryUndoTest, AKeyThatCannotBeReadLeavesNoSnapshot) {
  SeedTool();
  api_.DenyAccess(kHKeyLocalMachine, EntryPath("tool.exe\\Shell\\open"), 0);
  KeySnapshot snapshot;
  snapshot.name = "left over";
  RegKey appPaths = 0;
  ASSERT_EQ(api_.OpenKeyEx(kHKeyLocalMachine, kAppPaths.c_str(), reg::kKeyRead, &appPaths), reg::kSuccess);
  EXPECT_EQ(TakeKeySnapshot(api_, appPaths, "tool.exe", snapshot), SnapshotResult::Unreadable);
  api_.CloseKey(appPaths);
  EXPECT_EQ(snapshot, KeySnapshot{});
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace vantrell
