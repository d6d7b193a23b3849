#include "store/key_tree_write.h"

#include "store/key_handle.h"

namespace vantrell {

KeyWrite WriteNewKey(RegistryApi& api, RegKey base, const KeySnapshot& snapshot, std::uint32_t view) {
  KeyHandle key(api);
  std::uint32_t disposition = 0;
  if (api.CreateKeyExW(base, snapshot.name.c_str(), reg::kOptionNonVolatile, reg::kKeyAllAccess | view,
                       key.Receive(), &disposition) != reg::kSuccess) {
    return KeyWrite::NotCreated;
  }
  if (disposition != reg::kCreatedNewKey) {
    return KeyWrite::WasThere;
  }
  for (const ValueSnapshot& value : snapshot.values) {
    if (api.SetValueExW(key.Get(), value.name.c_str(), value.type, value.data.data(),
                        static_cast<std::uint32_t>(value.data.size())) != reg::kSuccess) {
      return KeyWrite::FailedAfterCreate;
    }
  }
  for (const KeySnapshot& subKey : snapshot.subKeys) {
    // Below a key just made, a subkey that was already there can only mean a write went wrong.
    if (WriteNewKey(api, key.Get(), subKey, view) != KeyWrite::Written) {
      return KeyWrite::FailedAfterCreate;
    }
  }
  return KeyWrite::Written;
}

bool PutBackDeletedKeys(RegistryApi& api, RegKey base, const KeySnapshot& snapshot, std::uint32_t view) {
  KeyHandle key(api);
  if (api.OpenKeyExW(base, snapshot.name.c_str(), reg::kKeyAllAccess | view, key.Receive()) != reg::kSuccess) {
    // Deleting removes a key with all its values at once, so a key that is gone is written whole.
    return WriteNewKey(api, base, snapshot, view) == KeyWrite::Written;
  }
  for (const KeySnapshot& subKey : snapshot.subKeys) {
    if (!PutBackDeletedKeys(api, key.Get(), subKey, view)) return false;
  }
  return true;
}

}  // namespace vantrell
