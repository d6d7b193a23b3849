// The three App Paths views: each command reads and writes only its own view's key, the
// 32-bit view lands below Wow6432Node as on 64-bit Windows, and a failing call in any view
// leaks no handle and writes nothing outside the entry in that view.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app_paths_seed.h"
#include "registry_log_checks.h"
#include "store/app_path_commands.h"
#include "store/app_path_list.h"
#include "store/app_paths.h"
#include "store/entry_change.h"
#include "store/registry.h"

namespace vantrell {
namespace {

using Kind = MemoryRegistryApi::CallKind;

// Where each view's App Paths lies in the in-memory registry, and its path as the log names it.
struct ViewPlace {
  AppPathsView view;
  RegKey root;
  const char* appPaths;
  std::string logged;
};

const ViewPlace kPlaces[] = {
    {AppPathsView::Machine, kHKeyLocalMachine, kAppPathsSubKey, std::string("HKEY_LOCAL_MACHINE\\") + kAppPathsSubKey},
    {AppPathsView::Machine32Bit, kHKeyLocalMachine, kAppPaths32BitSubKey,
     std::string("HKEY_LOCAL_MACHINE\\") + kAppPaths32BitSubKey},
    {AppPathsView::CurrentUser, kHKeyCurrentUser, kAppPathsSubKey, std::string("HKEY_CURRENT_USER\\") + kAppPathsSubKey},
};

std::string Below(const char* appPaths, const std::string& entry) { return std::string(appPaths) + "\\" + entry; }

// The default value of the entry as the program writes it (REG_SZ), or "missing".
std::string ExecutableIn(const MemoryRegistryApi& api, RegKey root, const std::string& entryPath) {
  const auto value = api.FindValue(root, entryPath, "");
  if (!value || value->type != reg::kTypeSz || value->data.empty()) return "missing";
  return std::string(value->data.begin(), value->data.end() - 1);
}

// Every view holds shared.exe, with a value naming the view, and an entry of its own.
void SeedEveryView(MemoryRegistryApi& api) {
  for (const ViewPlace& place : kPlaces) {
    const std::string own = std::to_string(static_cast<int>(place.view));
    api.SeedString(place.root, Below(place.appPaths, "shared.exe"), "", "C:\\" + own + ".exe");
    api.SeedString(place.root, Below(place.appPaths, "own" + own + ".exe"), "", "C:\\own.exe");
  }
}

void ExpectOnlyTheView(const MemoryRegistryApi& api, const ViewPlace& place, const std::string& entry,
                       const std::string& context) {
  test::ExpectContained(api, place.logged, place.logged + "\\" + entry, context);
}

TEST(AppPathsView, EachViewListsAndShowsItsOwnEntries) {
  MemoryRegistryApi api;
  SeedEveryView(api);
  for (const ViewPlace& place : kPlaces) {
    const std::string own = std::to_string(static_cast<int>(place.view));
    std::vector<AppPathRow> rows;
    EXPECT_EQ(LoadAppPathRows(api, rows, place.view), AppPathsAccess::Full);
    ASSERT_EQ(rows.size(), 2u) << own;
    EXPECT_EQ(rows[0].name, "own" + own + ".exe");
    EXPECT_EQ(rows[1].executable, "C:\\" + own + ".exe");

    std::string shown;
    const auto ignore = [](const std::string&) {};
    ShowAppPathEntry(api, "shared.exe", {ignore, [&](const std::string& text) { shown = text; }, ignore}, place.view);
    EXPECT_EQ(shown, "C:\\" + own + ".exe");
  }
}

TEST(AppPathsView, CreateDeleteAndRestoreChangeOnlyTheirView) {
  for (const ViewPlace& place : kPlaces) {
    const std::string& context = place.logged;
    MemoryRegistryApi api;
    SeedEveryView(api);
    EXPECT_EQ(
        CreateAppPathEntry(api, "tool", "C:\\tool.exe", "C:\\T", [](const std::string&) {}, place.view).outcome,
        CreateOutcome::Written);
    ExpectOnlyTheView(api, place, "tool.exe", context + ", create");
    for (const ViewPlace& other : kPlaces) {
      EXPECT_EQ(api.HasKey(other.root, Below(other.appPaths, "tool.exe")), other.view == place.view) << context;
    }

    MemoryRegistryApi deleting;
    SeedEveryView(deleting);
    const DeleteResult removed = DeleteAppPathEntry(deleting, "shared.exe", place.view);
    EXPECT_EQ(removed.outcome, DeleteOutcome::Deleted);
    ExpectOnlyTheView(deleting, place, "shared.exe", context + ", delete");
    ASSERT_TRUE(removed.change.has_value());
    ASSERT_EQ(removed.change->held, SnapshotResult::Taken);
    EXPECT_EQ(removed.change->view, place.view);
    for (const ViewPlace& other : kPlaces) {
      EXPECT_EQ(deleting.HasKey(other.root, Below(other.appPaths, "shared.exe")), other.view != place.view)
          << context;
    }

    MemoryRegistryApi restoring;
    SeedEveryView(restoring);
    restoring.SeedKey(place.root, place.appPaths);
    DeleteAppPathEntry(restoring, "shared.exe", place.view);
    const std::size_t before = restoring.Calls().size();
    EXPECT_EQ(UndoEntryChange(restoring, *removed.change), UndoOutcome::Undone);
    EXPECT_EQ(ExecutableIn(restoring, place.root, Below(place.appPaths, "shared.exe")),
              "C:\\" + std::to_string(static_cast<int>(place.view)) + ".exe");
    test::ExpectWritesWithin(restoring, place.logged + "\\shared.exe", context + ", restore", before);
  }
}

TEST(AppPathsView, TheCurrentUsersKeyIsMadeByTheFirstCreate) {
  MemoryRegistryApi api;
  // The key above App Paths.
  api.SeedKey(kHKeyCurrentUser, test::kAppPaths.substr(0, test::kAppPaths.rfind('\\')));
  std::vector<AppPathRow> rows;
  EXPECT_EQ(LoadAppPathRows(api, rows, AppPathsView::CurrentUser), AppPathsAccess::Unavailable);
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(DeleteAppPathEntry(api, "tool.exe", AppPathsView::CurrentUser).outcome, DeleteOutcome::NotFound);

  EXPECT_EQ(
      CreateAppPathEntry(api, "tool", "C:\\tool.exe", "", [](const std::string&) {}, AppPathsView::CurrentUser).outcome,
      CreateOutcome::Written);
  EXPECT_EQ(ExecutableIn(api, kHKeyCurrentUser, Below(kAppPathsSubKey, "tool.exe")), "C:\\tool.exe");
  EXPECT_EQ(LoadAppPathRows(api, rows, AppPathsView::CurrentUser), AppPathsAccess::Full);
  EXPECT_EQ(rows.size(), 1u);
  EXPECT_EQ(api.OpenHandleCount(), 0u);
  // The machine's keys are the system's: a missing one is not made.
  EXPECT_EQ(CreateAppPathEntry(api, "tool", "C:\\tool.exe", "", [](const std::string&) {}, AppPathsView::Machine).outcome,
            CreateOutcome::AppPathsUnavailable);
  EXPECT_FALSE(api.HasKey(kHKeyLocalMachine, kAppPathsSubKey));
}

TEST(AppPathsView, AReadOnlyViewRefusesWritesWhileAnotherViewStaysWritable) {
  MemoryRegistryApi api;
  SeedEveryView(api);
  test::GrantOnlyReading(api, kAppPathsSubKey);
  const auto ignore = [](const std::string&) {};
  EXPECT_EQ(CreateAppPathEntry(api, "tool", "C:\\tool.exe", "", ignore, AppPathsView::Machine).outcome,
            CreateOutcome::ReadOnly);
  EXPECT_EQ(CreateAppPathEntry(api, "tool", "C:\\tool.exe", "", ignore, AppPathsView::CurrentUser).outcome,
            CreateOutcome::Written);
  EXPECT_EQ(ProbeAppPathsAccess(api, AppPathsView::Machine), AppPathsAccess::ReadOnly);
  EXPECT_EQ(ProbeAppPathsAccess(api, AppPathsView::Machine32Bit), AppPathsAccess::Full);
}

// Each command of a view, run with every one of its registry calls failing in turn.
struct ViewCommand {
  const char* name;
  const char* entry;
  std::function<void(RegistryApi&, AppPathsView)> run;
};

// The deletion of shared.exe as the view's Delete hands it to Ctrl+Z.
EntryChange SharedDeletion(AppPathsView view) {
  const std::string text = "C:\\x.exe";
  std::vector<std::uint8_t> data;
  for (char c : text) data.insert(data.end(), {static_cast<std::uint8_t>(c), 0});
  data.insert(data.end(), {0, 0});
  KeySnapshot shared{u"shared.exe", {{u"", reg::kTypeSz, data}}, {{u"sub", {}, {}}}};
  return {ChangeKind::Deleted, view, u"shared.exe", SnapshotResult::Taken, shared, std::nullopt};
}

const ViewCommand kCommands[] = {
    {"create", "tool.exe",
     [](RegistryApi& api, AppPathsView view) {
       CreateAppPathEntry(api, "tool", "C:\\tool.exe", "C:\\T", [](const std::string&) {}, view);
     }},
    {"delete kept for undo", "shared.exe",
     [](RegistryApi& api, AppPathsView view) { DeleteAppPathEntry(api, "shared.exe", view); }},
    {"undo of a delete", "shared.exe",
     [](RegistryApi& api, AppPathsView view) {
       DeleteAppPathEntry(api, "shared.exe", view);
       UndoEntryChange(api, SharedDeletion(view));
     }},
};

TEST(AppPathsView, NoFailingCallOfAViewLeaksAHandleOrWritesOutsideItsEntry) {
  for (const ViewPlace& place : kPlaces) {
    for (const ViewCommand& command : kCommands) {
      MemoryRegistryApi clean;
      SeedEveryView(clean);
      command.run(clean, place.view);
      const std::string name = place.logged + ", " + command.name;
      ExpectOnlyTheView(clean, place, command.entry, name);
      for (std::size_t index = 0; index < clean.Calls().size(); ++index) {
        if (clean.Calls()[index].kind == Kind::CloseKey) continue;
        MemoryRegistryApi api;
        SeedEveryView(api);
        api.FailCallAt(index, reg::kAccessDenied);
        try {
          command.run(api, place.view);
        } catch (const ERegistryException&) {
          // ends the command; the error box would show it
        }
        ExpectOnlyTheView(api, place, command.entry, name + ", call " + std::to_string(index) + " failing");
      }
    }
  }
}

}  // namespace
}  // namespace vantrell
