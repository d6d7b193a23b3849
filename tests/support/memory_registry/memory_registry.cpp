#include "support/memory_registry/memory_registry.h"

#include <algorithm>
#include <utility>

#include "platform/registry_name_case.h"
#include "platform/utf16_text.h"
#include "support/memory_registry/key_names.h"
#include "support/memory_registry/memory_registry_node.h"

namespace vantrell {

namespace {

bool Permits(std::uint32_t granted, std::uint32_t wanted) {
  return (wanted & ~granted & ~reg::kKeyViewMask) == 0;
}

constexpr char16_t kSoftwareKeyName[] = u"SOFTWARE";
constexpr char16_t kWow64KeyName[] = u"Wow6432Node";

// Where KEY_WOW64_32KEY sends a path: SOFTWARE\X becomes SOFTWARE\Wow6432Node\X. Only paths
// taken from the root or from SOFTWARE itself are redirected; anything else is in a tree already.
void RedirectTo32BitView(bool baseIsRoot, bool baseIsSoftware, std::vector<std::u16string>& components) {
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

bool HasOverlongName(const std::vector<std::u16string>& components) {
  return std::any_of(components.begin(), components.end(),
                     [](const std::u16string& name) { return name.size() > reg::kMaxKeyNameLength; });
}

}  // namespace

MemoryRegistryApi::MemoryRegistryApi()
    : localMachine_(Node::MakeRoot("HKEY_LOCAL_MACHINE")), currentUser_(Node::MakeRoot("HKEY_CURRENT_USER")) {}

MemoryRegistryApi::~MemoryRegistryApi() = default;

bool MemoryRegistryApi::IsWide(CallKind kind) { return kind >= CallKind::OpenKeyW; }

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

MemoryRegistryApi::Node* MemoryRegistryApi::FindPath(Node* base, const std::vector<std::u16string>& components) const {
  Node* node = base;
  for (const auto& component : components) {
    node = node->FindChild(component);
    if (node == nullptr) {
      return nullptr;
    }
  }
  return node;
}

std::string MemoryRegistryApi::JoinPath(const Node* base, const std::vector<std::u16string>& components) {
  std::string path = base->path;
  for (const auto& component : components) {
    path = PathBelow(std::move(path), component);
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
    return f.kind == kind && SameKeyPath(f.keyPath, path);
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

RegStatus MemoryRegistryApi::ResolveTarget(CallKind kind, RegKey base, std::u16string_view subKey, std::uint32_t view,
                                           Node** baseNode, std::vector<std::u16string>& components) {
  std::uint32_t baseAccess = 0;
  *baseNode = Resolve(base, &baseAccess);
  if (*baseNode == nullptr) {
    return Record(kind, "").value_or(reg::kInvalidHandle);
  }
  // The ANSI calls convert the subkey path into a buffer of this many UTF-16 units first.
  if (!IsWide(kind) && subKey.size() > reg::kMaxAnsiSubKeyPathLength) {
    return Record(kind, PathBelow((*baseNode)->path, subKey)).value_or(reg::kMoreData);
  }
  // A subkey path may not start at a root: the registry refuses a leading backslash.
  const bool valid = (subKey.empty() || subKey.front() != u'\\') && SplitKeyPath(subKey, components);
  if (!valid) {
    return Record(kind, PathBelow((*baseNode)->path, subKey)).value_or(reg::kBadPathname);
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

RegStatus MemoryRegistryApi::ResolveExistingTarget(CallKind kind, RegKey base, std::u16string_view subKey,
                                                   std::uint32_t view, Node** target) {
  Node* baseNode = nullptr;
  std::vector<std::u16string> components;
  if (const RegStatus status = ResolveTarget(kind, base, subKey, view, &baseNode, components);
      status != reg::kSuccess) {
    return status;
  }
  *target = FindPath(baseNode, components);
  return *target != nullptr ? reg::kSuccess : reg::kFileNotFound;
}

RegStatus MemoryRegistryApi::OpenKeyAs(CallKind kind, RegKey base, std::u16string_view subKey, std::uint32_t access,
                                       RegKey* result) {
  Node* target = nullptr;
  if (const RegStatus status = ResolveExistingTarget(kind, base, subKey, access & reg::kKeyViewMask, &target);
      status != reg::kSuccess) {
    return status;
  }
  if (!Permits(target->allowedAccess, access)) {
    return reg::kAccessDenied;
  }
  *result = AddHandle(target->shared_from_this(), access);
  return reg::kSuccess;
}

RegStatus MemoryRegistryApi::CreateKeyAs(CallKind kind, RegKey base, std::u16string_view subKey, std::uint32_t access,
                                         RegKey* result, std::uint32_t* disposition) {
  Node* baseNode = nullptr;
  std::vector<std::u16string> components;
  if (const RegStatus status = ResolveTarget(kind, base, subKey, access & reg::kKeyViewMask, &baseNode, components);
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

RegStatus MemoryRegistryApi::DeleteKeyAs(CallKind kind, RegKey base, std::u16string_view subKey, std::uint32_t view) {
  Node* target = nullptr;
  if (const RegStatus status = ResolveExistingTarget(kind, base, subKey, view, &target); status != reg::kSuccess) {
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
  const std::lock_guard oneCall(callLock_);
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
  const std::lock_guard oneCall(callLock_);
  Node* node = nullptr;
  return ResolveHandle(CallKind::FlushKey, key, 0, &node);
}

void MemoryRegistryApi::DenyAccess(RegKey root, const std::string& path, std::uint32_t allowedAccess) {
  if (Node* node = SeedPath(root, Utf16FromUtf8(path))) {
    node->allowedAccess = allowedAccess;
  }
}

void MemoryRegistryApi::FailNextCall(CallKind kind, const std::string& keyPath, RegStatus status) {
  plannedFailures_.push_back({kind, keyPath, status});
}

void MemoryRegistryApi::FailCallAt(std::size_t callIndex, RegStatus status) { failuresAtIndex_[callIndex] = status; }

bool MemoryRegistryApi::IsWrite(CallKind kind) {
  switch (kind) {
    case CallKind::CreateKey:
    case CallKind::SetValue:
    case CallKind::DeleteKey:
    case CallKind::CreateKeyW:
    case CallKind::SetValueW:
    case CallKind::DeleteKeyW:
    case CallKind::DeleteValueW:
      return true;
    default:
      return false;
  }
}

std::vector<std::string> MemoryRegistryApi::OpenHandlePaths() const {
  std::vector<std::string> paths;
  for (const auto& [key, handle] : handles_) {
    paths.push_back(handle.node->path);
  }
  return paths;
}

}  // namespace vantrell
