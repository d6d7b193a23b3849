#pragma once
// Entries the shell does not use for this user: it looks a command up in the current user's
// App Paths before the machine's, so a per-user entry hides the machine's entry of the same
// name (as the registry compares names, without regard to letter case). Each load reads the
// names of the other key to mark the entries on both sides.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/registry_api.h"
#include "store/app_paths_view.h"

namespace vantrell {

// The view whose entries hide the view's entries, or are hidden by them: the current user's
// for either machine view, the machine's for the current user's.
AppPathsView CounterpartView(AppPathsView view);

// The names of the view's entries, read with reading rights only; none when its App Paths is
// missing or unreadable.
std::vector<std::string> AppPathEntryNames(RegistryApi& api, AppPathsView view);

// One note per name of `names` (entries of `view`), in their order: what the shell's order
// makes of the entry when `counterpartNames` (the entries of CounterpartView(view)) holds one of
// the same name; empty otherwise.
std::vector<std::string> HiddenEntryNotes(const std::vector<std::string>& names,
                                          const std::vector<std::string>& counterpartNames, AppPathsView view);

// What the status after a load adds for `count` marked entries of `view`: nothing for 0,
// "; 1 entry is hidden for this user by a Current user entry", "; 1 entry hides a This
// computer entry", and the plurals.
std::string HiddenEntriesNotice(std::size_t count, AppPathsView view);

}  // namespace vantrell
