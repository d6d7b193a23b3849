#pragma once
// The registry side of a Delete of several entries at once: each entry goes all or nothing, as
// DeleteAppPathEntry deletes it, and one that fails stops none of the others. The entries
// deleted make one undo step.
#include <string>
#include <vector>

#include "platform/registry_api.h"
#include "store/app_paths_view.h"
#include "store/change_step.h"
#include "store/key_snapshot.h"

namespace vantrell {

struct SeveralDeleted {
  ChangeStep step;                  // the change of each entry deleted, in the order deleted
  std::vector<std::string> failed;  // the captions of the others (not found, refused, partly deleted)
};

// Deletes the entries named by the list rows' captions, in that order; after one that fails,
// the next is tried.
SeveralDeleted DeleteAppPathEntries(RegistryApi& api, const std::vector<std::string>& captions,
                                    AppPathsView view = AppPathsView::Machine, const SnapshotBounds& bounds = {});

}  // namespace vantrell
