#include "store/entry_restore.h"

#include "store/app_paths.h"
#include "store/app_paths_access.h"
#include "store/key_handle.h"
#include "store/registry.h"

namespace vantrell {

namespace {

enum class KeyWrite {
  Written,
  NotCreated,         // nothing was made
  WasThere,           // the key existed already: nothing written into it
  FailedAfterCreate,  // the key was made, then a write below it failed
};

// Creates the key below base and writes the snapshot into it; every handle is closed before
// this returns, so a caller may delete what was made.
KeyWrite WriteKey(RegistryApi& api, RegKey base, const KeySnapshot& snapshot, std::uint32_t view) {
  KeyHandle key(api);
  std::uint32_t disposition = 0;
  if (api.CreateKeyEx(base, snapshot.name.c_str(), reg::kOptionNonVolatile, reg::kKeyAllAccess | view, key.Receive(),
                      &disposition) != reg::kSuccess) {
    return KeyWrite::NotCreated;
  }
  if (disposition != reg::kCreatedNewKey) {
    return KeyWrite::WasThere;
  }
  for (const ValueSnapshot& value : snapshot.values) {
    if (api.SetValueEx(key.Get(), value.name.c_str(), value.type, value.data.data(),
                       static_cast<std::uint32_t>(value.data.size())) != reg::kSuccess) {
      return KeyWrite::FailedAfterCreate;
    }
  }
  for (const KeySnapshot& subKey : snapshot.subKeys) {
    // Below a key just made, a subkey that was already there can only mean a write went wrong.
    if (WriteKey(api, key.Get(), subKey, view) != KeyWrite::Written) {
      return KeyWrite::FailedAfterCreate;
    }
  }
  return KeyWrite::Written;
}

}  // namespace

RestoreOutcome RestoreAppPathEntry(RegistryApi& api, const KeySnapshot& entry, AppPathsView view) {
  if (!NamesOneSubkey(entry.name)) {
    return RestoreOutcome::WriteFailed;
  }
  TRegistry registry(api);
  const AppPathsAccess access = OpenAppPaths(registry, view);
  if (access != AppPathsAccess::Full) {
    return access == AppPathsAccess::ReadOnly ? RestoreOutcome::ReadOnly : RestoreOutcome::AppPathsUnavailable;
  }
  if (registry.KeyExists(entry.name)) {
    return RestoreOutcome::AlreadyExists;
  }
  switch (WriteKey(api, registry.CurrentKey(), entry, ViewFlags(view))) {
    case KeyWrite::Written:
      return RestoreOutcome::Restored;
    case KeyWrite::WasThere:
      // Made by someone else since the check: not ours to remove.
      return RestoreOutcome::AlreadyExists;
    case KeyWrite::NotCreated:
      return RestoreOutcome::WriteFailed;
    case KeyWrite::FailedAfterCreate:
      break;
  }
  registry.DeleteKey(entry.name);
  return RestoreOutcome::WriteFailed;
}

}  // namespace vantrell
