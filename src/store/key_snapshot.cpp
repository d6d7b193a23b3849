#include "store/key_snapshot.h"

#include <algorithm>

#include "platform/registry_name_case.h"
#include "store/key_handle.h"
#include "store/subkey_names.h"

namespace vantrell {

namespace {

// How often a value that keeps growing between its size query and its read is read again
// before the snapshot gives up on it: another program writing it that fast is no entry to keep.
constexpr int kReadAttempts = 8;

std::size_t NameBytes(const std::u16string& name) { return name.size() * sizeof(char16_t); }

class SnapshotReader {
 public:
  SnapshotReader(RegistryApi& api, std::uint32_t view, const SnapshotBounds& bounds)
      : api_(api), view_(view), bounds_(bounds) {}

  SnapshotResult ReadKey(RegKey base, const std::u16string& name, KeySnapshot& into) {
    if (++keys_ > bounds_.maxKeys) {
      return SnapshotResult::TooLarge;
    }
    KeyHandle key(api_);
    if (api_.OpenKeyExW(base, name.c_str(), reg::kKeyRead | view_, key.Receive()) != reg::kSuccess) {
      return SnapshotResult::Unreadable;
    }
    into.name = name;
    const SnapshotResult values = ReadValues(key.Get(), into.values);
    return values == SnapshotResult::Taken ? ReadSubKeys(key.Get(), into.subKeys) : values;
  }

 private:
  SnapshotResult ReadValues(RegKey key, std::vector<ValueSnapshot>& values) {
    for (std::uint32_t index = 0;; ++index) {
      ValueSnapshot value;
      bool pastTheLast = false;
      if (const SnapshotResult read = ReadValue(key, index, value, pastTheLast); read != SnapshotResult::Taken) {
        return read;
      }
      if (pastTheLast) {
        return SnapshotResult::Taken;
      }
      values.push_back(std::move(value));
    }
  }

  // One value, its size asked for before its data; pastTheLast when the key has no more.
  SnapshotResult ReadValue(RegKey key, std::uint32_t index, ValueSnapshot& value, bool& pastTheLast) {
    std::u16string name(reg::kMaxValueNameLength + 1, u'\0');
    std::size_t charged = 0;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
      std::uint32_t nameLength = static_cast<std::uint32_t>(name.size());
      std::uint32_t size = 0;
      const RegStatus sized = api_.EnumValueW(key, index, name.data(), &nameLength, &value.type, nullptr, &size);
      if (sized == reg::kNoMoreItems) {
        pastTheLast = true;
        return SnapshotResult::Taken;
      }
      if (sized != reg::kSuccess) {
        return SnapshotResult::Unreadable;
      }
      // A value read again is charged only for what it grew by.
      const std::size_t bytes = nameLength * sizeof(char16_t) + std::size_t{size};
      if (bytes > charged && !Charge(bytes - charged)) {
        return SnapshotResult::TooLarge;
      }
      charged = std::max(charged, bytes);
      value.data.resize(size);
      nameLength = static_cast<std::uint32_t>(name.size());
      const RegStatus read =
          api_.EnumValueW(key, index, name.data(), &nameLength, &value.type, value.data.data(), &size);
      if (read == reg::kMoreData) {
        continue;  // it grew between the two calls
      }
      if (read != reg::kSuccess) {
        return SnapshotResult::Unreadable;
      }
      value.data.resize(size);
      value.name.assign(name.data(), nameLength);
      return SnapshotResult::Taken;
    }
    return SnapshotResult::Unreadable;
  }

  SnapshotResult ReadSubKeys(RegKey key, std::vector<KeySnapshot>& subKeys) {
    std::u16string name;
    for (std::uint32_t index = 0;; ++index) {
      const RegStatus fetched = SubKeyNameAt(api_, key, index, name);
      if (fetched == reg::kNoMoreItems) {
        return SnapshotResult::Taken;
      }
      if (fetched != reg::kSuccess) {
        return SnapshotResult::Unreadable;
      }
      if (!Charge(NameBytes(name))) {
        return SnapshotResult::TooLarge;
      }
      KeySnapshot& subKey = subKeys.emplace_back();
      if (const SnapshotResult read = ReadKey(key, name, subKey); read != SnapshotResult::Taken) {
        return read;
      }
    }
  }

  bool Charge(std::size_t bytes) {
    bytes_ += bytes;
    return bytes_ <= bounds_.maxBytes;
  }

  RegistryApi& api_;
  std::uint32_t view_;
  SnapshotBounds bounds_;
  std::size_t keys_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace

SnapshotResult TakeKeySnapshot(RegistryApi& api, RegKey base, const std::u16string& name, KeySnapshot& snapshot,
                               std::uint32_t view, const SnapshotBounds& bounds) {
  snapshot = KeySnapshot{};
  const SnapshotResult result = SnapshotReader(api, view, bounds).ReadKey(base, name, snapshot);
  // Half a key is no way back: keep nothing rather than something that looks whole.
  if (result != SnapshotResult::Taken) {
    snapshot = KeySnapshot{};
  }
  return result;
}

std::size_t SnapshotBytes(const KeySnapshot& snapshot) {
  std::size_t bytes = NameBytes(snapshot.name);
  for (const ValueSnapshot& value : snapshot.values) bytes += NameBytes(value.name) + value.data.size();
  for (const KeySnapshot& subKey : snapshot.subKeys) bytes += SnapshotBytes(subKey);
  return bytes;
}

const ValueSnapshot* FindValue(const KeySnapshot& key, std::u16string_view name) {
  for (const ValueSnapshot& value : key.values) {
    if (SameRegistryName(value.name, name)) return &value;
  }
  return nullptr;
}

}  // namespace vantrell
