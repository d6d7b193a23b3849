#pragma once
// The registry side of the Create and Delete commands. Registry failures propagate as
// ERegistryException; the registry object is released on every path.
#include <functional>
#include <string>

#include "platform/registry_api.h"
#include "store/app_paths_view.h"
#include "store/key_snapshot.h"

namespace vantrell {

enum class CreateOutcome {
  Written,              // the entry's values are written
  NameMissing,          // nothing is left of the name once normalised: nothing written
  AppPathsUnavailable,  // the App Paths key could not be opened: nothing normalised or written
  ReadOnly,             // this user may only read App Paths: nothing normalised or written
  IllegalName,          // the key name could not be a file name: nothing written
  NameTooLong,          // the key name passes the registry's limit: nothing written
};

// When typedName names an existing entry (in any letter case, as the registry compares
// names), that entry is overwritten under its own name and nothing is normalised. Otherwise
// normalises typedName (see NormaliseCommandName) and hands the normalised text to
// showNormalisedName at once, before the key name is checked or anything written; then creates
// or opens the entry's key below App Paths. Writes its default value and, when
// dependencyFolder is not empty, its "Path" value, each of the type it had: a REG_EXPAND_SZ
// stays one, since the shell expands no other; new values are REG_SZ. In the current user's
// view a missing App Paths key is made first. Raises "Failed to create key <name>"
// also when the new key cannot be opened afterwards, so nothing is written anywhere else.
CreateOutcome CreateAppPathEntry(RegistryApi& api, const std::string& typedName, const std::string& executable,
                                 const std::string& dependencyFolder,
                                 const std::function<void(const std::string&)>& showNormalisedName,
                                 AppPathsView view = AppPathsView::Machine);

enum class DeleteOutcome {
  Deleted,
  NotFound,      // no such entry below App Paths (or App Paths cannot be opened)
  ReadOnly,      // this user may only read App Paths: nothing looked up or deleted
  DeleteFailed,  // the entry exists but could not be removed
};

// The entry as it was just before its deletion, for an undo; empty unless result is Taken.
struct RemovedEntry {
  SnapshotResult result = SnapshotResult::Unreadable;
  KeySnapshot snapshot;
};

// Removes the entry named by the list row's caption, with all its values and subkeys. With
// removed given, the entry is first read into it whole; one that cannot be kept is deleted all
// the same, and removed->result says why it was not kept.
DeleteOutcome DeleteAppPathEntry(RegistryApi& api, const std::string& caption, RemovedEntry* removed = nullptr,
                                 AppPathsView view = AppPathsView::Machine);

}  // namespace vantrell
