#include "store/app_path_list.h"

#include "store/app_paths.h"
#include "store/app_paths_access.h"
#include "store/app_paths_listing.h"
#include "store/registry.h"

namespace vantrell {

namespace {

// Makes the entry the current key, opened relative to App Paths, for reading when full
// access is refused. False when App Paths or the entry cannot be opened even for reading;
// the caller then reads nothing, as App Paths may be current.
bool OpenEntry(TRegistry& registry, const std::string& name) {
  return NamesOneSubkey(name) && OpenToRead(registry, kAppPathsKeyPath) && OpenToRead(registry, name);
}

}  // namespace

AppPathsAccess LoadAppPathRows(RegistryApi& api, std::vector<AppPathRow>& rows, AppPathsView view) {
  const AppPathsListing listing(api, view);
  for (std::uint32_t index = 0; index < listing.EntryCount(); ++index) {
    if (!listing.ReadEntryAt(index, rows.emplace_back())) rows.pop_back();
  }
  return listing.Access();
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
