#include "store/app_path_commands.h"

#include "store/app_paths.h"
#include "store/command_name.h"
#include "store/registry.h"

namespace vantrell {

namespace {

// A subkey name has no backslash and is never empty; anything else would resolve to App
// Paths itself, one of its ancestors or a key elsewhere below the root.
bool NamesOneSubkey(const std::string& name) { return !name.empty() && name.find('\\') == std::string::npos; }

}  // namespace

CreateOutcome CreateAppPathEntry(RegistryApi& api, std::string& commandNameField, const std::string& executable,
                                 const std::string& dependencyFolder) {
  TRegistry registry(api);
  registry.SetRootKey(kHKeyLocalMachine);
  if (!registry.OpenKey(kAppPathsKeyPath, false)) {
    return CreateOutcome::AppPathsUnavailable;
  }
  std::string normalisedField = commandNameField;
  const std::string keyName = NormaliseCommandName(normalisedField);
  if (!IsSafeCommandKeyName(keyName)) {
    return CreateOutcome::UnsafeName;
  }
  commandNameField = normalisedField;
  registry.CreateKey(keyName);
  // While the new key is not open, App Paths is the current key: write nothing.
  if (!registry.OpenKey(keyName, true)) {
    throw ERegistryException("Failed to create key " + keyName);
  }
  registry.WriteString(kExecutableValueName, executable);
  if (!dependencyFolder.empty()) {
    registry.WriteString(kDependencyFolderValueName, dependencyFolder);
  }
  return CreateOutcome::Written;
}

DeleteOutcome DeleteAppPathEntry(RegistryApi& api, const std::string& caption) {
  TRegistry registry(api);
  registry.SetRootKey(kHKeyLocalMachine);
  // Without App Paths open, a relative name would be looked up (and deleted) directly
  // below HKEY_LOCAL_MACHINE.
  if (!NamesOneSubkey(caption) || !registry.OpenKey(kAppPathsKeyPath, false) || !registry.KeyExists(caption)) {
    return DeleteOutcome::NotFound;
  }
  return registry.DeleteKey(caption) ? DeleteOutcome::Deleted : DeleteOutcome::DeleteFailed;
}

}  // namespace vantrell
