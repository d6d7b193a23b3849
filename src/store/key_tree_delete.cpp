#include "store/key_tree_delete.h"

#include "store/key_handle.h"
#include "store/key_tree_write.h"
#include "store/subkey_names.h"

namespace vantrell {

namespace {

constexpr std::uint32_t kDeleteAccess = reg::kDelete | reg::kKeyEnumerateSubKeys | reg::kKeyQueryValue;

// Every key of the tree opens with the rights a deletion needs: a key protected against this
// user is found before anything is removed.
bool MayDeleteTree(RegistryApi& api, RegKey base, const std::u16string& name, std::uint32_t view) {
  KeyHandle key(api);
  if (api.OpenKeyExW(base, name.c_str(), kDeleteAccess | view, key.Receive()) != reg::kSuccess) return false;
  std::u16string child;
  RegStatus status = reg::kSuccess;
  for (std::uint32_t index = 0; (status = SubKeyNameAt(api, key.Get(), index, child)) == reg::kSuccess; ++index) {
    if (!MayDeleteTree(api, key.Get(), child, view)) return false;
  }
  return status == reg::kNoMoreItems;
}

// Deepest first; stops at the first step that fails, so as little as possible is to be put back.
bool RemoveTree(RegistryApi& api, RegKey base, const std::u16string& name, std::uint32_t view) {
  {
    KeyHandle key(api);
    if (api.OpenKeyExW(base, name.c_str(), kDeleteAccess | view, key.Receive()) != reg::kSuccess) return false;
    std::u16string child;
    RegStatus status = reg::kSuccess;
    // Each deletion moves the next subkey to the first index.
    while ((status = SubKeyNameAt(api, key.Get(), 0, child)) == reg::kSuccess) {
      if (!RemoveTree(api, key.Get(), child, view)) return false;
    }
    if (status != reg::kNoMoreItems) return false;
  }
  return api.DeleteKeyExW(base, name.c_str(), view) == reg::kSuccess;
}

}  // namespace

TreeDeletion DeleteKeyTree(RegistryApi& api, RegKey base, const std::u16string& name, const KeySnapshot* whole,
                           std::uint32_t view) {
  if (!MayDeleteTree(api, base, name, view)) return TreeDeletion::Refused;
  if (RemoveTree(api, base, name, view)) return TreeDeletion::Deleted;
  return whole && PutBackDeletedKeys(api, base, *whole, view) ? TreeDeletion::PutBack : TreeDeletion::Partial;
}

}  // namespace vantrell
