#include "win/support/registry_seed.h"

#include <stdexcept>

#include "platform/win32/owned_key.h"

namespace vantrell::test {

namespace {

std::string Below(const std::string& relativePath) { return std::string(kAppPathsSubKey) + "\\" + relativePath; }

OwnedKey CreateOrThrow(const std::string& path) {
  OwnedKey key;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.Receive(),
                      nullptr) != ERROR_SUCCESS) {
    throw std::runtime_error("cannot create " + path);
  }
  return key;
}

void DeleteTree(HKEY base, const char* path);

void DeleteSubKeys(HKEY key) {
  char name[512];
  for (;;) {
    DWORD length = sizeof name;
    if (RegEnumKeyExA(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    DeleteTree(key, name);
  }
}

void DeleteTree(HKEY base, const char* path) {
  {
    OwnedKey key;
    if (RegOpenKeyExA(base, path, 0, KEY_ALL_ACCESS, key.Receive()) == ERROR_SUCCESS) DeleteSubKeys(key.Get());
  }
  RegDeleteKeyA(base, path);
}

}  // namespace

void ClearAppPaths() { DeleteSubKeys(CreateOrThrow(kAppPathsSubKey).Get()); }

void SeedKey(const std::string& relativePath) { CreateOrThrow(Below(relativePath)); }

void SeedValue(const std::string& relativePath, const char* valueName, DWORD type, const void* data, DWORD size) {
  const OwnedKey key = CreateOrThrow(Below(relativePath));
  RegSetValueExA(key.Get(), valueName, 0, type, static_cast<const BYTE*>(data), size);
}

void SeedString(const std::string& relativePath, const char* valueName, const std::string& text, DWORD type) {
  SeedValue(relativePath, valueName, type, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

bool EntryExists(const std::string& relativePath) {
  OwnedKey key;
  return RegOpenKeyExA(HKEY_LOCAL_MACHINE, Below(relativePath).c_str(), 0, KEY_READ, key.Receive()) == ERROR_SUCCESS;
}

void DeleteEntry(const std::string& name) {
  OwnedKey key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAppPathsSubKey, 0, KEY_ALL_ACCESS, key.Receive()) != ERROR_SUCCESS) return;
  DeleteTree(key.Get(), name.c_str());
}

std::optional<std::string> RealValue(const std::string& entry, const char* valueName) {
  OwnedKey appPaths;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAppPathsSubKey, 0, KEY_READ, appPaths.Receive()) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  char data[1024] = {};
  DWORD size = sizeof data;
  // Below App Paths, as the absolute path of a long name passes what the ANSI calls accept.
  const LSTATUS status = RegGetValueA(appPaths.Get(), entry.c_str(), valueName, RRF_RT_REG_SZ, nullptr, data, &size);
  if (status != ERROR_SUCCESS) return std::nullopt;
  return std::string(data);
}

}  // namespace vantrell::test
