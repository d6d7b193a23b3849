#pragma once
// A whole registry key held in memory: every value with its type and raw bytes, and every
// subkey at every level, read through the registry's UTF-16 calls, so that names and text come
// back byte for byte whatever they hold (a lone surrogate too). Taken before a command changes
// an entry, so that the change can be undone or put back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/registry_api.h"

namespace vantrell {

struct ValueSnapshot {
  std::u16string name;
  std::uint32_t type = reg::kTypeNone;
  std::vector<std::uint8_t> data;
  bool operator==(const ValueSnapshot&) const = default;
};

struct KeySnapshot {
  std::u16string name;
  std::vector<ValueSnapshot> values;
  std::vector<KeySnapshot> subKeys;
  bool operator==(const KeySnapshot&) const = default;
};

// An entry past either bound is not kept: holding it would cost more memory than an undo
// is worth, and App Paths entries are a few values each.
inline constexpr std::size_t kSnapshotMaxKeys = 4096;
inline constexpr std::size_t kSnapshotMaxBytes = 4 * 1024 * 1024;  // names and data

// The bounds a snapshot is taken within: the program's own unless a test sets smaller ones, so
// that it can reach them without seeding thousands of keys.
struct SnapshotBounds {
  std::size_t maxKeys = kSnapshotMaxKeys;
  std::size_t maxBytes = kSnapshotMaxBytes;
};

enum class SnapshotResult {
  Taken,
  TooLarge,    // past the bounds' keys or bytes
  Unreadable,  // a key or value could not be read whole
};

// Reads the key named by name below base, and everything below it, into snapshot. Opens
// every key for reading only, in the registry view given (0 or a KEY_WOW64_* flag), and
// closes it again on every way out. A value that grows while it is read is read again. Past
// a bound nothing more is read: the size of a value is asked for before its data.
SnapshotResult TakeKeySnapshot(RegistryApi& api, RegKey base, const std::u16string& name, KeySnapshot& snapshot,
                               std::uint32_t view = 0, const SnapshotBounds& bounds = {});

// The bytes of the names and data the snapshot holds: what keeping it costs.
std::size_t SnapshotBytes(const KeySnapshot& snapshot);

// A value of the key itself (not of a subkey), found by its name as the registry compares
// names; null when the key has none of that name.
const ValueSnapshot* FindValue(const KeySnapshot& key, std::u16string_view name);

}  // namespace vantrell
