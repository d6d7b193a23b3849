#include "store/app_path_commands.h"

#include "platform/utf16_text.h"
#include "platform/utf8_text.h"
#include "store/app_paths.h"
#include "store/app_paths_access.h"
#include "store/command_name.h"
#include "store/field_values.h"
#include "store/key_tree_delete.h"
#include "store/registry.h"
#include "store/typed_path.h"

namespace vantrell {

namespace {

// The entry the typed text names as it stands, when there is one: editing a selected entry
// must not turn "Adobe Reader.exe" into a second entry "AdobeReader.exe".
bool NamesExistingEntry(TRegistry& registry, const std::string& typedName) {
  return NamesOneSubkey(typedName) && registry.KeyExists(typedName);
}

struct FieldValues {
  FieldValue executable;
  FieldValue folder;
};

// What Create writes, from the entry's values as they stand (none for a new entry).
FieldValues PlanFieldValues(RegistryApi& api, AppPathsView view, const std::string& keyName,
                            const std::string& executable, const std::string& dependencyFolder,
                            const CreateChecks& checks) {
  TRegistry reading(api);
  const bool opened = OpenAppPaths(reading, view) != AppPathsAccess::Unavailable && reading.OpenKey(keyName, false);
  const RegistryValue storedExecutable = opened ? reading.ReadValue(kExecutableValueName) : RegistryValue{};
  const RegistryValue storedFolder = opened ? reading.ReadValue(kDependencyFolderValueName) : RegistryValue{};
  return {PlanFieldValue(storedExecutable, executable),
          PlanFolderValue(storedFolder, dependencyFolder, checks.shownFolder)};
}

// The key name Create writes, or the outcome that refuses the typed name.
CreateOutcome ChooseKeyName(TRegistry& registry, const std::string& typedName, std::string& keyName,
                            const std::function<void(const std::string&)>& showNormalisedName) {
  keyName = typedName;
  if (NamesExistingEntry(registry, typedName)) {
    return CreateOutcome::Written;
  }
  std::string normalisedName = typedName;
  keyName = NormaliseCommandName(normalisedName);
  // Shown as soon as it is known, so the field holds it whatever happens next, a refusal too.
  showNormalisedName(normalisedName);
  if (keyName.empty()) {
    return CreateOutcome::NameMissing;
  }
  if (!IsFileNameLegal(keyName)) {
    return CreateOutcome::IllegalName;
  }
  // The registry counts UTF-16 units: 200 Cyrillic letters are 400 bytes yet a legal name.
  if (Utf16Length(keyName) > reg::kMaxKeyNameLength) {
    return CreateOutcome::NameTooLong;
  }
  return CreateOutcome::Written;
}

// After a write of Create failed: the entry as it was before, as far as it could be held.
void PutBackAfterFailedCreate(RegistryApi& api, AppPathsView view, const std::u16string& name,
                              const EntryState& before) {
  if (before.result != SnapshotResult::Taken) return;
  TRegistry registry(api);
  if (OpenAppPaths(registry, view) != AppPathsAccess::Full) return;
  const std::uint32_t flags = ViewFlags(view);
  if (!before.entry) {
    DeleteKeyTree(api, registry.CurrentKey(), name, nullptr, flags);
    return;
  }
  const EntryState now = ReadEntryState(api, registry.CurrentKey(), name, flags);
  bool putBack = true;
  if (now.entry) WriteValuesOf(api, registry.CurrentKey(), name, *now.entry, *before.entry, flags, putBack);
}

}  // namespace

CreateResult CreateAppPathEntry(RegistryApi& api, const std::string& typedName, const std::string& executable,
                                const std::string& dependencyFolder,
                                const std::function<void(const std::string&)>& showNormalisedName,
                                AppPathsView view, const CreateChecks& checks) {
  TRegistry registry(api);
  const AppPathsAccess access = OpenAppPathsToWrite(registry, view);
  if (access != AppPathsAccess::Full) {
    return {access == AppPathsAccess::ReadOnly ? CreateOutcome::ReadOnly : CreateOutcome::AppPathsUnavailable};
  }
  std::string keyName;
  if (const CreateOutcome chosen = ChooseKeyName(registry, typedName, keyName, showNormalisedName);
      chosen != CreateOutcome::Written) {
    return {chosen};
  }
  const FieldValues values = PlanFieldValues(api, view, keyName, executable, dependencyFolder, checks);
  // A relative path means another file for every folder a program starts in. One the entry
  // holds already is not written, so it is not the user's to mend now.
  if (values.executable.action == ValueAction::Write && !IsFullPath(values.executable.text)) {
    return {CreateOutcome::ExecutableNotFull};
  }
  if (values.folder.action == ValueAction::Write && !EveryFolderIsFull(values.folder.text)) {
    return {CreateOutcome::FolderNotFull};
  }
  if (values.executable.action == ValueAction::Write && checks.confirmExecutable &&
      !checks.confirmExecutable(values.executable.text)) {
    return {CreateOutcome::Cancelled};
  }
  // An entry overwritten keeps its own spelling; the change records it so.
  const std::u16string name = StoredEntryName(api, registry.CurrentKey(), Utf16FromUtf8(keyName));
  const std::uint32_t flags = ViewFlags(view);
  const EntryState before = ReadEntryState(api, registry.CurrentKey(), name, flags);
  try {
    registry.CreateKey(keyName);
    // While the new key is not open, App Paths is the current key: write nothing.
    if (!registry.OpenKey(keyName, true)) {
      throw ERegistryException("Failed to create key " + keyName);
    }
    ApplyFieldValue(registry, kExecutableValueName, values.executable);
    ApplyFieldValue(registry, kDependencyFolderValueName, values.folder);
  } catch (const ERegistryException&) {
    registry.CloseKey();
    PutBackAfterFailedCreate(api, view, name, before);
    throw;
  }
  registry.CloseKey();
  EntryChange change{before.Exists() ? ChangeKind::Overwritten : ChangeKind::Created, view, name, before.result};
  if (change.held == SnapshotResult::Taken) {
    TRegistry reading(api);
    OpenAppPaths(reading, view);
    HoldChange(change, before.entry, ReadEntryState(api, reading.CurrentKey(), name, flags));
    // Every field as stored: there is nothing for Ctrl+Z to take back, and an older change stays next.
    if (change.held == SnapshotResult::Taken && change.before && change.after && *change.before == *change.after) {
      return {CreateOutcome::Written, std::nullopt, Utf8FromUtf16(name)};
    }
  }
  return {CreateOutcome::Written, std::move(change), Utf8FromUtf16(name)};
}

SnapshotResult MeasureAppPathEntry(RegistryApi& api, const std::string& caption, AppPathsView view,
                                   const SnapshotBounds& bounds) {
  if (!NamesOneSubkey(caption)) return SnapshotResult::Taken;
  TRegistry registry(api);
  if (OpenAppPaths(registry, view) == AppPathsAccess::Unavailable) return SnapshotResult::Taken;
  return ReadEntryState(api, registry.CurrentKey(), Utf16FromUtf8(caption), ViewFlags(view), bounds).result;
}

DeleteResult DeleteAppPathEntry(RegistryApi& api, const std::string& caption, AppPathsView view,
                                const SnapshotBounds& bounds) {
  if (!NamesOneSubkey(caption)) {
    return {DeleteOutcome::NotFound};
  }
  TRegistry registry(api);
  const AppPathsAccess access = OpenAppPaths(registry, view);
  if (access == AppPathsAccess::ReadOnly) {
    return {DeleteOutcome::ReadOnly};
  }
  // Without App Paths open, a relative name would be looked up (and deleted) directly
  // below HKEY_LOCAL_MACHINE.
  if (access == AppPathsAccess::Unavailable || !registry.KeyExists(caption)) {
    return {DeleteOutcome::NotFound};
  }
  const std::u16string name = Utf16FromUtf8(caption);
  const std::uint32_t flags = ViewFlags(view);
  const EntryState before = ReadEntryState(api, registry.CurrentKey(), name, flags, bounds);
  const KeySnapshot* whole = before.entry ? &*before.entry : nullptr;
  switch (DeleteKeyTree(api, registry.CurrentKey(), name, whole, flags)) {
    case TreeDeletion::Deleted:
      break;
    case TreeDeletion::Refused:
    case TreeDeletion::PutBack:
      return {DeleteOutcome::DeleteFailed};
    case TreeDeletion::Partial:
      return {DeleteOutcome::PartlyDeleted};
  }
  // Found above but not by the read: the entry cannot have been held.
  const SnapshotResult held = whole ? SnapshotResult::Taken
                                    : (before.result == SnapshotResult::Taken ? SnapshotResult::Unreadable : before.result);
  return {DeleteOutcome::Deleted, EntryChange{ChangeKind::Deleted, view, name, held, before.entry}};
}

}  // namespace vantrell
