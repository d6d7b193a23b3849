#include "support/app_paths_seed.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "store/app_paths.h"

namespace vantrell::bench {

namespace {

std::string ReadValue(HKEY key, const char* name) {
  DWORD type = 0, size = 0;
  if (RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || size == 0) return {};
  std::string text(size, '\0');
  RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size);
  text.resize(std::strlen(text.c_str()));
  return text;
}

}  // namespace

void SeedAppPaths(int count) {
  HKEY appPaths;
  RegCreateKeyExA(HKEY_LOCAL_MACHINE, kAppPathsSubKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &appPaths, nullptr);
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "bench%05d.exe", i);
    HKEY entry;
    RegCreateKeyExA(appPaths, name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &entry, nullptr);
    std::string exe = std::string("C:\\Program Files\\Bench\\") + name;
    std::string folder = "C:\\Program Files\\Bench";
    RegSetValueExA(entry, "", 0, REG_SZ, reinterpret_cast<const BYTE*>(exe.c_str()), static_cast<DWORD>(exe.size() + 1));
    RegSetValueExA(entry, "Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                   static_cast<DWORD>(folder.size() + 1));
    RegCloseKey(entry);
  }
  RegCloseKey(appPaths);
}

void ClearAppPaths() {
  HKEY appPaths;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAppPathsSubKey, 0, KEY_ALL_ACCESS, &appPaths) != ERROR_SUCCESS) return;
  char name[256];
  for (;;) {
    DWORD length = sizeof name;
    if (RegEnumKeyExA(appPaths, 0, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    RegDeleteKeyA(appPaths, name);
  }
  RegCloseKey(appPaths);
}

// The registry calls of one list load, with nothing else around them.
std::size_t BareListLoad() {
  HKEY appPaths;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAppPathsSubKey, 0, KEY_ALL_ACCESS, &appPaths) != ERROR_SUCCESS) return 0;
  DWORD count = 0, longest = 0;
  RegQueryInfoKeyA(appPaths, nullptr, nullptr, nullptr, &count, &longest, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr);
  std::vector<std::string> names;
  std::vector<char> buffer(longest + 1);
  for (DWORD i = 0; i < count; ++i) {
    DWORD length = longest + 1;
    if (RegEnumKeyExA(appPaths, i, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS) {
      names.emplace_back(buffer.data());
    }
  }
  // Each entry is opened below a freshly opened App Paths key, which the entry's key then
  // replaces as the one key held.
  HKEY current = appPaths;
  std::size_t characters = 0;
  for (const std::string& name : names) {
    HKEY reopened;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAppPathsSubKey, 0, KEY_ALL_ACCESS, &reopened) != ERROR_SUCCESS) continue;
    RegCloseKey(current);
    current = reopened;
    HKEY entry;
    if (RegOpenKeyExA(current, name.c_str(), 0, KEY_ALL_ACCESS, &entry) != ERROR_SUCCESS) continue;
    RegCloseKey(current);
    current = entry;
    characters += ReadValue(entry, "").size() + ReadValue(entry, "Path").size();
  }
  RegCloseKey(current);
  return characters;
}

}  // namespace vantrell::bench
