#pragma once
// The entry a name on the command line means: as the window's Create finds one, the name as
// typed or as Create would normalise it ("notepad" for notepad.exe), in any letter case.
#include <optional>
#include <string>
#include <vector>

#include "platform/registry_api.h"
#include "store/app_paths_view.h"

namespace vantrell {

// The name of the view's entry that `typed` means, as the registry spells it; none when there
// is no such entry. `names` are the view's entry names (AppPathEntryNames).
std::optional<std::string> EntryNamed(const std::vector<std::string>& names, const std::string& typed);

// The same, reading the view's names first.
std::optional<std::string> EntryNamed(RegistryApi& registry, AppPathsView view, const std::string& typed);

}  // namespace vantrell
