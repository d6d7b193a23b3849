#include "store/key_snapshot.h"

#include "platform/utf8_text.h"
#include "store/key_handle.h"

namespace vantrell {

namespace {

class SnapshotReader {
 public:
  SnapshotReader(RegistryApi& api, std::uint32_t view) : api_(api), view_(view) {}

  SnapshotResult ReadKey(RegKey base, const std::string& name, KeySnapshot& into) {
    if (++keys_ > kSnapshotMaxKeys) {
      return SnapshotResult::TooLarge;
    }
    KeyHandle key(api_);
    if (api_.OpenKeyEx(base, name.c_str(), reg::kKeyRead | view_, key.Receive()) != reg::kSuccess) {
      return SnapshotResult::Unreadable;
    }
    into.name = name;
    const SnapshotResult values = ReadValues(key.Get(), into.values);
    return values == SnapshotResult::Taken ? ReadSubKeys(key.Get(), into.subKeys) : values;
  }

 private:
  SnapshotResult ReadValues(RegKey key, std::vector<ValueSnapshot>& values) {
    std::string name(reg::kMaxValueNameLength * kMaxUtf8BytesPerUtf16Unit + 1, '\0');
    for (std::uint32_t index = 0;; ++index) {
      ValueSnapshot value;
      std::uint32_t nameLength = static_cast<std::uint32_t>(name.size());
      std::uint32_t size = 0;
      const RegStatus sized = api_.EnumValue(key, index, name.data(), &nameLength, &value.type, nullptr, &size);
      if (sized == reg::kNoMoreItems) {
        return SnapshotResult::Taken;
      }
      if (sized != reg::kSuccess) {
        return SnapshotResult::Unreadable;
      }
      if (!Charge(nameLength + std::size_t{size})) {
        return SnapshotResult::TooLarge;
      }
      value.data.resize(size);
      nameLength = static_cast<std::uint32_t>(name.size());
      // A value that grew between the two calls fails here with more data: not read whole.
      if (api_.EnumValue(key, index, name.data(), &nameLength, &value.type, value.data.data(), &size) !=
          reg::kSuccess) {
        return SnapshotResult::Unreadable;
      }
      value.data.resize(size);
      value.name.assign(name.data(), nameLength);
      values.push_back(std::move(value));
    }
  }

  SnapshotResult ReadSubKeys(RegKey key, std::vector<KeySnapshot>& subKeys) {
    std::string name(reg::kMaxKeyNameLength * kMaxUtf8BytesPerUtf16Unit + 1, '\0');
    for (std::uint32_t index = 0;; ++index) {
      std::uint32_t nameLength = static_cast<std::uint32_t>(name.size());
      const RegStatus fetched = api_.EnumKeyEx(key, index, name.data(), &nameLength);
      if (fetched == reg::kNoMoreItems) {
        return SnapshotResult::Taken;
      }
      if (fetched != reg::kSuccess) {
        return SnapshotResult::Unreadable;
      }
      if (!Charge(nameLength)) {
        return SnapshotResult::TooLarge;
      }
      KeySnapshot& subKey = subKeys.emplace_back();
      if (const SnapshotResult read = ReadKey(key, std::string(name.data(), nameLength), subKey);
          read != SnapshotResult::Taken) {
        return read;
      }
    }
  }

  bool Charge(std::size_t bytes) {
    bytes_ += bytes;
    return bytes_ <= kSnapshotMaxBytes;
  }

  RegistryApi& api_;
  std::uint32_t view_;
  std::size_t keys_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace

SnapshotResult TakeKeySnapshot(RegistryApi& api, RegKey base, const std::string& name, KeySnapshot& snapshot,
                               std::uint32_t view) {
  snapshot = KeySnapshot{};
  const SnapshotResult result = SnapshotReader(api, view).ReadKey(base, name, snapshot);
  // Half a key is no way back: keep nothing rather than something that looks whole.
  if (result != SnapshotResult::Taken) {
    snapshot = KeySnapshot{};
  }
  return result;
}

}  // namespace vantrell
