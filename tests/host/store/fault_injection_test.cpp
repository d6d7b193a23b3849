// Every registry call of each command is made to fail in turn, with each of a few
// statuses. Whatever fails, no key handle may stay open, no call may reach a key outside
// App Paths, and no create, set or delete may land outside the entry the command works on.
#include <gtest/gtest.h>

#include <functional>

#include "app_paths_seed.h"
#include "registry_log_checks.h"
#include "store/app_path_commands.h"
#include "store/app_path_list.h"
#include "store/entry_restore.h"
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

void DeleteNested(RegistryApi& api) { DeleteAppPathEntry(api, "SOFTWARE"); }

// The nested entry SeedEntries makes, as a snapshot taken before its deletion holds it.
KeySnapshot NestedEntrySnapshot() {
  const ValueSnapshot one{"v", reg::kTypeSz, {'1', 0}};
  return {"SOFTWARE", {}, {{"x", {}, {{"y", {one}, {}}}}, {"z", {}, {}}}};
}

void DeleteNestedKeepingIt(RegistryApi& api) {
  RemovedEntry removed;
  DeleteAppPathEntry(api, "SOFTWARE", &removed);
  // A snapshot said to be taken is the entry whole, never part of it.
  if (removed.result == SnapshotResult::Taken) {
    EXPECT_EQ(removed.snapshot, NestedEntrySnapshot());
  }
}

void RestoreNested(RegistryApi& api) { RestoreAppPathEntry(api, NestedEntrySnapshot()); }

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

const Scenario kScenarios[] = {
    {"load", SeedEntries, LoadRows, nullptr},
    {"show entry", SeedEntries, ShowEntryA, nullptr},
    {"create over an entry", SeedEntries, CreateNotepad2, "notepad2.exe"},
    {"create a new entry", [](MemoryRegistryApi& api) { api.SeedKey(kHKeyLocalMachine, kAppPaths); }, CreateNotepad2,
     "notepad2.exe"},
    {"delete a nested entry", SeedEntries, DeleteNested, "SOFTWARE"},
    {"delete a nested entry, kept for undo", SeedEntries, DeleteNestedKeepingIt, "SOFTWARE"},
    {"restore a nested entry", SeedFlatEntries, RestoreNested, "SOFTWARE", ExpectNestedWholeOrAbsent},
    // Its key may be reached (found there already by the create) but stays as it was.
    {"restore over an entry made again", SeedEntries, RestoreNested, "SOFTWARE", ExpectNestedWhole},
    // Read only: no write may land anywhere.
    {"load, read only", SeedEntriesOnlyReadable, LoadRows, nullptr},
    {"show entry, read only", SeedEntriesOnlyReadable, ShowEntryA, nullptr},
    {"create over an entry, read only", SeedEntriesOnlyReadable, CreateNotepad2, nullptr},
    {"delete a nested entry, read only", SeedEntriesOnlyReadable, DeleteNested, nullptr},
    {"restore a nested entry, read only", SeedFlatEntriesOnlyReadable, RestoreNested, nullptr},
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
