#pragma once
// Owns one open registry key for the length of a scope; closes it on every way out.
#include "platform/registry_api.h"

namespace vantrell {

class KeyHandle {
 public:
  explicit KeyHandle(RegistryApi& api) : api_(api) {}
  ~KeyHandle() { Close(); }
  KeyHandle(const KeyHandle&) = delete;
  KeyHandle& operator=(const KeyHandle&) = delete;

  // The slot a registry call writes the new handle into; the handle then belongs here.
  // Only valid while no key is held.
  RegKey* Receive() { return &key_; }
  RegKey Get() const { return key_; }
  bool IsOpen() const { return key_ != 0; }
  // Gives up ownership: the caller closes the key. Leaves no key held.
  RegKey Release() {
    const RegKey key = key_;
    key_ = 0;
    return key;
  }
  void Close() {
    if (key_ != 0) {
      api_.CloseKey(key_);
      key_ = 0;
    }
  }

 private:
  RegistryApi& api_;
  RegKey key_ = 0;
};

}  // namespace vantrell
