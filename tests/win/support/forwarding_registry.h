#pragma once
// A registry that forwards every call to another one, so one window can be pointed at a
// fresh in-memory registry for each case.
#include "platform/registry_api.h"

namespace vantrell::test {

class ForwardingRegistry : public RegistryApi {
 public:
  void Use(RegistryApi& target) { target_ = &target; }

  RegStatus OpenKeyEx(RegKey base, const char* subKey, std::uint32_t access, RegKey* result) override {
    return target_->OpenKeyEx(base, subKey, access, result);
  }
  RegStatus CreateKeyEx(RegKey base, const char* subKey, std::uint32_t options, std::uint32_t access,
                        RegKey* result, std::uint32_t* disposition) override {
    return target_->CreateKeyEx(base, subKey, options, access, result, disposition);
  }
  RegStatus QueryInfoKey(RegKey key, std::uint32_t* subKeys, std::uint32_t* maxSubKeyLen) override {
    return target_->QueryInfoKey(key, subKeys, maxSubKeyLen);
  }
  RegStatus EnumKeyEx(RegKey key, std::uint32_t index, char* name, std::uint32_t* nameLen) override {
    return target_->EnumKeyEx(key, index, name, nameLen);
  }
  RegStatus QueryValueEx(RegKey key, const char* valueName, std::uint32_t* type, std::uint8_t* data,
                         std::uint32_t* size) override {
    return target_->QueryValueEx(key, valueName, type, data, size);
  }
  RegStatus SetValueEx(RegKey key, const char* valueName, std::uint32_t type, const std::uint8_t* data,
                       std::uint32_t size) override {
    return target_->SetValueEx(key, valueName, type, data, size);
  }
  RegStatus DeleteKeyEx(RegKey base, const char* subKey, std::uint32_t view) override {
    return target_->DeleteKeyEx(base, subKey, view);
  }
  RegStatus CloseKey(RegKey key) override { return target_->CloseKey(key); }
  RegStatus FlushKey(RegKey key) override { return target_->FlushKey(key); }
  RegStatus EnumValue(RegKey key, std::uint32_t index, char* name, std::uint32_t* nameLen, std::uint32_t* type,
                      std::uint8_t* data, std::uint32_t* dataSize) override {
    return target_->EnumValue(key, index, name, nameLen, type, data, dataSize);
  }
  RegStatus OpenKeyExW(RegKey base, const char16_t* subKey, std::uint32_t access, RegKey* result) override {
    return target_->OpenKeyExW(base, subKey, access, result);
  }
  RegStatus CreateKeyExW(RegKey base, const char16_t* subKey, std::uint32_t options, std::uint32_t access,
                         RegKey* result, std::uint32_t* disposition) override {
    return target_->CreateKeyExW(base, subKey, options, access, result, disposition);
  }
  RegStatus EnumKeyExW(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* nameLen) override {
    return target_->EnumKeyExW(key, index, name, nameLen);
  }
  RegStatus QueryValueExW(RegKey key, const char16_t* valueName, std::uint32_t* type, std::uint8_t* data,
                          std::uint32_t* size) override {
    return target_->QueryValueExW(key, valueName, type, data, size);
  }
  RegStatus EnumValueW(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* nameLen, std::uint32_t* type,
                       std::uint8_t* data, std::uint32_t* dataSize) override {
    return target_->EnumValueW(key, index, name, nameLen, type, data, dataSize);
  }
  RegStatus SetValueExW(RegKey key, const char16_t* valueName, std::uint32_t type, const std::uint8_t* data,
                        std::uint32_t size) override {
    return target_->SetValueExW(key, valueName, type, data, size);
  }
  RegStatus DeleteKeyExW(RegKey base, const char16_t* subKey, std::uint32_t view) override {
    return target_->DeleteKeyExW(base, subKey, view);
  }
  RegStatus DeleteValueW(RegKey key, const char16_t* valueName) override { return target_->DeleteValueW(key, valueName); }

 private:
  RegistryApi* target_ = nullptr;
};

}  // namespace vantrell::test
