#include "store/app_path_list.h"

#include "store/app_paths.h"
#include "store/app_paths_access.h"
#include "store/registry.h"
#include "store/value_placeholder.h"

namespace vantrell {

namespace {

// Makes the entry the current key, opened relative to App Paths, for reading when full
// access is refused. False when App Paths or the entry cannot be opened even for reading;
// the caller then reads nothing, as App Paths may be current.
bool OpenEntry(TRegistry& registry, const std::string& name) {
  return NamesOneSubkey(name) && OpenToRead(registry, kAppPathsKeyPath) && OpenToRead(registry, name);
}

bool IsNotText(const RegistryValue& value) { return value.exists && !IsTextType(value.type); }

std::string CellText(const RegistryValue& value) {
  if (value.textTooLong) return kTextTooLongPlaceholder;
  return IsNotText(value) ? NotTextPlaceholder(value.type) : value.text;
}

void ReadEntryValues(TRegistry& registry, AppPathRow& row) {
  const RegistryValue executable = registry.ReadValue(kExecutableValueName);
  row.executable = CellText(executable);
  row.executableExpands = executable.type == reg::kTypeExpandSz;
  const RegistryValue folder = registry.ReadValue(kDependencyFolderValueName);
  row.hasDependencyFolder = folder.exists;
  row.dependencyFolder = CellText(folder);
  row.folderExpands = folder.type == reg::kTypeExpandSz;
  row.holdsValueThatIsNotText = IsNotText(executable) || IsNotText(folder);
  row.holdsTextTooLong = executable.textTooLong || folder.textTooLong;
}

}  // namespace

AppPathsAccess LoadAppPathRows(RegistryApi& api, std::vector<AppPathRow>& rows, AppPathsView view) {
  TRegistry registry(api);
  const AppPathsAccess access = OpenAppPaths(registry, view);
  if (access == AppPathsAccess::Unavailable) {
    return access;
  }
  std::vector<std::string> names;
  registry.GetKeyNames(names);
  for (const auto& name : names) {
    AppPathRow& row = rows.emplace_back();
    row.name = name;
    if (OpenEntry(registry, name)) {
      ReadEntryValues(registry, row);
    }
  }
  return access;
}

bool AppPathEntryExists(RegistryApi& api, const std::string& name, AppPathsView view) {
  TRegistry registry(api);
  return NamesOneSubkey(name) && OpenAppPaths(registry, view) != AppPathsAccess::Unavailable &&
         registry.KeyExists(name);
}

namespace {

// Makes the view's entry the current key, as OpenEntry does.
bool OpenEntryOfView(TRegistry& registry, const std::string& name, AppPathsView view) {
  registry.SetRootKey(ViewRoot(view));
  registry.SetView(ViewFlags(view));
  return OpenEntry(registry, name);
}

}  // namespace

void ShowAppPathEntry(RegistryApi& api, const std::string& commandName, const AppPathEntryFields& fields,
                      AppPathsView view) {
  TRegistry registry(api);
  const bool opened = OpenEntryOfView(registry, commandName, view);
  fields.setCommandName(commandName);
  // A value that is not text loads as an empty field, like a missing one.
  fields.setExecutable(opened ? registry.ReadValue(kExecutableValueName).text : "");
  fields.setDependencyFolder(opened ? registry.ReadValue(kDependencyFolderValueName).text : "");
}

std::optional<ExecutableText> ReadAppPathExecutable(RegistryApi& api, const std::string& commandName,
                                                    AppPathsView view) {
  TRegistry registry(api);
  if (!OpenEntryOfView(registry, commandName, view)) return std::nullopt;
  const RegistryValue executable = registry.ReadValue(kExecutableValueName);
  return ExecutableText{executable.text, executable.type == reg::kTypeExpandSz};
}

}  // namespace vantrell
