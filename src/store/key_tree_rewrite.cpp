#include "store/key_tree_rewrite.h"

#include "platform/registry_name_case.h"
#include "store/key_handle.h"
#include "store/key_tree_delete.h"
#include "store/key_tree_write.h"

namespace vantrell {

namespace {

const KeySnapshot* FindSubKey(const KeySnapshot& key, std::u16string_view name) {
  for (const KeySnapshot& subKey : key.subKeys) {
    if (SameRegistryName(subKey.name, name)) return &subKey;
  }
  return nullptr;
}

bool Rewrite(RegistryApi& api, RegKey base, const KeySnapshot& now, const KeySnapshot& wanted, std::uint32_t view) {
  KeyHandle key(api);
  if (api.OpenKeyExW(base, now.name.c_str(), reg::kKeyAllAccess | view, key.Receive()) != reg::kSuccess) return false;
  if (!WriteChangedValues(api, key.Get(), now, wanted)) return false;
  for (const KeySnapshot& subKey : now.subKeys) {
    if (!FindSubKey(wanted, subKey.name) &&
        DeleteKeyTree(api, key.Get(), subKey.name, &subKey, view) != TreeDeletion::Deleted) {
      return false;
    }
  }
  for (const KeySnapshot& subKey : wanted.subKeys) {
    const KeySnapshot* old = FindSubKey(now, subKey.name);
    if (!old) {
      if (WriteNewKey(api, key.Get(), subKey, view) != KeyWrite::Written) return false;
    } else if (old->values != subKey.values || old->subKeys != subKey.subKeys) {
      if (!Rewrite(api, key.Get(), *old, subKey, view)) return false;
    }
  }
  return true;
}

}  // namespace

bool WriteChangedValues(RegistryApi& api, RegKey key, const KeySnapshot& from, const KeySnapshot& to) {
  for (const ValueSnapshot& value : to.values) {
    const ValueSnapshot* old = FindValue(from, value.name);
    if (old && old->type == value.type && old->data == value.data) continue;
    if (api.SetValueExW(key, value.name.c_str(), value.type, value.data.data(),
                        static_cast<std::uint32_t>(value.data.size())) != reg::kSuccess) {
      return false;
    }
  }
  for (const ValueSnapshot& value : from.values) {
    if (!FindValue(to, value.name) && api.DeleteValueW(key, value.name.c_str()) != reg::kSuccess) return false;
  }
  return true;
}

TreeRewrite RewriteKeyTree(RegistryApi& api, RegKey base, const KeySnapshot& now, const KeySnapshot& wanted,
                           std::uint32_t view) {
  if (Rewrite(api, base, now, wanted, view)) return TreeRewrite::Written;
  // Where the failed step stopped is not known: read what the key holds now and undo from there.
  KeySnapshot reached;
  if (TakeKeySnapshot(api, base, now.name, reached, view) != SnapshotResult::Taken) return TreeRewrite::Partial;
  if (!Rewrite(api, base, reached, now, view)) return TreeRewrite::Partial;
  return TreeRewrite::PutBack;
}

}  // namespace vantrell
