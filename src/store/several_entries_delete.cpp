#include "store/several_entries_delete.h"

#include "store/app_path_commands.h"

namespace vantrell {

SeveralDeleted DeleteAppPathEntries(RegistryApi& api, const std::vector<std::string>& captions, AppPathsView view,
                                    const SnapshotBounds& bounds) {
  SeveralDeleted result;
  for (const std::string& caption : captions) {
    DeleteResult one = DeleteAppPathEntry(api, caption, view, bounds);
    if (one.outcome == DeleteOutcome::Deleted && one.change) {
      result.step.push_back(std::move(*one.change));
    } else {
      result.failed.push_back(caption);
    }
  }
  return result;
}

}  // namespace vantrell
