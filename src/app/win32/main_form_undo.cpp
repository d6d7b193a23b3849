// Undo of the last Delete: the entry it removed is kept in memory, one deep, and Ctrl+Z
// writes it back whole.
#include <string>

#include "app/win32/main_form.h"
#include "store/entry_restore.h"
#include "store/key_snapshot.h"

namespace vantrell {

namespace {

constexpr char kRestored[] = "Application Path was restored";
constexpr char kNothingToRestore[] = "No deleted Application Path to restore";
constexpr char kTooLargeToKeep[] = " (too large to be restored with Ctrl+Z)";
constexpr char kUnreadableToKeep[] = " (could not be read whole, so Ctrl+Z cannot restore it)";

std::string RestoreFailure(RestoreOutcome outcome, const std::string& name) {
  switch (outcome) {
    case RestoreOutcome::AlreadyExists:
      return "Could not restore " + name + ": an Application Path of that name exists again";
    case RestoreOutcome::ReadOnly:
      return "Could not restore " + name + ": the App Paths Registry Key is read-only for this user";
    case RestoreOutcome::AppPathsUnavailable:
      return "Could not restore " + name + ": the App Paths Registry Key could not be opened";
    case RestoreOutcome::WriteFailed:
    case RestoreOutcome::Restored:
      break;
  }
  return "Could not restore " + name + ": the registry refused a change, nothing was restored";
}

}  // namespace

std::string TForm1::KeepForUndo(RemovedEntry& removed) {
  if (removed.result == SnapshotResult::Taken) {
    lastDeleted_ = DeletedEntry{std::move(removed.snapshot), view_};
    return "";
  }
  // The entry deleted last cannot come back; an older one coming back instead would surprise.
  lastDeleted_.reset();
  return removed.result == SnapshotResult::TooLarge ? kTooLargeToKeep : kUnreadableToKeep;
}

void TForm1::UndoLastDelete() {
  if (!lastDeleted_) {
    SetStatusText(kNothingToRestore);
    return;
  }
  const AppPathsView from = lastDeleted_->view;
  const RestoreOutcome outcome = RestoreAppPathEntry(registry_, lastDeleted_->snapshot, from);
  if (outcome != RestoreOutcome::Restored) {
    // Kept, so that Ctrl+Z can try again once the cause is gone.
    SetStatusText(RestoreFailure(outcome, lastDeleted_->snapshot.name + InView(from)));
    return;
  }
  lastDeleted_.reset();
  // Restored into another view than the one shown: the list stays as it is, the status says where.
  if (from == view_) LoadValuesAndKeys();
  SetStatusText(kRestored + InView(from));
}

}  // namespace vantrell
