#pragma once
// The root of another computer's registry, through its Remote Registry service.
#include <string>

#include "platform/registry_api.h"

namespace vantrell {

// RegConnectRegistryW(computer, root, result): `computer` as "\\name"; `root` is the machine's
// root or HKEY_USERS (the only ones the service offers). The handle is closed with RegCloseKey.
RegStatus ConnectRemoteRoot(const std::u16string& computer, RegKey root, RegKey* result);

}  // namespace vantrell
