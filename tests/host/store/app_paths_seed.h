#pragma once
// Paths of the App Paths key as the in-memory registry's seeding helpers and call log
// spell them.
#include <string>

#include "store/app_paths.h"
#include "support/memory_registry/memory_registry.h"

namespace vantrell::test {

inline const std::string kAppPaths = kAppPathsSubKey;

inline std::string EntryPath(const std::string& name) { return kAppPaths + "\\" + name; }
// The path as logged by MemoryRegistryApi::Calls().
inline std::string LoggedPath(const std::string& belowLocalMachine) {
  return "HKEY_LOCAL_MACHINE\\" + belowLocalMachine;
}

// Leaves only reading on the key below HKEY_LOCAL_MACHINE and every key below it: what a
// standard user is granted on App Paths, whose entries inherit its rights.
inline void GrantOnlyReading(MemoryRegistryApi& api, const std::string& path) {
  api.DenyAccess(kHKeyLocalMachine, path, reg::kKeyRead);
  for (const std::string& name : api.SubKeyNames(kHKeyLocalMachine, path)) GrantOnlyReading(api, path + "\\" + name);
}

inline MemoryRegistryApi::StoredValue Sz(const std::string& text) {
  std::vector<std::uint8_t> data(text.begin(), text.end());
  data.push_back(0);
  return {reg::kTypeSz, data};
}

}  // namespace vantrell::test
