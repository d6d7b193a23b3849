#pragma once
// One change a command made to one App Paths entry, held whole so that it can be undone: the
// entry as it was before and as the command left it, each absent when there was no entry. An
// undo writes nothing unless the entry is still as the command left it.
#include <cstddef>
#include <optional>
#include <string>

#include "platform/registry_api.h"
#include "store/app_paths_view.h"
#include "store/key_snapshot.h"

namespace vantrell {

// An entry as it stands, read whole, or why it could not be held.
struct EntryState {
  SnapshotResult result = SnapshotResult::Unreadable;
  std::optional<KeySnapshot> entry;  // set when result is Taken and the entry exists

  // An entry that could not be held is there all the same.
  bool Exists() const { return entry.has_value() || result != SnapshotResult::Taken; }
};

// Reads the entry named below the open App Paths key `appPaths`; a missing entry is a state
// too (Taken, no entry).
EntryState ReadEntryState(RegistryApi& api, RegKey appPaths, const std::u16string& name, std::uint32_t view,
                          const SnapshotBounds& bounds = {});

// The name of the entry below App Paths that the registry takes `name` for, spelt as it is
// stored ("WORDPAD.EXE" for "wordpad.exe"); `name` itself when there is none.
std::u16string StoredEntryName(RegistryApi& api, RegKey appPaths, const std::u16string& name);

enum class ChangeKind { Created, Overwritten, Deleted };

struct EntryChange {
  ChangeKind kind = ChangeKind::Created;
  AppPathsView view = AppPathsView::Machine;
  std::u16string name;  // as the entry is spelt in the registry
  // Taken when the entry could be held whole before and after; otherwise the change cannot
  // be undone, and before and after are empty.
  SnapshotResult held = SnapshotResult::Taken;
  std::optional<KeySnapshot> before;  // none for a created entry
  std::optional<KeySnapshot> after;   // none for a deleted one
};
// What holding the change costs.
std::size_t ChangeBytes(const EntryChange& change);

// Completes a change whose entry could be held before (`before`, none for a new entry) with the
// entry as it stands after (`after`). An entry already gone again (another program was quicker)
// leaves nothing to undo: the change is then not held.
void HoldChange(EntryChange& change, std::optional<KeySnapshot> before, EntryState after);

enum class UndoOutcome {
  Undone,
  ChangedSince,         // the entry is not as the change left it: nothing written
  ReadOnly,             // this user may only read App Paths: nothing written
  AppPathsUnavailable,  // App Paths cannot be opened: nothing written
  Refused,              // the registry refused a step; the entry is as it was before the undo
  Partial,              // the registry refused a step, and what the undo had changed could not all be put back
};

// Makes the entry what it was before the change: a created entry is removed, a deleted one is
// written back whole, an overwritten one gets its values back (and its subkeys, when an
// import changed them). Refused without writing when the entry is not exactly as the change left it. Only
// for a change that was held.
UndoOutcome UndoEntryChange(RegistryApi& api, const EntryChange& change);

// What would stop UndoEntryChange now, found without writing: ReadOnly, AppPathsUnavailable or
// ChangedSince; none when the entry is as the change left it.
std::optional<UndoOutcome> WhatStopsUndo(RegistryApi& api, const EntryChange& change);

// Makes the values of the entry's own key (not of its subkeys) those of `wanted`, from `now`
// (what the key holds): values wanted are written, others removed. When a write fails, the
// values of `now` are written back; false then, with `putBack` telling whether that worked.
bool WriteValuesOf(RegistryApi& api, RegKey appPaths, const std::u16string& name, const KeySnapshot& now,
                   const KeySnapshot& wanted, std::uint32_t view, bool& putBack);

}  // namespace vantrell
