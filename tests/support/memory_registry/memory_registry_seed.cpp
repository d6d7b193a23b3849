// Seeding and inspection for tests: by UTF-8 names and data as the ANSI calls see them, or by
// UTF-16 names and data as the registry stores it.
#include "platform/utf16_text.h"
#include "support/memory_registry/key_names.h"
#include "support/memory_registry/memory_registry.h"
#include "support/memory_registry/memory_registry_node.h"
#include "support/memory_registry/text_data.h"

namespace vantrell {

MemoryRegistryApi::Node* MemoryRegistryApi::SeedPath(RegKey root, std::u16string_view path) {
  Node* node = RootNode(root);
  std::vector<std::u16string> components;
  if (node == nullptr || !SplitKeyPath(path, components)) {
    return nullptr;
  }
  for (const auto& component : components) {
    Node* child = node->FindChild(component);
    node = child != nullptr ? child : node->AddChild(component);
  }
  return node;
}

MemoryRegistryApi::Node* MemoryRegistryApi::FindSeeded(RegKey root, std::u16string_view path) const {
  Node* base = RootNode(root);
  std::vector<std::u16string> components;
  return base != nullptr && SplitKeyPath(path, components) ? FindPath(base, components) : nullptr;
}

void MemoryRegistryApi::SeedKeyW(RegKey root, std::u16string_view path) { SeedPath(root, path); }

void MemoryRegistryApi::SeedRawValueW(RegKey root, std::u16string_view path, std::u16string_view valueName,
                                      std::uint32_t type, const std::vector<std::uint8_t>& data) {
  if (Node* node = SeedPath(root, path)) {
    node->PutValue(valueName, {type, data});
  }
}

std::optional<MemoryRegistryApi::StoredValue> MemoryRegistryApi::FindRawValueW(RegKey root, std::u16string_view path,
                                                                               std::u16string_view valueName) const {
  Node* node = FindSeeded(root, path);
  const NamedValue* value = node != nullptr ? node->FindValue(valueName) : nullptr;
  if (value == nullptr) {
    return std::nullopt;
  }
  return value->stored;
}

std::vector<std::u16string> MemoryRegistryApi::SubKeyNamesW(RegKey root, std::u16string_view path) const {
  std::vector<std::u16string> names;
  if (Node* node = FindSeeded(root, path)) {
    for (const auto& child : node->children) {
      names.push_back(child->name);
    }
  }
  return names;
}

void MemoryRegistryApi::SeedKey(RegKey root, const std::string& path) { SeedKeyW(root, Utf16FromUtf8(path)); }

void MemoryRegistryApi::SeedValue(RegKey root, const std::string& path, const std::string& valueName,
                                  std::uint32_t type, const std::vector<std::uint8_t>& data) {
  SeedRawValueW(root, Utf16FromUtf8(path), Utf16FromUtf8(valueName), type,
                IsStoredAsUtf16(type) ? Utf16BytesOfUtf8Text(data.data(), data.size()) : data);
}

void MemoryRegistryApi::SeedString(RegKey root, const std::string& path, const std::string& valueName,
                                   const std::string& text) {
  std::vector<std::uint8_t> data(text.begin(), text.end());
  data.push_back(0);
  SeedValue(root, path, valueName, reg::kTypeSz, data);
}

bool MemoryRegistryApi::HasKey(RegKey root, const std::string& path) const {
  return FindSeeded(root, Utf16FromUtf8(path)) != nullptr;
}

std::optional<MemoryRegistryApi::StoredValue> MemoryRegistryApi::FindValue(RegKey root, const std::string& path,
                                                                           const std::string& valueName) const {
  auto value = FindRawValueW(root, Utf16FromUtf8(path), Utf16FromUtf8(valueName));
  if (value && IsStoredAsUtf16(value->type)) {
    value->data = Utf8BytesOfUtf16Text(value->data);
  }
  return value;
}

std::vector<std::string> MemoryRegistryApi::SubKeyNames(RegKey root, const std::string& path) const {
  std::vector<std::string> names;
  for (const auto& name : SubKeyNamesW(root, Utf16FromUtf8(path))) {
    names.push_back(Utf8FromUtf16(name));
  }
  return names;
}

}  // namespace vantrell
