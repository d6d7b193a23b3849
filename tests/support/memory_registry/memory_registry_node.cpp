#include "support/memory_registry/memory_registry_node.h"

#include "platform/registry_name_case.h"
#include "platform/utf16_text.h"
#include "support/memory_registry/key_names.h"
#include "support/memory_registry/text_data.h"

namespace vantrell {

std::shared_ptr<MemoryRegistryApi::Node> MemoryRegistryApi::Node::MakeRoot(const char* rootName) {
  auto root = std::make_shared<Node>();
  root->name = Utf16FromUtf8(rootName);
  root->path = rootName;
  return root;
}

// Children are in enumeration order, in which names the registry takes for one name stand
// together: a key with thousands of subkeys is searched, not walked.
MemoryRegistryApi::Node* MemoryRegistryApi::Node::FindChild(std::u16string_view childName) const {
  const auto at = std::lower_bound(children.begin(), children.end(), childName,
                                   [](const auto& child, std::u16string_view sought) {
                                     return RegistryNameLess(child->name, sought);
                                   });
  return at != children.end() && SameRegistryName((*at)->name, childName) ? at->get() : nullptr;
}

MemoryRegistryApi::Node* MemoryRegistryApi::Node::AddChild(std::u16string_view childName) {
  auto child = std::make_shared<Node>();
  child->name = childName;
  child->path = PathBelow(path, childName);
  child->parent = this;
  const auto at = std::upper_bound(children.begin(), children.end(), childName,
                                   [](std::u16string_view sought, const auto& other) {
                                     return RegistryNameLess(sought, other->name);
                                   });
  return children.insert(at, std::move(child))->get();
}

MemoryRegistryApi::NamedValue* MemoryRegistryApi::Node::FindValue(std::u16string_view valueName) {
  for (auto& value : values) {
    if (SameRegistryName(value.name, valueName)) {
      return &value;
    }
  }
  return nullptr;
}

void MemoryRegistryApi::Node::PutValue(std::u16string_view valueName, StoredValue stored) {
  if (NamedValue* existing = FindValue(valueName)) {
    existing->stored = std::move(stored);
  } else {
    values.push_back({std::u16string(valueName), std::move(stored)});
  }
}

bool MemoryRegistryApi::Node::RemoveValue(std::u16string_view valueName) {
  const auto found = std::find_if(values.begin(), values.end(),
                                  [&](const NamedValue& value) { return SameRegistryName(value.name, valueName); });
  if (found == values.end()) {
    return false;
  }
  values.erase(found);
  return true;
}

FaceData::FaceData(const MemoryRegistryApi::StoredValue& stored, bool ansiFace) : bytes_(stored.data) {
  if (ansiFace && IsStoredAsUtf16(stored.type)) {
    converted_ = Utf8BytesOfUtf16Text(stored.data);
    bytes_ = converted_;
  }
}

}  // namespace vantrell
