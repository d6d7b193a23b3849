#include "store/entry_change.h"

#include "platform/registry_name_case.h"
#include "store/app_paths_access.h"
#include "store/key_handle.h"
#include "store/key_tree_delete.h"
#include "store/key_tree_rewrite.h"
#include "store/key_tree_write.h"
#include "store/registry.h"
#include "store/subkey_names.h"

namespace vantrell {

EntryState ReadEntryState(RegistryApi& api, RegKey appPaths, const std::u16string& name, std::uint32_t view,
                          const SnapshotBounds& bounds) {
  {
    KeyHandle probe(api);
    const RegStatus opened = api.OpenKeyExW(appPaths, name.c_str(), reg::kKeyRead | view, probe.Receive());
    if (opened == reg::kFileNotFound) return {SnapshotResult::Taken, std::nullopt};
    if (opened != reg::kSuccess) return {SnapshotResult::Unreadable, std::nullopt};
  }
  EntryState state;
  KeySnapshot entry;
  state.result = TakeKeySnapshot(api, appPaths, name, entry, view, bounds);
  if (state.result == SnapshotResult::Taken) state.entry = std::move(entry);
  return state;
}

std::u16string StoredEntryName(RegistryApi& api, RegKey appPaths, const std::u16string& name) {
  std::u16string stored;
  for (std::uint32_t index = 0; SubKeyNameAt(api, appPaths, index, stored) == reg::kSuccess; ++index) {
    if (SameRegistryName(stored, name)) return stored;
  }
  return name;
}

std::size_t ChangeBytes(const EntryChange& change) {
  return (change.before ? SnapshotBytes(*change.before) : 0) + (change.after ? SnapshotBytes(*change.after) : 0);
}

void HoldChange(EntryChange& change, std::optional<KeySnapshot> before, EntryState after) {
  change.held = after.result == SnapshotResult::Taken && !after.entry ? SnapshotResult::Unreadable : after.result;
  if (change.held != SnapshotResult::Taken) return;
  change.before = std::move(before);
  change.after = std::move(after.entry);
}

namespace {

// After WriteChangedValues from `now` to `wanted` failed part-way, with no telling which values it
// wrote: every value only `wanted` has is removed, and every value of `now` written again.
bool PutBackValues(RegistryApi& api, RegKey key, const KeySnapshot& now, const KeySnapshot& wanted) {
  for (const ValueSnapshot& value : wanted.values) {
    if (FindValue(now, value.name)) continue;
    const RegStatus removed = api.DeleteValueW(key, value.name.c_str());
    if (removed != reg::kSuccess && removed != reg::kFileNotFound) return false;
  }
  return WriteChangedValues(api, key, KeySnapshot{}, now);
}

UndoOutcome UndoDeletion(RegistryApi& api, RegKey appPaths, const KeySnapshot& before, std::uint32_t view) {
  switch (WriteNewKey(api, appPaths, before, view)) {
    case KeyWrite::Written:
      return UndoOutcome::Undone;
    case KeyWrite::WasThere:
      return UndoOutcome::ChangedSince;  // made by someone else since it was looked at
    case KeyWrite::NotCreated:
      return UndoOutcome::Refused;
    case KeyWrite::FailedAfterCreate:
      break;
  }
  // The key was made by this undo, so all of it is ours to remove.
  return DeleteKeyTree(api, appPaths, before.name, nullptr, view) == TreeDeletion::Deleted ? UndoOutcome::Refused
                                                                                            : UndoOutcome::Partial;
}

UndoOutcome UndoCreation(RegistryApi& api, RegKey appPaths, const std::u16string& name, const KeySnapshot& now,
                         std::uint32_t view) {
  switch (DeleteKeyTree(api, appPaths, name, &now, view)) {
    case TreeDeletion::Deleted:
      return UndoOutcome::Undone;
    case TreeDeletion::Refused:
    case TreeDeletion::PutBack:
      return UndoOutcome::Refused;
    case TreeDeletion::Partial:
      break;
  }
  return UndoOutcome::Partial;
}

}  // namespace

bool WriteValuesOf(RegistryApi& api, RegKey appPaths, const std::u16string& name, const KeySnapshot& now,
                   const KeySnapshot& wanted, std::uint32_t view, bool& putBack) {
  putBack = true;
  KeyHandle key(api);
  if (api.OpenKeyExW(appPaths, name.c_str(), reg::kKeyAllAccess | view, key.Receive()) != reg::kSuccess) return false;
  if (WriteChangedValues(api, key.Get(), now, wanted)) return true;
  putBack = PutBackValues(api, key.Get(), now, wanted);
  return false;
}

namespace {

// Opens App Paths for the change's undo and reads the entry as it stands in `now`; what stops
// the undo, if anything.
std::optional<UndoOutcome> StartUndo(RegistryApi& api, TRegistry& registry, const EntryChange& change,
                                     EntryState& now) {
  const AppPathsAccess access = OpenAppPaths(registry, change.view);
  if (access != AppPathsAccess::Full) {
    return access == AppPathsAccess::ReadOnly ? UndoOutcome::ReadOnly : UndoOutcome::AppPathsUnavailable;
  }
  now = ReadEntryState(api, registry.CurrentKey(), change.name, ViewFlags(change.view));
  if (now.result != SnapshotResult::Taken || now.entry != change.after) return UndoOutcome::ChangedSince;
  return std::nullopt;
}

}  // namespace

std::optional<UndoOutcome> WhatStopsUndo(RegistryApi& api, const EntryChange& change) {
  TRegistry registry(api);
  EntryState now;
  return StartUndo(api, registry, change, now);
}

UndoOutcome UndoEntryChange(RegistryApi& api, const EntryChange& change) {
  TRegistry registry(api);
  EntryState now;
  if (const std::optional<UndoOutcome> stop = StartUndo(api, registry, change, now)) return *stop;
  const RegKey appPaths = registry.CurrentKey();
  const std::uint32_t view = ViewFlags(change.view);
  switch (change.kind) {
    case ChangeKind::Deleted:
      return UndoDeletion(api, appPaths, *change.before, view);
    case ChangeKind::Created:
      return UndoCreation(api, appPaths, change.name, *now.entry, view);
    case ChangeKind::Overwritten:
      break;
  }
  // An import may have added or removed subkeys too; the commands' own overwrites change values only.
  if (now.entry->subKeys != change.before->subKeys) {
    switch (RewriteKeyTree(api, appPaths, *now.entry, *change.before, view)) {
      case TreeRewrite::Written:
        return UndoOutcome::Undone;
      case TreeRewrite::PutBack:
        return UndoOutcome::Refused;
      case TreeRewrite::Partial:
        return UndoOutcome::Partial;
    }
  }
  bool putBack = true;
  if (WriteValuesOf(api, appPaths, change.name, *now.entry, *change.before, view, putBack)) return UndoOutcome::Undone;
  return putBack ? UndoOutcome::Refused : UndoOutcome::Partial;
}

}  // namespace vantrell
