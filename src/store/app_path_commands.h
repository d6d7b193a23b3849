#pragma once
// The registry side of the Create and Delete commands. Registry failures propagate as
// ERegistryException; the registry object is released on every path. Each command that
// changes an entry hands back the change, held whole, so that it can be undone.
#include <functional>
#include <optional>
#include <string>

#include "platform/registry_api.h"
#include "store/app_paths_view.h"
#include "store/entry_change.h"
#include "store/key_snapshot.h"

namespace vantrell {

enum class CreateOutcome {
  Written,              // the entry's values are written
  NameMissing,          // nothing is left of the name once normalised: nothing written
  AppPathsUnavailable,  // the App Paths key could not be opened: nothing normalised or written
  ReadOnly,             // this user may only read App Paths: nothing normalised or written
  IllegalName,          // the key name could not be a file name: nothing written
  NameTooLong,          // the key name passes the registry's limit: nothing written
  ExecutableNotFull,    // the executable to write is no full path (IsFullPath): nothing written
  FolderNotFull,        // a folder to write is no full path (EveryFolderIsFull): nothing written
  Cancelled,            // the written executable was not confirmed: nothing written
};

// What the window knows of its fields beyond their texts.
struct CreateChecks {
  // The folder text the field showed as loaded from the entry the typed name names; an empty
  // folder then removes "Path" while it still holds that text.
  std::optional<std::string> shownFolder;
  // Asked, with the text to write, before an executable that differs from the stored one is
  // written; false writes nothing. None: never asked.
  std::function<bool(const std::string& executable)> confirmExecutable;
};

struct CreateResult {
  CreateOutcome outcome = CreateOutcome::AppPathsUnavailable;
  std::optional<EntryChange> change;  // when Written and the entry is not as it was
  std::string keyName;                // when Written: the entry's name, spelt as the registry holds it
};

// When typedName names an existing entry (in any letter case, as the registry compares
// names), that entry is overwritten under its own name and nothing is normalised. Otherwise
// normalises typedName (see NormaliseCommandName) and hands the normalised text to
// showNormalisedName at once, before the key name is checked or anything written; then creates
// or opens the entry's key below App Paths. Writes its default value and, when
// dependencyFolder is not empty, its "Path" value as PlanFieldValue says: a text the same as
// stored is not written, a changed one loses its surrounding quotes and is REG_EXPAND_SZ when
// it holds a %NAME% reference, else of the text type it had (REG_SZ when new); a changed path
// that is relative is refused. A folder cleared from checks.shownFolder removes "Path"
// (PlanFolderValue). In the current user's
// view a missing App Paths key is made first. Raises "Failed to create key <name>"
// also when the new key cannot be opened afterwards, so nothing is written anywhere else; a
// write that fails raises "Failed to set data for '<name>'" once the entry is as it was (a new
// one removed again), where it could be held whole before.
CreateResult CreateAppPathEntry(RegistryApi& api, const std::string& typedName, const std::string& executable,
                                const std::string& dependencyFolder,
                                const std::function<void(const std::string&)>& showNormalisedName,
                                AppPathsView view = AppPathsView::Machine, const CreateChecks& checks = {});

enum class DeleteOutcome {
  Deleted,
  NotFound,      // no such entry below App Paths (or App Paths cannot be opened)
  ReadOnly,      // this user may only read App Paths: nothing looked up or deleted
  DeleteFailed,  // the registry refused a step: the entry is as it was
  PartlyDeleted, // the registry refused a step, and what was removed could not all be put back
};

struct DeleteResult {
  DeleteOutcome outcome = DeleteOutcome::NotFound;
  std::optional<EntryChange> change;  // when Deleted
};

// How far the entry could be held whole right now, for a question asked before a Delete:
// Taken when it could be, and also when it is not there (there is nothing to warn of).
SnapshotResult MeasureAppPathEntry(RegistryApi& api, const std::string& caption,
                                   AppPathsView view = AppPathsView::Machine, const SnapshotBounds& bounds = {});

// Removes the entry named by the list row's caption, with all its values and subkeys, all or
// nothing: the entry is read whole first, and a step the registry refuses puts back what was
// removed. An entry too large to hold is deleted only once every key of it is found deletable.
DeleteResult DeleteAppPathEntry(RegistryApi& api, const std::string& caption, AppPathsView view = AppPathsView::Machine,
                                const SnapshotBounds& bounds = {});

}  // namespace vantrell
