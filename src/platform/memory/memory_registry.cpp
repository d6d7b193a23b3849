#include "platform/memory/memory_registry.h"

#include <algorithm>
#include <cstring>

#include "platform/memory/key_names.h"
#include "platform/utf8_text.h"

namespace vantrell {

struct MemoryRegistryApi::Node : std::enable_shared_from_this<Node> {
  struct Value {
    std::string name;
    StoredValue stored;
  };

  std::string name;
  std::string path;  // full path from the root's name, fixed at creation
  Node* parent = nullptr;
  std::uint32_t allowedAccess = 0xFFFFFFFFu;
  bool deleted = false;
  std::vector<std::shared_ptr<Node>> children;  // kept in enumeration order
  std::vector<Value> values;

  static std::shared_ptr<Node> MakeRoot(const char* rootName) {
    auto root = std::make_shared<Node>();
    root->name = rootName;
    root->path = rootName;
    return root;
  }

  Node* FindChild(const std::string& childName) const {
    for (const auto& child : children) {
      if (SameRegistryName(child->name, childName)) {
        return child.get();
      }
    }
    return nullptr;
  }

  Node* AddChild(const std::string& childName) {
    auto child = std::make_shared<Node>();
    child->name = childName;
    child->path = path + "\\" + childName;
    child->parent = this;
    const auto at = std::find_if(children.begin(), children.end(),
                                 [&](const auto& other) { return RegistryNameLess(childName, other->name); });
    return children.insert(at, std::move(child))->get();
  }

