// The calls that read a key's subkeys and values and write its values, for both faces.
#include "support/memory_registry/memory_registry.h"
#include "support/memory_registry/memory_registry_node.h"
#include "support/memory_registry/text_data.h"

namespace vantrell {

RegStatus MemoryRegistryApi::QueryInfoKey(RegKey key, std::uint32_t* subKeys, std::uint32_t* maxSubKeyLen) {
  const std::lock_guard oneCall(callLock_);
  Node* node = nullptr;
  if (const RegStatus status = ResolveHandle(CallKind::QueryInfoKey, key, reg::kKeyQueryValue, &node);
      status != reg::kSuccess) {
    return status;
  }
  if (subKeys != nullptr) {
    *subKeys = static_cast<std::uint32_t>(node->children.size());
  }
  if (maxSubKeyLen != nullptr) {
    std::size_t longest = 0;
    for (const auto& child : node->children) {
      longest = std::max(longest, child->name.size());
    }
    *maxSubKeyLen = static_cast<std::uint32_t>(longest);
  }
  return reg::kSuccess;
}

RegStatus MemoryRegistryApi::StartEnumeration(CallKind kind, RegKey key, std::uint32_t index, bool ofValues,
                                              bool argumentsGiven, Node** node) {
  const std::uint32_t neededAccess = ofValues ? reg::kKeyQueryValue : reg::kKeyEnumerateSubKeys;
  if (const RegStatus status = ResolveHandle(kind, key, neededAccess, node); status != reg::kSuccess) {
    return status;
  }
  if (index >= (ofValues ? (*node)->values.size() : (*node)->children.size())) {
    return reg::kNoMoreItems;
  }
  return argumentsGiven ? reg::kSuccess : reg::kInvalidParameter;
}

RegStatus MemoryRegistryApi::QueryValueAs(CallKind kind, RegKey key, std::u16string_view valueName,
                                          std::uint32_t* type, std::uint8_t* data, std::uint32_t* size) {
  Node* node = nullptr;
  if (const RegStatus status = ResolveHandle(kind, key, reg::kKeyQueryValue, &node); status != reg::kSuccess) {
    return status;
  }
  if (data != nullptr && size == nullptr) {
    return reg::kInvalidParameter;
  }
  const NamedValue* value = node->FindValue(valueName);
  if (value == nullptr) {
    return reg::kFileNotFound;
  }
  if (type != nullptr) {
    *type = value->stored.type;
  }
  if (size == nullptr) {
    return reg::kSuccess;
  }
  const FaceData bytes(value->stored, !IsWide(kind));
  if (data != nullptr && *size < bytes.Size()) {
    *size = bytes.Size();
    return reg::kMoreData;
  }
  if (data != nullptr) {
    std::copy(bytes.Bytes().begin(), bytes.Bytes().end(), data);
  }
  *size = bytes.Size();
  return reg::kSuccess;
}

RegStatus MemoryRegistryApi::SetValueAs(CallKind kind, RegKey key, std::u16string_view valueName, std::uint32_t type,
                                        const std::uint8_t* data, std::uint32_t size) {
  Node* node = nullptr;
  if (const RegStatus status = ResolveHandle(kind, key, reg::kKeySetValue, &node); status != reg::kSuccess) {
    return status;
  }
  if ((data == nullptr && size != 0) || valueName.size() > reg::kMaxValueNameLength) {
    return reg::kInvalidParameter;
  }
  std::vector<std::uint8_t> bytes;
  if (!IsWide(kind) && IsStoredAsUtf16(type)) {
    bytes = Utf16BytesOfUtf8Text(data, size);
  } else if (data != nullptr) {
    bytes.assign(data, data + size);
  }
  node->PutValue(valueName, {type, std::move(bytes)});
  return reg::kSuccess;
}

RegStatus MemoryRegistryApi::DeleteValueW(RegKey key, const char16_t* valueName) {
  const std::lock_guard oneCall(callLock_);
  Node* node = nullptr;
  if (const RegStatus status = ResolveHandle(CallKind::DeleteValueW, key, reg::kKeySetValue, &node);
      status != reg::kSuccess) {
    return status;
  }
  return node->RemoveValue(valueName == nullptr ? u"" : valueName) ? reg::kSuccess : reg::kFileNotFound;
}

}  // namespace vantrell
