#pragma once
// The registry interface over advapi32's ANSI and UTF-16 calls: every method is a plain forward.
#include "platform/registry_api.h"

namespace vantrell {

class Win32RegistryApi : public RegistryApi {
 public:
  RegStatus OpenKeyEx(RegKey base, const char* subKey, std::uint32_t access, RegKey* result) override;
  RegStatus CreateKeyEx(RegKey base, const char* subKey, std::uint32_t options, std::uint32_t access,
                        RegKey* result, std::uint32_t* disposition) override;
  RegStatus QueryInfoKey(RegKey key, std::uint32_t* subKeys, std::uint32_t* maxSubKeyLen) override;
  RegStatus EnumKeyEx(RegKey key, std::uint32_t index, char* name, std::uint32_t* nameLen) override;
  RegStatus QueryValueEx(RegKey key, const char* valueName, std::uint32_t* type, std::uint8_t* data,
                         std::uint32_t* size) override;
  RegStatus EnumValue(RegKey key, std::uint32_t index, char* name, std::uint32_t* nameLen, std::uint32_t* type,
                      std::uint8_t* data, std::uint32_t* dataSize) override;
  RegStatus SetValueEx(RegKey key, const char* valueName, std::uint32_t type, const std::uint8_t* data,
                       std::uint32_t size) override;
  RegStatus DeleteKeyEx(RegKey base, const char* subKey, std::uint32_t view) override;
  RegStatus CloseKey(RegKey key) override;
  RegStatus FlushKey(RegKey key) override;

  RegStatus OpenKeyExW(RegKey base, const char16_t* subKey, std::uint32_t access, RegKey* result) override;
  RegStatus CreateKeyExW(RegKey base, const char16_t* subKey, std::uint32_t options, std::uint32_t access,
                         RegKey* result, std::uint32_t* disposition) override;
  RegStatus EnumKeyExW(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* nameLen) override;
  RegStatus QueryValueExW(RegKey key, const char16_t* valueName, std::uint32_t* type, std::uint8_t* data,
                          std::uint32_t* size) override;
  RegStatus EnumValueW(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* nameLen, std::uint32_t* type,
                       std::uint8_t* data, std::uint32_t* dataSize) override;
  RegStatus SetValueExW(RegKey key, const char16_t* valueName, std::uint32_t type, const std::uint8_t* data,
                        std::uint32_t size) override;
  RegStatus DeleteKeyExW(RegKey base, const char16_t* subKey, std::uint32_t view) override;
  RegStatus DeleteValueW(RegKey key, const char16_t* valueName) override;
};

}  // namespace vantrell
