#include "store/app_paths_access.h"

#include "store/app_paths.h"

namespace vantrell {

bool OpenToRead(TRegistry& registry, const std::string& path) {
  if (registry.OpenKey(path, false)) {
    return true;
  }
  if (registry.Access() == reg::kKeyRead) {
    return false;
  }
  registry.SetAccess(reg::kKeyRead);
  return registry.OpenKey(path, false);
}

AppPathsAccess OpenAppPaths(TRegistry& registry, AppPathsView view) {
  registry.SetRootKey(ViewRoot(view));
  registry.SetView(ViewFlags(view));
  if (!OpenToRead(registry, kAppPathsKeyPath)) {
    return AppPathsAccess::Unavailable;
  }
  return registry.Access() == reg::kKeyRead ? AppPathsAccess::ReadOnly : AppPathsAccess::Full;
}

AppPathsAccess ProbeAppPathsAccess(RegistryApi& api, AppPathsView view) {
  TRegistry registry(api);
  return OpenAppPaths(registry, view);
}

}  // namespace vantrell
