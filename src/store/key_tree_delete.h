#pragma once
// Deleting a key with every value and subkey below it, all of it or, as far as the registry
// lets it be put back, nothing: through the UTF-16 calls, so every name can be addressed.
#include <cstdint>
#include <string>

#include "platform/registry_api.h"
#include "store/key_snapshot.h"

namespace vantrell {

enum class TreeDeletion {
  Deleted,
  Refused,  // a key of the tree may not be deleted (or read): nothing was removed
  PutBack,  // a step failed; what it had removed was written back, so the key is as it was
  Partial,  // a step failed and what was removed could not all be written back
};

// Removes the key named below base, deepest first. It first checks that every key of the tree
// may be opened for deleting; when a step fails all the same, it writes back from `whole` (the
// key as it was just before, when the caller could hold it whole) what is gone.
TreeDeletion DeleteKeyTree(RegistryApi& api, RegKey base, const std::u16string& name, const KeySnapshot* whole,
                           std::uint32_t view);

}  // namespace vantrell
