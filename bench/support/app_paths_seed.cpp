#include "support/app_paths_seed.h"

#include <windows.h>

#include <cstdio>
#include <iterator>
#include <string>

#include "platform/win32/owned_key.h"
#include "store/app_paths.h"

namespace vantrell::bench {

void SeedAppPaths(int count) {
  OwnedKey appPaths;
  RegCreateKeyExA(HKEY_LOCAL_MACHINE, kAppPathsSubKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, appPaths.Receive(),
                  nullptr);
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "bench%05d.exe", i);
    OwnedKey entry;
    RegCreateKeyExA(appPaths.Get(), name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, entry.Receive(), nullptr);
    std::string exe = std::string("C:\\Program Files\\Bench\\") + name;
    std::string folder = "C:\\Program Files\\Bench";
    RegSetValueExA(entry.Get(), "", 0, REG_SZ, reinterpret_cast<const BYTE*>(exe.c_str()),
                   static_cast<DWORD>(exe.size() + 1));
    RegSetValueExA(entry.Get(), "Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                   static_cast<DWORD>(folder.size() + 1));
  }
}

void ClearAppPaths() {
  OwnedKey appPaths;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAppPathsSubKey, 0, KEY_ALL_ACCESS, appPaths.Receive()) != ERROR_SUCCESS) return;
  char name[256];
  for (;;) {
    DWORD length = sizeof name;
    if (RegEnumKeyExA(appPaths.Get(), 0, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    RegDeleteKeyA(appPaths.Get(), name);
  }
}

std::size_t BareListLoad() {
  OwnedKey appPaths;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kAppPathsSubKeyWide.data(), 0, KEY_READ, appPaths.Receive()) != ERROR_SUCCESS) {
    return 0;
  }
  static constexpr auto kExecutable = WidenAscii(kExecutableValueName);
  static constexpr auto kDependencyFolder = WidenAscii(kDependencyFolderValueName);
  wchar_t name[256];  // the longest key name and its NUL
  BYTE data[1024];    // more than any seeded value needs
  std::size_t bytes = 0;
  for (DWORD index = 0;; ++index) {
    DWORD length = std::size(name);
    if (RegEnumKeyExW(appPaths.Get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    OwnedKey entry;
    if (RegOpenKeyExW(appPaths.Get(), name, 0, KEY_QUERY_VALUE, entry.Receive()) != ERROR_SUCCESS) continue;
    for (const wchar_t* value : {kExecutable.data(), kDependencyFolder.data()}) {
      DWORD size = sizeof data;
      if (RegQueryValueExW(entry.Get(), value, nullptr, nullptr, data, &size) == ERROR_SUCCESS) bytes += size;
    }
  }
  return bytes;
}

}  // namespace vantrell::bench
