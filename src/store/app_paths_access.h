#pragma once
// How far this user may use the App Paths key. A standard user may read it but not change
// it; the program then still lists every entry, and Create and Delete stop before writing.
#include <string>

#include "platform/registry_api.h"
#include "store/app_paths_view.h"
#include "store/registry.h"

namespace vantrell {

enum class AppPathsAccess {
  Unavailable,  // missing, or not even readable
  ReadOnly,     // readable, but full access is refused
  Full,
};

// Points the registry at the view's root and registry view and makes App Paths its current
// key: with full access when the user has it, else for reading (see OpenToRead).
AppPathsAccess OpenAppPaths(TRegistry& registry, AppPathsView view = AppPathsView::Machine);

// OpenAppPaths for a command that writes: a user's own App Paths key appears with the first
// entry written to it; the machine's keys are the system's, and a missing one is not made.
AppPathsAccess OpenAppPathsToWrite(TRegistry& registry, AppPathsView view);

// Makes the key the current key without creating it, asking for the registry's access; when
// that is refused, for reading, which the registry then asks for from here on (if the key
// opens that way; otherwise its access stays as it was). For callers that only read.
bool OpenToRead(TRegistry& registry, const std::string& path);

// Opens App Paths and closes it again, to tell before a question whether a change could be made.
AppPathsAccess ProbeAppPathsAccess(RegistryApi& api, AppPathsView view = AppPathsView::Machine);

}  // namespace vantrell
