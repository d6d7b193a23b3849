#include "platform/win32/win32_registry.h"

#include <windows.h>

namespace vantrell {

namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the UTF-16 calls take char16_t text as WCHAR");

HKEY ToHkey(RegKey key) { return reinterpret_cast<HKEY>(key); }
RegKey FromHkey(HKEY key) { return reinterpret_cast<RegKey>(key); }

// DWORD is 32-bit on Windows but a distinct type from std::uint32_t; these carry an
// optional in/out count across.
class DwordArg {
 public:
  explicit DwordArg(std::uint32_t* target) : target_(target), value_(target != nullptr ? *target : 0) {}
  ~DwordArg() {
    if (target_ != nullptr) {
      *target_ = value_;
    }
  }
  DwordArg(const DwordArg&) = delete;
  DwordArg& operator=(const DwordArg&) = delete;
  DWORD* get() { return target_ != nullptr ? &value_ : nullptr; }

 private:
  std::uint32_t* target_;
  DWORD value_;
};

// The call's status, with the key it opened handed out when it succeeded.
RegStatus HandOut(LONG status, const HKEY& key, RegKey* result) {
  if (status == ERROR_SUCCESS) {
    *result = FromHkey(key);
  }
  return status;
}

const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
wchar_t* Wide(char16_t* text) { return reinterpret_cast<wchar_t*>(text); }

}  // namespace

RegStatus Win32RegistryApi::OpenKeyEx(RegKey base, const char* subKey, std::uint32_t access, RegKey* result) {
  HKEY opened = nullptr;
  return HandOut(RegOpenKeyExA(ToHkey(base), subKey, 0, access, &opened), opened, result);
}

RegStatus Win32RegistryApi::CreateKeyEx(RegKey base, const char* subKey, std::uint32_t options, std::uint32_t access,
                                        RegKey* result, std::uint32_t* disposition) {
  HKEY created = nullptr;
  DwordArg disp(disposition);
  return HandOut(RegCreateKeyExA(ToHkey(base), subKey, 0, nullptr, options, access, nullptr, &created, disp.get()),
                 created, result);
}

RegStatus Win32RegistryApi::QueryInfoKey(RegKey key, std::uint32_t* subKeys, std::uint32_t* maxSubKeyLen) {
  DwordArg count(subKeys);
  DwordArg longest(maxSubKeyLen);
  return RegQueryInfoKeyA(ToHkey(key), nullptr, nullptr, nullptr, count.get(), longest.get(), nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr);
}

RegStatus Win32RegistryApi::EnumKeyEx(RegKey key, std::uint32_t index, char* name, std::uint32_t* nameLen) {
  DwordArg length(nameLen);
  return RegEnumKeyExA(ToHkey(key), index, name, length.get(), nullptr, nullptr, nullptr, nullptr);
}

RegStatus Win32RegistryApi::QueryValueEx(RegKey key, const char* valueName, std::uint32_t* type, std::uint8_t* data,
                                         std::uint32_t* size) {
  DwordArg valueType(type);
  DwordArg valueSize(size);
  return RegQueryValueExA(ToHkey(key), valueName, nullptr, valueType.get(), data, valueSize.get());
}

RegStatus Win32RegistryApi::EnumValue(RegKey key, std::uint32_t index, char* name, std::uint32_t* nameLen,
                                       std::uint32_t* type, std::uint8_t* data, std::uint32_t* dataSize) {
  DwordArg length(nameLen);
  DwordArg valueType(type);
  DwordArg valueSize(dataSize);
  return RegEnumValueA(ToHkey(key), index, name, length.get(), nullptr, valueType.get(), data, valueSize.get());
}

RegStatus Win32RegistryApi::SetValueEx(RegKey key, const char* valueName, std::uint32_t type,
                                       const std::uint8_t* data, std::uint32_t size) {
  return RegSetValueExA(ToHkey(key), valueName, 0, type, data, size);
}

RegStatus Win32RegistryApi::DeleteKeyEx(RegKey base, const char* subKey, std::uint32_t view) {
  return RegDeleteKeyExA(ToHkey(base), subKey, view, 0);
}

RegStatus Win32RegistryApi::CloseKey(RegKey key) { return RegCloseKey(ToHkey(key)); }

RegStatus Win32RegistryApi::FlushKey(RegKey key) { return RegFlushKey(ToHkey(key)); }

RegStatus Win32RegistryApi::OpenKeyExW(RegKey base, const char16_t* subKey, std::uint32_t access, RegKey* result) {
  HKEY opened = nullptr;
  return HandOut(RegOpenKeyExW(ToHkey(base), Wide(subKey), 0, access, &opened), opened, result);
}

RegStatus Win32RegistryApi::CreateKeyExW(RegKey base, const char16_t* subKey, std::uint32_t options,
                                         std::uint32_t access, RegKey* result, std::uint32_t* disposition) {
  HKEY created = nullptr;
  DwordArg disp(disposition);
  return HandOut(
      RegCreateKeyExW(ToHkey(base), Wide(subKey), 0, nullptr, options, access, nullptr, &created, disp.get()),
      created, result);
}

RegStatus Win32RegistryApi::EnumKeyExW(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* nameLen) {
  DwordArg length(nameLen);
  return RegEnumKeyExW(ToHkey(key), index, Wide(name), length.get(), nullptr, nullptr, nullptr, nullptr);
}

RegStatus Win32RegistryApi::QueryValueExW(RegKey key, const char16_t* valueName, std::uint32_t* type,
                                          std::uint8_t* data, std::uint32_t* size) {
  DwordArg valueType(type);
  DwordArg valueSize(size);
  return RegQueryValueExW(ToHkey(key), Wide(valueName), nullptr, valueType.get(), data, valueSize.get());
}

RegStatus Win32RegistryApi::EnumValueW(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* nameLen,
                                        std::uint32_t* type, std::uint8_t* data, std::uint32_t* dataSize) {
  DwordArg length(nameLen);
  DwordArg valueType(type);
  DwordArg valueSize(dataSize);
  return RegEnumValueW(ToHkey(key), index, Wide(name), length.get(), nullptr, valueType.get(), data,
                       valueSize.get());
}

RegStatus Win32RegistryApi::SetValueExW(RegKey key, const char16_t* valueName, std::uint32_t type,
                                        const std::uint8_t* data, std::uint32_t size) {
  return RegSetValueExW(ToHkey(key), Wide(valueName), 0, type, data, size);
}

RegStatus Win32RegistryApi::DeleteKeyExW(RegKey base, const char16_t* subKey, std::uint32_t view) {
  return RegDeleteKeyExW(ToHkey(base), Wide(subKey), view, 0);
}

RegStatus Win32RegistryApi::DeleteValueW(RegKey key, const char16_t* valueName) {
  return RegDeleteValueW(ToHkey(key), Wide(valueName));
}

}  // namespace vantrell
