#pragma once
// The entries of one App Paths view as the console commands report them: each row with the
// same marks the window's list gives it.
#include <string>
#include <vector>

#include "platform/registry_api.h"
#include "store/app_path_list.h"
#include "store/app_paths_view.h"
#include "store/missing_file_check.h"

namespace vantrell {

struct ListedEntry {
  AppPathRow row;
  std::string missingFileNote;  // MissingFileNote; empty when the file is there or not checked
  std::string unexpandedNote;   // UnexpandedReferenceNote
  std::string hiddenNote;       // HiddenEntryNotes: hidden for this user, or hiding one
};

struct ListedEntries {
  AppPathsAccess access = AppPathsAccess::Unavailable;
  std::vector<ListedEntry> entries;
};

// Reads the view's rows and marks them; the files are looked up through `files`.
ListedEntries ReadListedEntries(RegistryApi& api, AppPathsView view, const FileLookup& files);

// The marks of an entry as short words: "missing-file", "unexpanded", "hidden" (or "hides" in
// the current user's view), "not-text", "too-long".
std::vector<std::string> MarkWords(const ListedEntry& entry, AppPathsView view);

}  // namespace vantrell
