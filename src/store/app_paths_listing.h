#pragma once
// The list's entries read from App Paths opened once for the whole list, with the fewest calls
// per entry: its name by index, an open for reading, one read per value (a second only for a
// text that outgrows the first buffer) and a close. Entries may be read from several threads at
// once: each read holds handles of its own, and App Paths stays open until the listing goes.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/registry_api.h"
#include "store/app_path_list.h"
#include "store/app_paths_access.h"
#include "store/registry.h"

namespace vantrell {

class AppPathsListing {
 public:
  // Opens the view's App Paths (for reading when full access is refused) and counts its entries.
  AppPathsListing(RegistryApi& api, AppPathsView view);

  AppPathsAccess Access() const { return access_; }
  // As counted when the listing was made; none when App Paths is unavailable.
  std::uint32_t EntryCount() const { return entryCount_; }
  // Fills `row` with the entry at `index` of the registry's order, as LoadAppPathRows gives it;
  // false when no name can be fetched there (removed since the count). Raises
  // ERegistryException when a value cannot be fetched, `row` holding what was read before.
  bool ReadEntryAt(std::uint32_t index, AppPathRow& row) const;
  // The entry of that name read the same way; nothing when App Paths holds no such entry. An
  // entry that is there but cannot be opened even for reading keeps its name only.
  std::optional<AppPathRow> ReadEntry(const std::string& name) const;

 private:
  RegistryApi& api_;
  TRegistry registry_;  // App Paths is its current key
  AppPathsAccess access_ = AppPathsAccess::Unavailable;
  std::uint32_t entryCount_ = 0;
  std::uint32_t longestName_ = 0;
};

}  // namespace vantrell
