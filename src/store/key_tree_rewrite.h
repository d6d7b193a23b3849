#pragma once
// Making a key that stands as one snapshot hold what another holds, values and subkeys at every
// level, all or, as far as the registry lets it be put back, nothing: an import that both
// changes an entry's values and adds or removes its subkeys, and the undo of that.
#include <cstdint>

#include "platform/registry_api.h"
#include "store/key_snapshot.h"

namespace vantrell {

// Writes each value of `to` whose type or data in `from` differ (or that `from` lacks) into the
// open key, and removes each value of `from` that `to` lacks. False at the first refused call.
bool WriteChangedValues(RegistryApi& api, RegKey key, const KeySnapshot& from, const KeySnapshot& to);

enum class TreeRewrite {
  Written,
  PutBack,  // a step failed; the key was made what `now` held again
  Partial,  // a step failed and the key could not be made what `now` held
};

// The key named now.name below base holds `now`; afterwards it holds `wanted` (whose own name
// is not used: the key keeps its name). Values and subkeys that are the same are not touched.
TreeRewrite RewriteKeyTree(RegistryApi& api, RegKey base, const KeySnapshot& now, const KeySnapshot& wanted,
                           std::uint32_t view);

}  // namespace vantrell
