// A Delete of several entries and its undo as one step: each entry all or nothing, the step
// undone whole or, when another program changed any entry since, not at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_paths_seed.h"
#include "store/change_step.h"
#include "store/several_entries_delete.h"
#include "store/undo_history.h"

namespace vantrell {
namespace {

using test::EntryPath;
using test::kAppPaths;
using Names = std::vector<std::string>;
using Kind = MemoryRegistryApi::CallKind;

const Names kThree = {"a.exe", "b.exe", "c.exe"};

// Three entries of a value and a subkey each, and one the tests never delete.
struct ThreeEntries {
  ThreeEntries() {
    for (const std::string& name : kThree) {
      api.SeedString(kHKeyLocalMachine, EntryPath(name), "", "C:\\" + name);
      api.SeedString(kHKeyLocalMachine, EntryPath(name + "\\Shell"), "verb", name);
    }
    api.SeedString(kHKeyLocalMachine, EntryPath("kept.exe"), "", "C:\\kept.exe");
  }

  Names Entries() const { return api.SubKeyNames(kHKeyLocalMachine, kAppPaths); }

  void ExpectWhole(const std::string& name) const {
    ExpectText(EntryPath(name), "", "C:\\" + name);
    ExpectText(EntryPath(name + "\\Shell"), "verb", name);
  }

  void ExpectText(const std::string& path, const std::string& valueName, const std::string& text) const {
    const auto found = api.FindValue(kHKeyLocalMachine, path, valueName);
    ASSERT_TRUE(found.has_value()) << path;
    EXPECT_EQ(found->type, reg::kTypeSz) << path;
    EXPECT_EQ(found->data, test::Sz(text).data) << path;
  }