  Value* FindValue(const std::string& valueName) {
    for (auto& value : values) {
      if (SameRegistryName(value.name, valueName)) {
        return &value;
      }
    }
    return nullptr;
  }
};

namespace {

bool Permits(std::uint32_t granted, std::uint32_t wanted) {
  return (wanted & ~granted & ~reg::kKeyViewMask) == 0;
}

constexpr char kSoftwareKeyName[] = "SOFTWARE";
constexpr char kWow64KeyName[] = "Wow6432Node";

// Where KEY_WOW64_32KEY sends a path: SOFTWARE\X becomes SOFTWARE\Wow6432Node\X. Only paths
// taken from the root or from SOFTWARE itself are redirected; anything else is in a tree already.
void RedirectTo32BitView(bool baseIsRoot, bool baseIsSoftware, std::vector<std::string>& components) {
  std::size_t at = 0;
  if (baseIsRoot) {
    if (components.empty() || !SameRegistryName(components.front(), kSoftwareKeyName)) return;
    at = 1;
  } else if (!baseIsSoftware) {
    return;
  }
  if (at < components.size() && SameRegistryName(components[at], kWow64KeyName)) return;
  components.insert(components.begin() + static_cast<std::ptrdiff_t>(at), kWow64KeyName);
}

bool HasOverlongName(const std::vector<std::string>& components) {
  return std::any_of(components.begin(), components.end(),
                     [](const std::string& name) { return Utf16Length(name) > reg::kMaxKeyNameLength; });
}

}  // namespace

MemoryRegistryApi::MemoryRegistryApi()
    : localMachine_(Node::MakeRoot("HKEY_LOCAL_MACHINE")), currentUser_(Node::MakeRoot("HKEY_CURRENT_USER")) {}

MemoryRegistryApi::~MemoryRegistryApi() = default;

MemoryRegistryApi::Node* MemoryRegistryApi::RootNode(RegKey root) const {
  if (root == kHKeyLocalMachine) {
    return localMachine_.get();
  }
  if (root == kHKeyCurrentUser) {
    return currentUser_.get();
  }
  return nullptr;
}

MemoryRegistryApi::Node* MemoryRegistryApi::Resolve(RegKey key, std::uint32_t* access) const {
  if (Node* root = RootNode(key)) {
    *access = 0xFFFFFFFFu;
    return root;
  }
  const auto found = handles_.find(key);
  if (found == handles_.end()) {
    return nullptr;
  }
  *access = found->second.access;
  return found->second.node.get();
}

MemoryRegistryApi::Node* MemoryRegistryApi::FindPath(Node* base, const std::vector<std::string>& components) const {
  Node* node = base;
  for (const auto& component : components) {
    node = node->FindChild(component);
    if (node == nullptr) {
      return nullptr;
    }
  }
  return node;
}

std::string MemoryRegistryApi::JoinPath(const Node* base, const std::vector<std::string>& components) {
  std::string path = base->path;
  for (const auto& component : components) {
    path += "\\" + component;
  }
  return path;
}

std::optional<RegStatus> MemoryRegistryApi::Record(CallKind kind, std::string keyPath) {
  const std::size_t index = calls_.size();
  calls_.push_back({kind, std::move(keyPath)});
  if (const auto at = failuresAtIndex_.find(index); at != failuresAtIndex_.end()) {
    const RegStatus status = at->second;
    failuresAtIndex_.erase(at);
    return status;
  }
  const std::string& path = calls_.back().keyPath;
  const auto planned = std::find_if(plannedFailures_.begin(), plannedFailures_.end(), [&](const PlannedFailure& f) {
    return f.kind == kind && SameRegistryName(f.keyPath, path);
  });
  if (planned != plannedFailures_.end()) {
    const RegStatus status = planned->status;
    plannedFailures_.erase(planned);
    return status;
  }
  return std::nullopt;
}

RegStatus MemoryRegistryApi::ResolveHandle(CallKind kind, RegKey key, std::uint32_t neededAccess, Node** node) {
  std::uint32_t access = 0;
  *node = Resolve(key, &access);
  if (const auto injected = Record(kind, *node ? (*node)->path : "")) {
    return *injected;
  }
  if (*node == nullptr) {
    return reg::kInvalidHandle;
  }
  if ((*node)->deleted) {
    return reg::kKeyDeleted;
  }
  return Permits(access, neededAccess) ? reg::kSuccess : reg::kAccessDenied;
}

RegKey MemoryRegistryApi::AddHandle(std::shared_ptr<Node> node, std::uint32_t access) {
  const RegKey key = nextHandle_;
  nextHandle_ += 4;
  handles_[key] = Handle{std::move(node), access};
  return key;
}

RegStatus MemoryRegistryApi::ResolveTarget(CallKind kind, RegKey base, const char* subKey, std::uint32_t view,
                                           Node** baseNode, std::vector<std::string>& components) {
  std::uint32_t baseAccess = 0;
  *baseNode = Resolve(base, &baseAccess);
  const std::string path = subKey == nullptr ? "" : subKey;
  if (*baseNode == nullptr) {
    return Record(kind, "").value_or(reg::kInvalidHandle);
  }
  // The ANSI calls convert the subkey path into a buffer of this many UTF-16 units first.
  if (Utf16Length(path) > reg::kMaxAnsiSubKeyPathLength) {
    return Record(kind, (*baseNode)->path + "\\" + path).value_or(reg::kMoreData);
  }
  // A subkey path may not start at a root: the registry refuses a leading backslash.
  const bool valid = (path.empty() || path.front() != '\\') && SplitKeyPath(path, components);
  if (!valid) {
    return Record(kind, (*baseNode)->path + "\\" + path).value_or(reg::kBadPathname);
  }
  if ((view & reg::kKeyWow64_32Key) != 0) {
    const Node* machine = localMachine_.get();
    const bool baseIsSoftware =
        (*baseNode)->parent == machine && SameRegistryName((*baseNode)->name, kSoftwareKeyName);
    RedirectTo32BitView(*baseNode == machine, baseIsSoftware, components);
  }
  if (const auto injected = Record(kind, JoinPath(*baseNode, components))) {
    return *injected;
  }
  if (HasOverlongName(components)) {
    return reg::kInvalidParameter;
  }
  return (*baseNode)->deleted ? reg::kKeyDeleted : reg::kSuccess;
}

RegStatus MemoryRegistryApi::ResolveExistingTarget(CallKind kind, RegKey base, const char* subKey, std::uint32_t view,
                                                   Node** target) {
  Node* baseNode = nullptr;
  std::vector<std::string> components;
  if (const RegStatus status = ResolveTarget(kind, base, subKey, view, &baseNode, components);
      status != reg::kSuccess) {
    return status;
  }
  *target = FindPath(baseNode, components);
  return *target != nullptr ? reg::kSuccess : reg::kFileNotFound;
}

RegStatus MemoryRegistryApi::OpenKeyEx(RegKey base, const char* subKey, std::uint32_t access, RegKey* result) {
  Node* target = nullptr;
  if (const RegStatus status = ResolveExistingTarget(CallKind::OpenKey, base, subKey, access & reg::kKeyViewMask, &target); status != reg::kSuccess) {
    return status;
  }
  if (!Permits(target->allowedAccess, access)) {
    return reg::kAccessDenied;
  }
  *result = AddHandle(target->shared_from_this(), access);
  return reg::kSuccess;
}

RegStatus MemoryRegistryApi::CreateKeyEx(RegKey base, const char* subKey, std::uint32_t /*options*/,
                                         std::uint32_t access, RegKey* result, std::uint32_t* disposition) {
  Node* baseNode = nullptr;
  std::vector<std::string> components;
  if (const RegStatus status = ResolveTarget(CallKind::CreateKey, base, subKey, access & reg::kKeyViewMask, &baseNode, components);
      status != reg::kSuccess) {
    return status;
  }
  // Check every key that would have to be made before making any of them.
  Node* node = baseNode;
  std::size_t existing = 0;
  while (existing < components.size() && node->FindChild(components[existing]) != nullptr) {
    node = node->FindChild(components[existing++]);
  }
  if (existing < components.size() && !Permits(node->allowedAccess, reg::kKeyCreateSubKey)) {
    return reg::kAccessDenied;
  }
  if (existing == components.size() && !Permits(node->allowedAccess, access)) {
    return reg::kAccessDenied;
  }
  for (std::size_t i = existing; i < components.size(); ++i) {
    node = node->AddChild(components[i]);
  }
  if (disposition != nullptr) {
    *disposition = existing < components.size() ? reg::kCreatedNewKey : reg::kOpenedExistingKey;
  }
  *result = AddHandle(node->shared_from_this(), access);
  return reg::kSuccess;
}

RegStatus MemoryRegistryApi::QueryInfoKey(RegKey key, std::uint32_t* subKeys, std::uint32_t* maxSubKeyLen) {
  Node* node = nullptr;
  if (const RegStatus status = ResolveHandle(CallKind::QueryInfoKey, key, reg::kKeyQueryValue, &node); status != reg::kSuccess) {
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

RegStatus MemoryRegistryApi::EnumKeyEx(RegKey key, std::uint32_t index, char* name, std::uint32_t* nameLen) {
  Node* node = nullptr;
  if (const RegStatus status = ResolveHandle(CallKind::EnumKey, key, reg::kKeyEnumerateSubKeys, &node); status != reg::kSuccess) {
    return status;
  }
  if (index >= node->children.size()) {
    return reg::kNoMoreItems;
  }
  if (name == nullptr || nameLen == nullptr) {
    return reg::kInvalidParameter;
  }
  const std::string& childName = node->children[index]->name;
  if (childName.size() >= *nameLen) {
    return reg::kMoreData;
  }
  std::memcpy(name, childName.c_str(), childName.size() + 1);
  *nameLen = static_cast<std::uint32_t>(childName.size());
  return reg::kSuccess;
}

RegStatus MemoryRegistryApi::QueryValueEx(RegKey key, const char* valueName, std::uint32_t* type, std::uint8_t* data,
                                          std::uint32_t* size) {
  Node* node = nullptr;
  if (const RegStatus status = ResolveHandle(CallKind::QueryValue, key, reg::kKeyQueryValue, &node); status != reg::kSuccess) {
    return status;
  }
  if (data != nullptr && size == nullptr) {
    return reg::kInvalidParameter;
  }
  const Node::Value* value = node->FindValue(valueName == nullptr ? "" : valueName);
  if (value == nullptr) {
    return reg::kFileNotFound;
  }
  const auto& stored = value->stored;
  if (type != nullptr) {
    *type = stored.type;
  }
  if (size == nullptr) {
    return reg::kSuccess;
  }
  const auto needed = static_cast<std::uint32_t>(stored.data.size());
  if (data != nullptr && *size < needed) {
    *size = needed;
    return reg::kMoreData;
  }
  if (data != nullptr) {
    std::copy(stored.data.begin(), stored.data.end(), data);
  }
  *size = needed;
  return reg::kSuccess;
}

RegStatus MemoryRegistryApi::EnumValue(RegKey key, std::uint32_t index, char* name, std::uint32_t* nameLen,
                                       std::uint32_t* type, std::uint8_t* data, std::uint32_t* dataSize) {
  Node* node = nullptr;
  if (const RegStatus status = ResolveHandle(CallKind::EnumValue, key, reg::kKeyQueryValue, &node); status != reg::kSuccess) {
    return status;
  }
  if (index >= node->values.size()) {
    return reg::kNoMoreItems;
  }
  if (name == nullptr || nameLen == nullptr || (data != nullptr && dataSize == nullptr)) {
    return reg::kInvalidParameter;
  }
  const Node::Value& value = node->values[index];
  if (value.name.size() >= *nameLen) {
    return reg::kMoreData;
  }
  const auto needed = static_cast<std::uint32_t>(value.stored.data.size());
  if (data != nullptr && *dataSize < needed) {
    *dataSize = needed;
    return reg::kMoreData;
  }
  std::memcpy(name, value.name.c_str(), value.name.size() + 1);
  *nameLen = static_cast<std::uint32_t>(value.name.size());
  if (type != nullptr) {
    *type = value.stored.type;
  }
  if (data != nullptr) {
    std::copy(value.stored.data.begin(), value.stored.data.end(), data);
  }
  if (dataSize != nullptr) {
    *dataSize = needed;
  }
  return reg::kSuccess;
}

RegStatus MemoryRegistryApi::SetValueEx(RegKey key, const char* valueName, std::uint32_t type,
                                        const std::uint8_t* data, std::uint32_t size) {
  Node* node = nullptr;
  if (const RegStatus status = ResolveHandle(CallKind::SetValue, key, reg::kKeySetValue, &node); status != reg::kSuccess) {
    return status;
  }
  if (data == nullptr && size != 0) {
    return reg::kInvalidParameter;
  }
  StoredValue stored{type, data == nullptr ? std::vector<std::uint8_t>{} : std::vector<std::uint8_t>(data, data + size)};
  const std::string name = valueName == nullptr ? "" : valueName;
  if (Node::Value* existing = node->FindValue(name)) {
    existing->stored = std::move(stored);
  } else {
    node->values.push_back({name, std::move(stored)});
  }
  return reg::kSuccess;
}

RegStatus MemoryRegistryApi::DeleteKeyEx(RegKey base, const char* subKey, std::uint32_t view) {
  Node* target = nullptr;
  if (const RegStatus status = ResolveExistingTarget(CallKind::DeleteKey, base, subKey, view, &target);
      status != reg::kSuccess) {
    return status;
  }
  if (target->parent == nullptr || !target->children.empty() || !Permits(target->allowedAccess, reg::kDelete)) {
    return reg::kAccessDenied;
  }
  // Handles still open on the key keep it alive, marked deleted.
  target->deleted = true;
  auto& siblings = target->parent->children;
  siblings.erase(std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == target; }));
  return reg::kSuccess;
}

RegStatus MemoryRegistryApi::CloseKey(RegKey key) {
  std::uint32_t access = 0;
  Node* node = Resolve(key, &access);
  if (const auto injected = Record(CallKind::CloseKey, node ? node->path : "")) {
    return *injected;
  }
  if (node == nullptr) {
    return reg::kInvalidHandle;
  }
  // A handle to a deleted key still closes; closing a predefined root changes nothing.
  handles_.erase(key);
  return reg::kSuccess;
}

RegStatus MemoryRegistryApi::FlushKey(RegKey key) {
  Node* node = nullptr;
  return ResolveHandle(CallKind::FlushKey, key, 0, &node);
}

MemoryRegistryApi::Node* MemoryRegistryApi::SeedPath(RegKey root, const std::string& path) {
  Node* node = RootNode(root);
  std::vector<std::string> components;
  if (node == nullptr || !SplitKeyPath(path, components)) {
    return nullptr;
  }
  for (const auto& component : components) {
    Node* child = node->FindChild(component);
    node = child != nullptr ? child : node->AddChild(component);
  }
  return node;
}

void MemoryRegistryApi::SeedKey(RegKey root, const std::string& path) { SeedPath(root, path); }

void MemoryRegistryApi::SeedValue(RegKey root, const std::string& path, const std::string& valueName,
                                  std::uint32_t type, const std::vector<std::uint8_t>& data) {
  Node* node = SeedPath(root, path);
  if (node == nullptr) {
    return;
  }
  if (Node::Value* existing = node->FindValue(valueName)) {
    existing->stored = {type, data};
  } else {
    node->values.push_back({valueName, {type, data}});
  }
}

void MemoryRegistryApi::SeedString(RegKey root, const std::string& path, const std::string& valueName,
                                   const std::string& text) {
  std::vector<std::uint8_t> data(text.begin(), text.end());
  data.push_back(0);
  SeedValue(root, path, valueName, reg::kTypeSz, data);
}

MemoryRegistryApi::Node* MemoryRegistryApi::FindSeeded(RegKey root, const std::string& path) const {
  Node* base = RootNode(root);
  std::vector<std::string> components;
  return base != nullptr && SplitKeyPath(path, components) ? FindPath(base, components) : nullptr;
}

bool MemoryRegistryApi::HasKey(RegKey root, const std::string& path) const { return FindSeeded(root, path) != nullptr; }

std::optional<MemoryRegistryApi::StoredValue> MemoryRegistryApi::FindValue(RegKey root, const std::string& path,
                                                                           const std::string& valueName) const {
  Node* node = FindSeeded(root, path);
  const Node::Value* value = node != nullptr ? node->FindValue(valueName) : nullptr;
  if (value == nullptr) {
    return std::nullopt;
  }
  return value->stored;
}

std::vector<std::string> MemoryRegistryApi::SubKeyNames(RegKey root, const std::string& path) const {
  std::vector<std::string> names;
  if (Node* node = FindSeeded(root, path)) {
    for (const auto& child : node->children) {
      names.push_back(child->name);
    }
  }
  return names;
}

void MemoryRegistryApi::DenyAccess(RegKey root, const std::string& path, std::uint32_t allowedAccess) {
  if (Node* node = SeedPath(root, path)) {
    node->allowedAccess = allowedAccess;
  }
}

void MemoryRegistryApi::FailNextCall(CallKind kind, const std::string& keyPath, RegStatus status) {
  plannedFailures_.push_back({kind, keyPath, status});
}

void MemoryRegistryApi::FailCallAt(std::size_t callIndex, RegStatus status) { failuresAtIndex_[callIndex] = status; }

bool MemoryRegistryApi::IsWrite(CallKind kind) {
  return kind == CallKind::CreateKey || kind == CallKind::SetValue || kind == CallKind::DeleteKey;
}

std::vector<std::string> MemoryRegistryApi::OpenHandlePaths() const {
  std::vector<std::string> paths;
  for (const auto& [key, handle] : handles_) {
    paths.push_back(handle.node->path);
  }
  return paths;
}

}  // namespace vantrell
