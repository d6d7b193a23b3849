#pragma once
// A whole registry key held in memory: every value with its type and raw bytes, and every
// subkey at every level. Taken before an entry is deleted, so the deletion can be undone.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/registry_api.h"

namespace vantrell {

struct ValueSnapshot {
  std::string name;
  std::uint32_t type = reg::kTypeNone;
  std::vector<std::uint8_t> data;
  bool operator==(const ValueSnapshot&) const = default;
};

struct KeySnapshot {
  std::string name;
  std::vector<ValueSnapshot> values;
  std::vector<KeySnapshot> subKeys;
  bool operator==(const KeySnapshot&) const = default;
};

// An entry past either bound is not kept: holding it would cost more memory than an undo
// is worth, and App Paths entries are a few values each.
inline constexpr std::size_t kSnapshotMaxKeys = 4096;
inline constexpr std::size_t kSnapshotMaxBytes = 4 * 1024 * 1024;  // value names and data

enum class SnapshotResult {
  Taken,
  TooLarge,    // past kSnapshotMaxKeys or kSnapshotMaxBytes
  Unreadable,  // a key or value could not be read whole
};

// Reads the key named by name below base, and everything below it, into snapshot. Opens
// every key for reading only, in the registry view given (0 or a KEY_WOW64_* flag), and
// closes it again on every way out.
SnapshotResult TakeKeySnapshot(RegistryApi& api, RegKey base, const std::string& name, KeySnapshot& snapshot,
                               std::uint32_t view = 0);

}  // namespace vantrell