  MemoryRegistryApi api;
};

TEST(ChangeStepTest, SeveralDeletedEntriesComeBackWholeInOneUndo) {
  ThreeEntries seeded;
  SeveralDeleted deleted = DeleteAppPathEntries(seeded.api, kThree);
  EXPECT_EQ(deleted.failed, Names{});
  ASSERT_EQ(deleted.step.size(), 3u);
  EXPECT_EQ(seeded.Entries(), Names{"kept.exe"});
  EXPECT_EQ(UndoChangeStep(seeded.api, deleted.step), UndoOutcome::Undone);
  EXPECT_TRUE(deleted.step.empty());
  EXPECT_EQ(seeded.Entries(), (Names{"a.exe", "b.exe", "c.exe", "kept.exe"}));
  for (const std::string& name : kThree) seeded.ExpectWhole(name);
  EXPECT_EQ(seeded.api.OpenHandleCount(), 0u);
}

TEST(ChangeStepTest, AnEntryChangedSinceStopsTheWholeStepBeforeAnythingIsWritten) {
  // Each way another program can have changed one of the entries since the Delete.
  struct Since {
    const char* what;
    void (*change)(MemoryRegistryApi& api);
  };
  const Since cases[] = {
      {"made again",
       [](MemoryRegistryApi& api) { api.SeedString(kHKeyLocalMachine, EntryPath("c.exe"), "", "C:\\new"); }},
      {"made again in other letters",
       [](MemoryRegistryApi& api) { api.SeedKey(kHKeyLocalMachine, EntryPath("B.EXE")); }},
  };
  for (const Since& since : cases) {
    SCOPED_TRACE(since.what);
    ThreeEntries fresh;
    SeveralDeleted deleted = DeleteAppPathEntries(fresh.api, kThree);
    ASSERT_EQ(deleted.step.size(), 3u);
    since.change(fresh.api);
    const Names before = fresh.Entries();
    const std::size_t calls = fresh.api.Calls().size();
    EXPECT_EQ(UndoChangeStep(fresh.api, deleted.step), UndoOutcome::ChangedSince);
    EXPECT_EQ(deleted.step.size(), 3u);
    EXPECT_EQ(fresh.Entries(), before);
    for (std::size_t i = calls; i < fresh.api.Calls().size(); ++i) {
      EXPECT_FALSE(MemoryRegistryApi::IsWrite(fresh.api.Calls()[i].kind)) << fresh.api.Calls()[i].keyPath;
    }
  }
}

TEST(ChangeStepTest, AnEntryTheRegistryRefusesStaysWholeAndTheOthersGo) {
  ThreeEntries seeded;
  seeded.api.FailNextCall(Kind::DeleteKeyW, test::LoggedPath(EntryPath("b.exe")), reg::kAccessDenied);
  SeveralDeleted deleted = DeleteAppPathEntries(seeded.api, kThree);
  EXPECT_EQ(deleted.failed, Names{"b.exe"});
  ASSERT_EQ(deleted.step.size(), 2u);
  EXPECT_EQ(seeded.Entries(), (Names{"b.exe", "kept.exe"}));
  seeded.ExpectWhole("b.exe");
  // The undo step holds exactly those deleted.
  EXPECT_EQ(UndoChangeStep(seeded.api, deleted.step), UndoOutcome::Undone);
  EXPECT_EQ(seeded.Entries(), (Names{"a.exe", "b.exe", "c.exe", "kept.exe"}));
  for (const std::string& name : kThree) seeded.ExpectWhole(name);
}

TEST(ChangeStepTest, AnUndoTheRegistryRefusesLeavesItsChangeAndTheOlderOnesInTheStep) {
  ThreeEntries seeded;
  SeveralDeleted deleted = DeleteAppPathEntries(seeded.api, kThree);
  ASSERT_EQ(deleted.step.size(), 3u);
  // Newest first: c.exe comes back, b.exe is refused, a.exe is not reached.
  seeded.api.FailNextCall(Kind::CreateKeyW, test::LoggedPath(EntryPath("b.exe")), reg::kAccessDenied);
  EXPECT_EQ(UndoChangeStep(seeded.api, deleted.step), UndoOutcome::Refused);
  EXPECT_EQ(seeded.Entries(), (Names{"c.exe", "kept.exe"}));
  ASSERT_EQ(deleted.step.size(), 2u);
  EXPECT_EQ(deleted.step[0].name, u"a.exe");
  EXPECT_EQ(deleted.step[1].name, u"b.exe");
  // Once the cause is gone, the rest of the step comes back.
  EXPECT_EQ(UndoChangeStep(seeded.api, deleted.step), UndoOutcome::Undone);
  EXPECT_EQ(seeded.Entries(), (Names{"a.exe", "b.exe", "c.exe", "kept.exe"}));
  EXPECT_EQ(seeded.api.OpenHandleCount(), 0u);
}

TEST(ChangeStepTest, AnEntryTooLargeToHoldStaysInTheStepAndTheOthersComeBack) {
  ThreeEntries seeded;
  seeded.api.SeedString(kHKeyLocalMachine, EntryPath("b.exe\\Shell\\open"), "", "x");
  seeded.api.SeedString(kHKeyLocalMachine, EntryPath("b.exe\\Shell\\edit"), "", "x");
  // Bounds that a.exe and c.exe (two keys each) fit but b.exe (four) does not.
  const SnapshotBounds bounds{3, kSnapshotMaxBytes};
  SeveralDeleted deleted = DeleteAppPathEntries(seeded.api, kThree, AppPathsView::Machine, bounds);
  EXPECT_EQ(deleted.failed, Names{});
  ASSERT_EQ(deleted.step.size(), 3u);
  EXPECT_EQ(deleted.step[1].held, SnapshotResult::TooLarge);
  EXPECT_EQ(UndoChangeStep(seeded.api, deleted.step), UndoOutcome::Undone);
  EXPECT_EQ(seeded.Entries(), (Names{"a.exe", "c.exe", "kept.exe"}));
  ASSERT_EQ(deleted.step.size(), 1u);
  EXPECT_EQ(deleted.step[0].name, u"b.exe");
}

TEST(UndoHistoryStepTest, AStepOfSeveralChangesIsOneLevelAndAnEmptyOneIsNone) {
  const auto change = [](const char16_t* name) {
    return EntryChange{ChangeKind::Deleted, AppPathsView::Machine, name, SnapshotResult::Taken};
  };
  UndoHistory history;
  history.Push(ChangeStep{});
  EXPECT_EQ(history.Size(), 0u);
  history.Push(change(u"one"));
  history.Push(ChangeStep{change(u"a"), change(u"b"), change(u"c")});
  EXPECT_EQ(history.Size(), 2u);
  ASSERT_NE(history.Newest(), nullptr);
  EXPECT_EQ(history.Newest()->size(), 3u);
  history.DropNewest();
  ASSERT_NE(history.Newest(), nullptr);
  ASSERT_EQ(history.Newest()->size(), 1u);
  EXPECT_EQ(history.Newest()->front().name, u"one");
}

}  // namespace
}  // namespace vantrell
