#include "platform/win32/system_function.h"

namespace vantrell {

HMODULE SystemModule(const char* dll) {
  // Each lookup takes a reference that is never given back: once a dialog has needed the
  // DLL it stays mapped, as an import would.
  return LoadLibraryExA(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace vantrell
