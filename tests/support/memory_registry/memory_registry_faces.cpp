// The two faces of the in-memory registry: the ANSI calls convert names and paths from
// UTF-8 and hand names out as UTF-8; the UTF-16 calls pass them as they are.
#include <string>
#include <type_traits>

#include "platform/utf16_text.h"
#include "support/memory_registry/memory_registry.h"
#include "support/memory_registry/memory_registry_node.h"

namespace vantrell {

namespace {

// A null name or path is the empty one: the default value, or the base key itself.
std::u16string FromAnsi(const char* text) { return text == nullptr ? std::u16string() : Utf16FromUtf8(text); }
std::u16string_view FromWide(const char16_t* text) { return text == nullptr ? u"" : text; }

// A stored name as the face whose characters are Char hands it out.
template <typename Char>
std::basic_string<Char> NameForFace(const std::u16string& name) {
  if constexpr (std::is_same_v<Char, char>) {
    return Utf8FromUtf16(name);
  } else {
    return name;
  }
}

}  // namespace

template <typename Char>
RegStatus MemoryRegistryApi::EnumKeyAs(CallKind kind, RegKey key, std::uint32_t index, Char* name,
                                       std::uint32_t* nameLen) {
  Node* node = nullptr;
  if (const RegStatus status = StartEnumeration(kind, key, index, false, name != nullptr && nameLen != nullptr, &node);
      status != reg::kSuccess) {
    return status;
  }
  return HandOutSubKeyName(std::basic_string_view<Char>(NameForFace<Char>(node->children[index]->name)), name,
                           nameLen);
}

template <typename Char>
RegStatus MemoryRegistryApi::EnumValueAs(CallKind kind, RegKey key, std::uint32_t index, Char* name,
                                         std::uint32_t* nameLen, std::uint32_t* type, std::uint8_t* data,
                                         std::uint32_t* dataSize) {
  Node* node = nullptr;
  const bool given = name != nullptr && nameLen != nullptr && (data == nullptr || dataSize != nullptr);
  if (const RegStatus status = StartEnumeration(kind, key, index, true, given, &node); status != reg::kSuccess) {
    return status;
  }
  const NamedValue& value = node->values[index];
  const FaceData bytes(value.stored, !IsWide(kind));
  return HandOutValue(std::basic_string_view<Char>(NameForFace<Char>(value.name)), value.stored.type, bytes, name,
                      nameLen, type, data, dataSize);
}

RegStatus MemoryRegistryApi::OpenKeyEx(RegKey base, const char* subKey, std::uint32_t access, RegKey* result) {
  const std::lock_guard oneCall(callLock_);
  return OpenKeyAs(CallKind::OpenKey, base, FromAnsi(subKey), access, result);
}

RegStatus MemoryRegistryApi::OpenKeyExW(RegKey base, const char16_t* subKey, std::uint32_t access, RegKey* result) {
  const std::lock_guard oneCall(callLock_);
  return OpenKeyAs(CallKind::OpenKeyW, base, FromWide(subKey), access, result);
}

RegStatus MemoryRegistryApi::CreateKeyEx(RegKey base, const char* subKey, std::uint32_t /*options*/,
                                         std::uint32_t access, RegKey* result, std::uint32_t* disposition) {
  const std::lock_guard oneCall(callLock_);
  return CreateKeyAs(CallKind::CreateKey, base, FromAnsi(subKey), access, result, disposition);
}

RegStatus MemoryRegistryApi::CreateKeyExW(RegKey base, const char16_t* subKey, std::uint32_t /*options*/,
                                          std::uint32_t access, RegKey* result, std::uint32_t* disposition) {
  const std::lock_guard oneCall(callLock_);
  return CreateKeyAs(CallKind::CreateKeyW, base, FromWide(subKey), access, result, disposition);
}

RegStatus MemoryRegistryApi::DeleteKeyEx(RegKey base, const char* subKey, std::uint32_t view) {
  const std::lock_guard oneCall(callLock_);
  return DeleteKeyAs(CallKind::DeleteKey, base, FromAnsi(subKey), view);
}

RegStatus MemoryRegistryApi::DeleteKeyExW(RegKey base, const char16_t* subKey, std::uint32_t view) {
  const std::lock_guard oneCall(callLock_);
  return DeleteKeyAs(CallKind::DeleteKeyW, base, FromWide(subKey), view);
}

RegStatus MemoryRegistryApi::EnumKeyEx(RegKey key, std::uint32_t index, char* name, std::uint32_t* nameLen) {
  const std::lock_guard oneCall(callLock_);
  return EnumKeyAs(CallKind::EnumKey, key, index, name, nameLen);
}

RegStatus MemoryRegistryApi::EnumKeyExW(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* nameLen) {
  const std::lock_guard oneCall(callLock_);
  return EnumKeyAs(CallKind::EnumKeyW, key, index, name, nameLen);
}

RegStatus MemoryRegistryApi::QueryValueEx(RegKey key, const char* valueName, std::uint32_t* type, std::uint8_t* data,
                                          std::uint32_t* size) {
  const std::lock_guard oneCall(callLock_);
  return QueryValueAs(CallKind::QueryValue, key, FromAnsi(valueName), type, data, size);
}

RegStatus MemoryRegistryApi::QueryValueExW(RegKey key, const char16_t* valueName, std::uint32_t* type,
                                           std::uint8_t* data, std::uint32_t* size) {
  const std::lock_guard oneCall(callLock_);
  return QueryValueAs(CallKind::QueryValueW, key, FromWide(valueName), type, data, size);
}

RegStatus MemoryRegistryApi::EnumValue(RegKey key, std::uint32_t index, char* name, std::uint32_t* nameLen,
                                       std::uint32_t* type, std::uint8_t* data, std::uint32_t* dataSize) {
  const std::lock_guard oneCall(callLock_);
  return EnumValueAs(CallKind::EnumValue, key, index, name, nameLen, type, data, dataSize);
}

RegStatus MemoryRegistryApi::EnumValueW(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* nameLen,
                                        std::uint32_t* type, std::uint8_t* data, std::uint32_t* dataSize) {
  const std::lock_guard oneCall(callLock_);
  return EnumValueAs(CallKind::EnumValueW, key, index, name, nameLen, type, data, dataSize);
}

RegStatus MemoryRegistryApi::SetValueEx(RegKey key, const char* valueName, std::uint32_t type,
                                        const std::uint8_t* data, std::uint32_t size) {
  const std::lock_guard oneCall(callLock_);
  return SetValueAs(CallKind::SetValue, key, FromAnsi(valueName), type, data, size);
}

RegStatus MemoryRegistryApi::SetValueExW(RegKey key, const char16_t* valueName, std::uint32_t type,
                                         const std::uint8_t* data, std::uint32_t size) {
  const std::lock_guard oneCall(callLock_);
  return SetValueAs(CallKind::SetValueW, key, FromWide(valueName), type, data, size);
}

}  // namespace vantrell
