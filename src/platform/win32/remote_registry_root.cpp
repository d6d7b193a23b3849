#include "platform/win32/remote_registry_root.h"

#include <windows.h>

namespace vantrell {

RegStatus ConnectRemoteRoot(const std::u16string& computer, RegKey root, RegKey* result) {
  HKEY connected = nullptr;
  const LONG status = RegConnectRegistryW(reinterpret_cast<const wchar_t*>(computer.c_str()),
                                          reinterpret_cast<HKEY>(root), &connected);
  if (status == ERROR_SUCCESS) *result = reinterpret_cast<RegKey>(connected);
  return status;
}

}  // namespace vantrell
