#include "store/app_paths_access.h"

#include <cstdint>

#include "store/app_paths.h"

namespace vantrell {

bool OpenToRead(TRegistry& registry, const std::string& path) {
  if (registry.OpenKey(path, false)) {
    return true;
  }
  const std::uint32_t asked = registry.Access();
  if (asked == reg::kKeyRead) {
    return false;
  }
  registry.SetAccess(reg::kKeyRead);
  if (registry.OpenKey(path, false)) {
    return true;
  }
  // Nothing was opened: a later call asks for what this one was asked with.
  registry.SetAccess(asked);
  return false;
}

AppPathsAccess OpenAppPaths(TRegistry& registry, AppPathsView view) {
  registry.SetRootKey(ViewRoot(view));
  registry.SetView(ViewFlags(view));
  if (!OpenToRead(registry, kAppPathsKeyPath)) {
    return AppPathsAccess::Unavailable;
  }
  return registry.Access() == reg::kKeyRead ? AppPathsAccess::ReadOnly : AppPathsAccess::Full;
}

AppPathsAccess OpenAppPathsToWrite(TRegistry& registry, AppPathsView view) {
  const AppPathsAccess access = OpenAppPaths(registry, view);
  if (access != AppPathsAccess::Unavailable || view != AppPathsView::CurrentUser) {
    return access;
  }
  return registry.OpenKey(kAppPathsKeyPath, true) ? AppPathsAccess::Full : AppPathsAccess::Unavailable;
}

AppPathsAccess ProbeAppPathsAccess(RegistryApi& api, AppPathsView view) {
  TRegistry registry(api);
  return OpenAppPaths(registry, view);
}

}  // namespace vantrell
