#include "store/app_path_list.h"

#include "store/app_paths.h"
#include "store/registry.h"

namespace vantrell {

void LoadAppPathRows(RegistryApi& api, std::vector<AppPathRow>& rows) {
  TRegistry registry(api);
  registry.SetRootKey(kHKeyLocalMachine);
  if (!registry.OpenKey(kAppPathsKeyPath, false)) {
    return;
  }
  std::vector<std::string> names;
  registry.GetKeyNames(names);
  for (const auto& name : names) {
    AppPathRow& row = rows.emplace_back();
    row.name = name;
    if (registry.OpenKey(AppPathEntryKeyPath(name), false)) {
      row.executable = registry.ReadString(kExecutableValueName);
      if (registry.ValueExists(kDependencyFolderValueName)) {
        row.dependencyFolder = registry.ReadString(kDependencyFolderValueName);
        row.hasDependencyFolder = true;
      }
    }
    registry.CloseKey();
    registry.OpenKey(kAppPathsKeyPath, false);
  }
}

void ShowAppPathEntry(RegistryApi& api, const std::string& commandName, const AppPathEntryFields& fields) {
  TRegistry registry(api);
  registry.SetRootKey(kHKeyLocalMachine);
  // When the entry is gone no key is open, and both reads give empty text.
  registry.OpenKey(AppPathEntryKeyPath(commandName), false);
  fields.setCommandName(commandName);
  fields.setExecutable(registry.ReadString(kExecutableValueName));
  fields.setDependencyFolder(registry.ReadString(kDependencyFolderValueName));
}

}  // namespace vantrell
