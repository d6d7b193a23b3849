#include "store/app_path_commands.h"

#include "platform/utf8_text.h"
#include "store/app_paths.h"
#include "store/app_paths_access.h"
#include "store/command_name.h"
#include "store/registry.h"

namespace vantrell {

namespace {

// A user's own App Paths key appears with the first entry written to it; the machine's keys
// are the system's, and a missing one is not made here.
AppPathsAccess OpenAppPathsToWrite(TRegistry& registry, AppPathsView view) {
  const AppPathsAccess access = OpenAppPaths(registry, view);
  if (access != AppPathsAccess::Unavailable || view != AppPathsView::CurrentUser) {
    return access;
  }
  return registry.OpenKey(kAppPathsKeyPath, true) ? AppPathsAccess::Full : AppPathsAccess::Unavailable;
}

// The entry the typed text names as it stands, when there is one: editing a selected entry
// must not turn "Adobe Reader.exe" into a second entry "AdobeReader.exe".
bool NamesExistingEntry(TRegistry& registry, const std::string& typedName) {
  return NamesOneSubkey(typedName) && registry.KeyExists(typedName);
}

// An overwrite keeps a text value's type; what is new is plain text.
std::uint32_t TypeToWrite(TRegistry& registry, const std::string& valueName) {
  return registry.ReadValueType(valueName) == reg::kTypeExpandSz ? reg::kTypeExpandSz : reg::kTypeSz;
}

void WriteKeepingType(TRegistry& registry, const std::string& valueName, const std::string& text) {
  registry.WriteString(valueName, text, TypeToWrite(registry, valueName));
}

}  // namespace

CreateOutcome CreateAppPathEntry(RegistryApi& api, const std::string& typedName, const std::string& executable,
                                 const std::string& dependencyFolder,
                                 const std::function<void(const std::string&)>& showNormalisedName,
                                 AppPathsView view) {
  TRegistry registry(api);
  const AppPathsAccess access = OpenAppPathsToWrite(registry, view);
  if (access != AppPathsAccess::Full) {
    return access == AppPathsAccess::ReadOnly ? CreateOutcome::ReadOnly : CreateOutcome::AppPathsUnavailable;
  }
  std::string keyName = typedName;
  if (!NamesExistingEntry(registry, typedName)) {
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
  }
  registry.CreateKey(keyName);
  // While the new key is not open, App Paths is the current key: write nothing.
  if (!registry.OpenKey(keyName, true)) {
    throw ERegistryException("Failed to create key " + keyName);
  }
  WriteKeepingType(registry, kExecutableValueName, executable);
  if (!dependencyFolder.empty()) {
    WriteKeepingType(registry, kDependencyFolderValueName, dependencyFolder);
  }
  return CreateOutcome::Written;
}

DeleteOutcome DeleteAppPathEntry(RegistryApi& api, const std::string& caption, RemovedEntry* removed,
                                 AppPathsView view) {
  if (!NamesOneSubkey(caption)) {
    return DeleteOutcome::NotFound;
  }
  TRegistry registry(api);
  const AppPathsAccess access = OpenAppPaths(registry, view);
  if (access == AppPathsAccess::ReadOnly) {
    return DeleteOutcome::ReadOnly;
  }
  // Without App Paths open, a relative name would be looked up (and deleted) directly
  // below HKEY_LOCAL_MACHINE.
  if (access == AppPathsAccess::Unavailable || !registry.KeyExists(caption)) {
    return DeleteOutcome::NotFound;
  }
  if (removed != nullptr) {
    removed->result = TakeKeySnapshot(api, registry.CurrentKey(), caption, removed->snapshot, ViewFlags(view));
  }
  return registry.DeleteKey(caption) ? DeleteOutcome::Deleted : DeleteOutcome::DeleteFailed;
}

}  // namespace vantrell
