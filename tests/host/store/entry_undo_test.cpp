// Undoing a delete: the entry is read whole before it goes, and written back whole or not at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_paths_seed.h"
#include "registry_log_checks.h"
#include "store/app_path_commands.h"
#include "store/entry_change.h"
#include "store/key_snapshot.h"
#include "store/undo_history.h"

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

  EntryChange DeleteTool() {
    DeleteResult deleted = DeleteAppPathEntry(api_, "tool.exe");
    EXPECT_EQ(deleted.outcome, DeleteOutcome::Deleted);
    EXPECT_FALSE(api_.HasKey(kHKeyLocalMachine, EntryPath("tool.exe")));
    return deleted.change.value_or(EntryChange{});
  }

  MemoryRegistryApi api_;
};

TEST_F(EntryUndoTest, ADeletedEntryIsRestoredWithEveryValueAndSubkey) {
  SeedTool();
  const EntryChange removed = DeleteTool();
  ASSERT_EQ(removed.held, SnapshotResult::Taken);
  EXPECT_EQ(removed.kind, ChangeKind::Deleted);
  EXPECT_EQ(UndoEntryChange(api_, removed), UndoOutcome::Undone);
  ExpectToolWhole();
  EXPECT_EQ(api_.SubKeyNames(kHKeyLocalMachine, kAppPaths), (std::vector<std::string>{"other.exe", "tool.exe"}));
}

TEST_F(EntryUndoTest, AnUndoWritesNothingWhereItCannotOrMayNot) {
  SeedTool();
  const EntryChange removed = DeleteTool();
  api_.SeedString(kHKeyLocalMachine, EntryPath("TOOL.EXE"), "", "C:\\new.exe");
  const std::size_t writesBefore = test::WriteCount(api_);
  EXPECT_EQ(UndoEntryChange(api_, removed), UndoOutcome::ChangedSince);
  EXPECT_EQ(api_.SubKeyNames(kHKeyLocalMachine, EntryPath("TOOL.EXE")), std::vector<std::string>{});
  const auto kept = api_.FindValue(kHKeyLocalMachine, EntryPath("TOOL.EXE"), "");
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->data, test::Sz("C:\\new.exe").data);

  MemoryRegistryApi readOnly;
  readOnly.SeedKey(kHKeyLocalMachine, kAppPaths);
  test::GrantOnlyReading(readOnly, kAppPaths);
  EXPECT_EQ(UndoEntryChange(readOnly, removed), UndoOutcome::ReadOnly);
  MemoryRegistryApi noAppPaths;
  EXPECT_EQ(UndoEntryChange(noAppPaths, removed), UndoOutcome::AppPathsUnavailable);

  EXPECT_EQ(test::WriteCount(api_), writesBefore);
  for (const MemoryRegistryApi* api : {&readOnly, &noAppPaths}) {
    EXPECT_EQ(api->SubKeyNames(kHKeyLocalMachine, kAppPaths), std::vector<std::string>{});
    EXPECT_EQ(api->OpenHandleCount(), 0u);
  }
}

