#include "platform/forwarding_registry_api.h"

namespace vantrell {

RegStatus ForwardingRegistryApi::OpenKeyEx(RegKey base, const char* subKey, std::uint32_t access, RegKey* result) {
  BeforeCall();
  return inner_.OpenKeyEx(MapKey(base), subKey, access, result);
}

RegStatus ForwardingRegistryApi::CreateKeyEx(RegKey base, const char* subKey, std::uint32_t options,
                                             std::uint32_t access, RegKey* result, std::uint32_t* disposition) {
  BeforeCall();
  return inner_.CreateKeyEx(MapKey(base), subKey, options, access, result, disposition);
}

RegStatus ForwardingRegistryApi::QueryInfoKey(RegKey key, std::uint32_t* subKeys, std::uint32_t* maxSubKeyLen) {
  BeforeCall();
  return inner_.QueryInfoKey(MapKey(key), subKeys, maxSubKeyLen);
}

RegStatus ForwardingRegistryApi::EnumKeyEx(RegKey key, std::uint32_t index, char* name, std::uint32_t* nameLen) {
  BeforeCall();
  return inner_.EnumKeyEx(MapKey(key), index, name, nameLen);
}

RegStatus ForwardingRegistryApi::QueryValueEx(RegKey key, const char* valueName, std::uint32_t* type,
                                              std::uint8_t* data, std::uint32_t* size) {
  BeforeCall();
  return inner_.QueryValueEx(MapKey(key), valueName, type, data, size);
}

RegStatus ForwardingRegistryApi::EnumValue(RegKey key, std::uint32_t index, char* name, std::uint32_t* nameLen,
                                           std::uint32_t* type, std::uint8_t* data, std::uint32_t* dataSize) {
  BeforeCall();
  return inner_.EnumValue(MapKey(key), index, name, nameLen, type, data, dataSize);
}

RegStatus ForwardingRegistryApi::SetValueEx(RegKey key, const char* valueName, std::uint32_t type,
                                            const std::uint8_t* data, std::uint32_t size) {
  BeforeCall();
  return inner_.SetValueEx(MapKey(key), valueName, type, data, size);
}

RegStatus ForwardingRegistryApi::DeleteKeyEx(RegKey base, const char* subKey, std::uint32_t view) {
  BeforeCall();
  return inner_.DeleteKeyEx(MapKey(base), subKey, view);
}

RegStatus ForwardingRegistryApi::CloseKey(RegKey key) {
  BeforeCall();
  return inner_.CloseKey(MapKey(key));
}

RegStatus ForwardingRegistryApi::FlushKey(RegKey key) {
  BeforeCall();
  return inner_.FlushKey(MapKey(key));
}

RegStatus ForwardingRegistryApi::OpenKeyExW(RegKey base, const char16_t* subKey, std::uint32_t access, RegKey* result) {
  BeforeCall();
  return inner_.OpenKeyExW(MapKey(base), subKey, access, result);
}

RegStatus ForwardingRegistryApi::CreateKeyExW(RegKey base, const char16_t* subKey, std::uint32_t options,
                                              std::uint32_t access, RegKey* result, std::uint32_t* disposition) {
  BeforeCall();
  return inner_.CreateKeyExW(MapKey(base), subKey, options, access, result, disposition);
}

RegStatus ForwardingRegistryApi::EnumKeyExW(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* nameLen) {
  BeforeCall();
  return inner_.EnumKeyExW(MapKey(key), index, name, nameLen);
}

RegStatus ForwardingRegistryApi::QueryValueExW(RegKey key, const char16_t* valueName, std::uint32_t* type,
                                               std::uint8_t* data, std::uint32_t* size) {
  BeforeCall();
  return inner_.QueryValueExW(MapKey(key), valueName, type, data, size);
}

RegStatus ForwardingRegistryApi::EnumValueW(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* nameLen,
                                            std::uint32_t* type, std::uint8_t* data, std::uint32_t* dataSize) {
  BeforeCall();
  return inner_.EnumValueW(MapKey(key), index, name, nameLen, type, data, dataSize);
}

RegStatus ForwardingRegistryApi::SetValueExW(RegKey key, const char16_t* valueName, std::uint32_t type,
                                             const std::uint8_t* data, std::uint32_t size) {
  BeforeCall();
  return inner_.SetValueExW(MapKey(key), valueName, type, data, size);
}

RegStatus ForwardingRegistryApi::DeleteKeyExW(RegKey base, const char16_t* subKey, std::uint32_t view) {
  BeforeCall();
  return inner_.DeleteKeyExW(MapKey(base), subKey, view);
}

RegStatus ForwardingRegistryApi::DeleteValueW(RegKey key, const char16_t* valueName) {
  BeforeCall();
  return inner_.DeleteValueW(MapKey(key), valueName);
}

}  // namespace vantrell
