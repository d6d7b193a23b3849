// Every registry call of each command is made to fail in turn, with each of a few
// statuses. Whatever fails, no key handle may stay open, no call may reach a key outside
// App Paths, no create, set or delete may land outside the entry the command works on, and a
// command that changes an entry leaves it whole: as it was, or as the command meant it.
#include <gtest/gtest.h>

#include <functional>

#include "app_paths_seed.h"
#include "registry_log_checks.h"
#include "store/app_path_commands.h"
#include "store/app_path_list.h"
#include "store/entry_change.h"
#include "store/registry.h"

namespace vantrell {
namespace {

using test::EntryPath;
using test::kAppPaths;
using test::LoggedPath;
using Kind = MemoryRegistryApi::CallKind;

struct Scenario {
  const char* name;
  std::function<void(MemoryRegistryApi&)> seed;
  std::function<void(RegistryApi&)> run;
  const char* entry;  // the only key the command may change; null for a pure read
  // Whatever failed, what the command leaves must be whole; null when containment is all.
  std::function<void(const MemoryRegistryApi&)> expectWhole = nullptr;
};

void SeedFlatEntries(MemoryRegistryApi& api) {
  api.SeedString(kHKeyLocalMachine, EntryPath("a.exe"), "", "C:\\a.exe");
  api.SeedString(kHKeyLocalMachine, EntryPath("a.exe"), "Path", "C:\\A");
  api.SeedString(kHKeyLocalMachine, EntryPath("notepad2.exe"), "", "C:\\old.exe");
  api.SeedString(kHKeyLocalMachine, EntryPath("notepad2.exe"), "Path", "C:\\Old");
}

void SeedFlatEntriesOnlyReadable(MemoryRegistryApi& api) {
  SeedFlatEntries(api);
  test::GrantOnlyReading(api, kAppPaths);
}

void SeedEntries(MemoryRegistryApi& api) {
  SeedFlatEntries(api);
  // An entry that shares its name with a key below the root, with levels of subkeys.
  api.SeedString(kHKeyLocalMachine, EntryPath("SOFTWARE\\x\\y"), "v", "1");
  api.SeedKey(kHKeyLocalMachine, EntryPath("SOFTWARE\\z"));
}

// A standard user's view: every key below App Paths may only be read.
void SeedEntriesOnlyReadable(MemoryRegistryApi& api) {
  SeedEntries(api);
  test::GrantOnlyReading(api, kAppPaths);
}

void LoadRows(RegistryApi& api) {
  std::vector<AppPathRow> rows;
  LoadAppPathRows(api, rows);
}

void ShowEntryA(RegistryApi& api) {
  const auto ignore = [](const std::string&) {};
  ShowAppPathEntry(api, "a.exe", {ignore, ignore, ignore});
}

// The nested entry SeedEntries makes, as a snapshot taken before its deletion holds it.
KeySnapshot NestedEntrySnapshot() {
  const ValueSnapshot one{u"v", reg::kTypeSz, {'1', 0, 0, 0}};
  return {u"SOFTWARE", {}, {{u"x", {}, {{u"y", {one}, {}}}}, {u"z", {}, {}}}};
}

void DeleteNested(RegistryApi& api) {
  const DeleteResult deleted = DeleteAppPathEntry(api, "SOFTWARE");
  // A change said to be held is the entry whole, never part of it.
  if (deleted.change && deleted.change->held == SnapshotResult::Taken) {
    EXPECT_EQ(deleted.change->before, NestedEntrySnapshot());
  }
}

void UndoNestedDeletion(RegistryApi& api) {
  UndoEntryChange(api, {ChangeKind::Deleted, AppPathsView::Machine, u"SOFTWARE", SnapshotResult::Taken,
                        NestedEntrySnapshot(), std::nullopt});
}

void ExpectNestedWhole(const MemoryRegistryApi& api) {
  EXPECT_EQ(api.SubKeyNames(kHKeyLocalMachine, EntryPath("SOFTWARE")), (std::vector<std::string>{"x", "z"}));
  EXPECT_TRUE(api.HasKey(kHKeyLocalMachine, EntryPath("SOFTWARE\\x\\y")));
  const auto value = api.FindValue(kHKeyLocalMachine, EntryPath("SOFTWARE\\x\\y"), "v");
  EXPECT_TRUE(value.has_value() && value->data == test::Sz("1").data);
}

// The restored entry is there whole, or not at all.
void ExpectNestedWholeOrAbsent(const MemoryRegistryApi& api) {
  if (api.HasKey(kHKeyLocalMachine, EntryPath("SOFTWARE"))) {
    ExpectNestedWhole(api);
  }
}

void CreateNotepad2(RegistryApi& api) {
  CreateAppPathEntry(api, "notepad2 .exe", "C:\\new.exe", "C:\\New", [](const std::string&) {});
}

// An overwrite or a new entry is written whole or not at all: notepad2.exe is as seeded
// (or missing, when it was new) or holds both values Create writes.
void ExpectNotepad2AsItWasOrWritten(const MemoryRegistryApi& api, const char* executableBefore,
                                    const char* folderBefore) {
  const auto executable = api.FindValue(kHKeyLocalMachine, EntryPath("notepad2.exe"), "");
  const auto folder = api.FindValue(kHKeyLocalMachine, EntryPath("notepad2.exe"), "Path");
  const bool written = executable && executable->data == test::Sz("C:\\new.exe").data && folder &&
                       folder->data == test::Sz("C:\\New").data;
  if (written) return;
  if (!executableBefore) {
    EXPECT_FALSE(api.HasKey(kHKeyLocalMachine, EntryPath("notepad2.exe")));
    return;
  }
  EXPECT_TRUE(executable && executable->data == test::Sz(executableBefore).data);
  EXPECT_TRUE(folder && folder->data == test::Sz(folderBefore).data);
}

const Scenario kScenarios[] = {
    {"load", SeedEntries, LoadRows, nullptr},
    {"show entry", SeedEntries, ShowEntryA, nullptr},
    {"create over an entry", SeedEntries, CreateNotepad2, "notepad2.exe",
     [](const MemoryRegistryApi& api) { ExpectNotepad2AsItWasOrWritten(api, "C:\\old.exe", "C:\\Old"); }},
    {"create a new entry", [](MemoryRegistryApi& api) { api.SeedKey(kHKeyLocalMachine, kAppPaths); }, CreateNotepad2,
     "notepad2.exe", [](const MemoryRegistryApi& api) { ExpectNotepad2AsItWasOrWritten(api, nullptr, nullptr); }},
    {"delete a nested entry", SeedEntries, DeleteNested, "SOFTWARE", ExpectNestedWholeOrAbsent},
    {"undo of a nested entry's deletion", SeedFlatEntries, UndoNestedDeletion, "SOFTWARE", ExpectNestedWholeOrAbsent},
    // Its key may be reached (found there already by the create) but stays as it was.
    {"undo over an entry made again", SeedEntries, UndoNestedDeletion, "SOFTWARE", ExpectNestedWhole},
    // Read only: no write may land anywhere.
    {"load, read only", SeedEntriesOnlyReadable, LoadRows, nullptr},
    {"show entry, read only", SeedEntriesOnlyReadable, ShowEntryA, nullptr},
    {"create over an entry, read only", SeedEntriesOnlyReadable, CreateNotepad2, nullptr},
    {"delete a nested entry, read only", SeedEntriesOnlyReadable, DeleteNested, nullptr},
    {"undo of a nested entry's deletion, read only", SeedFlatEntriesOnlyReadable, UndoNestedDeletion, nullptr},
};

void RunCatchingRegistryErrors(const Scenario& scenario, MemoryRegistryApi& api, const std::string& context) {
  SCOPED_TRACE(context);
  try {
    scenario.run(api);
  } catch (const ERegistryException&) {
    // ends the command; the error box would show it
  }
  if (scenario.expectWhole) {
    scenario.expectWhole(api);
  }
}

void ExpectContained(const Scenario& scenario, const MemoryRegistryApi& api, const std::string& context) {
  const std::string writable = scenario.entry != nullptr ? LoggedPath(EntryPath(scenario.entry)) : "";
  test::ExpectContained(api, LoggedPath(kAppPaths), writable, context);
}

TEST(FaultInjection, NoFailingCallLeaksAHandleOrWritesOutsideTheEntry) {
  for (const auto& scenario : kScenarios) {
    MemoryRegistryApi clean;
    scenario.seed(clean);
    const std::string cleanRun = std::string(scenario.name) + " without failures";
    RunCatchingRegistryErrors(scenario, clean, cleanRun);
    ExpectContained(scenario, clean, cleanRun);
    const auto calls = clean.Calls();
    // The shortest run: full access to App Paths refused, App Paths opened for reading, closed.
    ASSERT_GE(calls.size(), 3u) << scenario.name;

    for (std::size_t index = 0; index < calls.size(); ++index) {
      // A close of a valid handle does not fail in practice, and a failed close would
      // leave the handle open whatever the caller did.
      if (calls[index].kind == Kind::CloseKey || calls[index].kind == Kind::FlushKey) {
        continue;
      }
      for (RegStatus status : {reg::kFileNotFound, reg::kAccessDenied, reg::kMoreData}) {
        MemoryRegistryApi api;
        scenario.seed(api);
        api.FailCallAt(index, status);
        const std::string context = std::string(scenario.name) + ", call " + std::to_string(index) +
                                    " failing with " + std::to_string(status);
        RunCatchingRegistryErrors(scenario, api, context);
        ExpectContained(scenario, api, context);
      }
    }
  }
}

}  // namespace
}  // namespace vantrell
