#pragma once
// Subkey names as the registry's UTF-16 calls give them, which reach every name it can hold.
#include <cstdint>
#include <string>

#include "platform/registry_api.h"

namespace vantrell {

// The name of the subkey at index into `name`; the call's status (kNoMoreItems past the last).
RegStatus SubKeyNameAt(RegistryApi& api, RegKey key, std::uint32_t index, std::u16string& name);

}  // namespace vantrell