TEST_F(EntryUndoTest, AFailedWriteRemovesTheRestoredKeyAgain) {
  SeedTool();
  const EntryChange removed = DeleteTool();
  api_.FailNextCall(MemoryRegistryApi::CallKind::SetValueW, test::LoggedPath(EntryPath("tool.exe\\Shell\\open")),
                    reg::kAccessDenied);
  EXPECT_EQ(UndoEntryChange(api_, removed), UndoOutcome::Refused);
  EXPECT_EQ(api_.SubKeyNames(kHKeyLocalMachine, kAppPaths), std::vector<std::string>{"other.exe"});
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

// Past the bounds the entry is deleted all the same, with nothing kept. Small bounds stand in for
// the program's 4,096 keys, which take seconds to seed; its bytes bound is cheap to reach.
TEST_F(EntryUndoTest, AnEntryPastTheBoundsIsDeletedWithoutASnapshot) {
  const SnapshotBounds program;
  const SnapshotBounds fewKeys{8, kSnapshotMaxBytes};
  const SnapshotBounds fewBytes{kSnapshotMaxKeys, 64};
  struct Case {
    const char* name;
    SnapshotBounds bounds;
    std::size_t subKeys;    // besides the entry's own key
    std::size_t dataBytes;  // of one value named "v"
    SnapshotResult expected;
  };
  // The name "v" counts two bytes.
  const Case cases[] = {
      {"keys at the bound", fewKeys, fewKeys.maxKeys - 1, 0, SnapshotResult::Taken},
      {"one key too many", fewKeys, fewKeys.maxKeys, 0, SnapshotResult::TooLarge},
      {"bytes at the bound", fewBytes, 0, fewBytes.maxBytes - 2, SnapshotResult::Taken},
      {"one byte too many", fewBytes, 0, fewBytes.maxBytes - 1, SnapshotResult::TooLarge},
      {"bytes at the program's bound", program, 0, kSnapshotMaxBytes - 2, SnapshotResult::Taken},
      {"one byte past the program's", program, 0, kSnapshotMaxBytes - 1, SnapshotResult::TooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryRegistryApi api;
    api.SeedValue(kHKeyLocalMachine, EntryPath("big.exe"), "v", reg::kTypeBinary, Bytes(c.dataBytes, 1));
    for (std::size_t i = 0; i < c.subKeys; ++i) api.SeedKey(kHKeyLocalMachine, EntryPath("big.exe\\k" + std::to_string(i)));
    EXPECT_EQ(MeasureAppPathEntry(api, "big.exe", AppPathsView::Machine, c.bounds), c.expected);
    const DeleteResult deleted = DeleteAppPathEntry(api, "big.exe", AppPathsView::Machine, c.bounds);
    EXPECT_EQ(deleted.outcome, DeleteOutcome::Deleted);
    ASSERT_TRUE(deleted.change.has_value());
    EXPECT_EQ(deleted.change->held, c.expected);
    EXPECT_EQ(deleted.change->before.has_value(), c.expected == SnapshotResult::Taken);
    if (deleted.change->before) {
      EXPECT_EQ(deleted.change->before->subKeys.size(), c.subKeys);
    }
    EXPECT_FALSE(api.HasKey(kHKeyLocalMachine, EntryPath("big.exe")));
    EXPECT_EQ(api.OpenHandleCount(), 0u);
  }
}

TEST_F(EntryUndoTest, AKeyThatCannotBeReadLeavesNoSnapshot) {
  SeedTool();
  api_.DenyAccess(kHKeyLocalMachine, EntryPath("tool.exe\\Shell\\open"), 0);
  KeySnapshot snapshot;
  snapshot.name = u"left over";
  RegKey appPaths = 0;
  ASSERT_EQ(api_.OpenKeyEx(kHKeyLocalMachine, kAppPaths.c_str(), reg::kKeyRead, &appPaths), reg::kSuccess);
  EXPECT_EQ(TakeKeySnapshot(api_, appPaths, u"tool.exe", snapshot), SnapshotResult::Unreadable);
  api_.CloseKey(appPaths);
  EXPECT_EQ(snapshot, KeySnapshot{});
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace vantrell

namespace vantrell {
namespace {

using test::EntryPath;
using test::kAppPaths;

// Create and overwrite hand back what Ctrl+Z needs: the entry before and after, by its own name.
TEST(CreateUndo, CreationsAndOverwritesAreUndoneAndRefusedOnceChangedSince) {
  MemoryRegistryApi api;
  api.SeedValue(kHKeyLocalMachine, EntryPath("WordPad.exe"), "", reg::kTypeExpandSz, test::Sz("%P%\\w.exe").data);
  api.SeedString(kHKeyLocalMachine, EntryPath("WordPad.exe"), "Other", "kept");
  const auto ignore = [](const std::string&) {};

  const CreateResult created = CreateAppPathEntry(api, "new", "C:\\new.exe", "C:\\New", ignore);
  ASSERT_TRUE(created.change && created.change->held == SnapshotResult::Taken);
  EXPECT_EQ(created.change->kind, ChangeKind::Created);
  const CreateResult overwritten = CreateAppPathEntry(api, "wordpad", "C:\\other.exe", "C:\\Other", ignore);
  ASSERT_TRUE(overwritten.change && overwritten.change->held == SnapshotResult::Taken);
  EXPECT_EQ(overwritten.change->kind, ChangeKind::Overwritten);
  EXPECT_EQ(overwritten.change->name, u"WordPad.exe");  // as stored, not as typed

  EXPECT_EQ(UndoEntryChange(api, *overwritten.change), UndoOutcome::Undone);
  const auto executable = api.FindValue(kHKeyLocalMachine, EntryPath("WordPad.exe"), "");
  ASSERT_TRUE(executable);
  EXPECT_EQ(executable->type, reg::kTypeExpandSz);
  EXPECT_EQ(executable->data, test::Sz("%P%\\w.exe").data);
  EXPECT_FALSE(api.FindValue(kHKeyLocalMachine, EntryPath("WordPad.exe"), "Path").has_value());
  EXPECT_TRUE(api.FindValue(kHKeyLocalMachine, EntryPath("WordPad.exe"), "Other").has_value());
  // Done already: the entry is no longer as the overwrite left it.
  EXPECT_EQ(UndoEntryChange(api, *overwritten.change), UndoOutcome::ChangedSince);

  api.SeedString(kHKeyLocalMachine, EntryPath("new.exe"), "Theirs", "x");
  const std::size_t writes = test::WriteCount(api);
  EXPECT_EQ(UndoEntryChange(api, *created.change), UndoOutcome::ChangedSince);
  EXPECT_EQ(test::WriteCount(api), writes);
  EXPECT_TRUE(api.HasKey(kHKeyLocalMachine, EntryPath("new.exe")));

  MemoryRegistryApi fresh;
  const CreateResult made = CreateAppPathEntry(fresh, "made", "C:\\made.exe", "", ignore, AppPathsView::CurrentUser);
  ASSERT_TRUE(made.change);
  EXPECT_EQ(UndoEntryChange(fresh, *made.change), UndoOutcome::Undone);
  EXPECT_EQ(fresh.SubKeyNames(kHKeyCurrentUser, kAppPaths), std::vector<std::string>{});
  EXPECT_EQ(fresh.OpenHandleCount(), 0u);
}

TEST(CreateUndo, AnOverwriteOfAnEntryTooLargeToHoldIsStillAnOverwrite) {
  MemoryRegistryApi api;
  api.SeedValue(kHKeyLocalMachine, EntryPath("big.exe"), "Blob", reg::kTypeBinary,
                std::vector<std::uint8_t>(kSnapshotMaxBytes, 1));
  const CreateResult result = CreateAppPathEntry(api, "big", "C:\\big.exe", "", [](const std::string&) {});
  EXPECT_EQ(result.outcome, CreateOutcome::Written);
  ASSERT_TRUE(result.change);
  EXPECT_EQ(result.change->kind, ChangeKind::Overwritten);
  EXPECT_EQ(result.change->held, SnapshotResult::TooLarge);
  EXPECT_FALSE(result.change->before || result.change->after);
}

TEST(UndoHistoryTest, KeepsTheNewestChangesWithinItsLevelsAndBudget) {
  const auto change = [](std::size_t bytes) {
    EntryChange c{ChangeKind::Deleted, AppPathsView::Machine, u"e", SnapshotResult::Taken};
    c.before = KeySnapshot{u"e", {{u"", reg::kTypeBinary, std::vector<std::uint8_t>(bytes)}}, {}};
    return c;
  };
  UndoHistory history;
  for (std::size_t i = 0; i < kUndoLevels + 5; ++i) {
    EntryChange c = change(1);
    c.name = u"e" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26));
    history.Push(std::move(c));
  }
  EXPECT_EQ(history.Size(), kUndoLevels);
  EXPECT_GE(kUndoLevels, 20u);
  // Large changes push the oldest out; one past the budget on its own is still kept.
  history.Push(change(kUndoBudgetBytes / 2));
  history.Push(change(kUndoBudgetBytes / 2));
  EXPECT_LE(history.Size(), 2u);
  history.Push(change(kUndoBudgetBytes + 1));
  EXPECT_EQ(history.Size(), 1u);
  history.DropNewest();
  EXPECT_EQ(history.Newest(), nullptr);
  history.DropNewest();
  EXPECT_EQ(history.Size(), 0u);
}

}  // namespace
}  // namespace vantrell
