#pragma once
// Owns one open registry key; closes it on every way out, and moves to a new owner.
#include <utility>

#include "platform/registry_api.h"

namespace vantrell {

class KeyHandle {
 public:
  explicit KeyHandle(RegistryApi& api) : api_(&api) {}
  ~KeyHandle() { Close(); }
  KeyHandle(KeyHandle&& other) noexcept : api_(other.api_), key_(std::exchange(other.key_, 0)) {}
  KeyHandle& operator=(KeyHandle&& other) noexcept {
    if (this != &other) {
      Close();
      api_ = other.api_;
      key_ = std::exchange(other.key_, 0);
    }
    return *this;
  }
  KeyHandle(const KeyHandle&) = delete;
  KeyHandle& operator=(const KeyHandle&) = delete;

  // The slot a registry call writes the new handle into; the handle then belongs here.
  // Only valid while no key is held.
  RegKey* Receive() { return &key_; }
  RegKey Get() const { return key_; }
  bool IsOpen() const { return key_ != 0; }
  void Close() {
    if (key_ != 0) {
      api_->CloseKey(key_);
      key_ = 0;
    }
  }

 private:
  RegistryApi* api_;
  RegKey key_ = 0;
};

}  // namespace vantrell
