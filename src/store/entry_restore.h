#pragma once
// Undoing a deletion: an entry read whole before it was deleted is written back below App
// Paths, all of it or nothing.
#include "platform/registry_api.h"
#include "store/app_paths_view.h"
#include "store/key_snapshot.h"

namespace vantrell {

enum class RestoreOutcome {
  Restored,
  AlreadyExists,        // an entry of that name is there again: nothing written
  ReadOnly,             // this user may only read App Paths: nothing written
  AppPathsUnavailable,  // App Paths cannot be opened: nothing written
  WriteFailed,          // a write failed; the key made for the entry was removed again
};

// Creates the entry's key afresh, then every value and subkey below it. The key is never
// one that was already there, so a failed restore removes only what it made itself.
RestoreOutcome RestoreAppPathEntry(RegistryApi& api, const KeySnapshot& entry,
                                   AppPathsView view = AppPathsView::Machine);

}  // namespace vantrell
