#pragma once
// Writing a key held in a snapshot back into the registry, through the UTF-16 calls, so that
// every name and value comes back byte for byte.
#include <cstdint>

#include "platform/registry_api.h"
#include "store/key_snapshot.h"

namespace vantrell {

enum class KeyWrite {
  Written,
  NotCreated,         // nothing was made
  WasThere,           // the key existed already: nothing written into it
  FailedAfterCreate,  // the key was made, then a write below it failed
};

// Creates the key below base and writes every value and subkey of the snapshot into it. A key
// that is already there is left as it is, so a failed write has only made what the caller may
// remove. Every handle is closed before this returns.
KeyWrite WriteNewKey(RegistryApi& api, RegKey base, const KeySnapshot& snapshot, std::uint32_t view);

// Makes the key below base hold what the snapshot holds again after part of it was deleted:
// every key of the snapshot that is gone is written back whole; keys still there are entered.
// False when one could not be written back.
bool PutBackDeletedKeys(RegistryApi& api, RegKey base, const KeySnapshot& snapshot, std::uint32_t view);

}  // namespace vantrell
