#pragma once
// An open registry key of the Win32 calls themselves, for code that reaches the registry without
// the program's registry interface (tests seeding it, benchmarks).
#include <windows.h>

#include "platform/win32/owned_handle.h"

namespace vantrell {

struct CloseRegistryKey {
  void operator()(HKEY key) const { RegCloseKey(key); }
};
using OwnedKey = OwnedHandle<HKEY, CloseRegistryKey>;

}  // namespace vantrell
