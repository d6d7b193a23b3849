#pragma once
// The registry interface over advapi32's ANSI and UTF-16 calls: every method is a plain forward.
#include "platform/registry_api.h"

namespace vantrell {

class Win32RegistryApi : public RegistryApi {
 public:
#define VANTRELL_REGISTRY_CALL(name, parameters) RegStatus name parameters override;
#include "platform/registry_api_calls.inc"
};

}  // namespace vantrell
