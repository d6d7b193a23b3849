#include "e2e/app_paths_registry.h"

#include <stdexcept>

#include "platform/win32/owned_key.h"
#include "store/app_paths.h"

namespace vantrell::e2e {

const AppPathsPlace kMachineAppPaths{HKEY_LOCAL_MACHINE, kAppPathsSubKeyWide.data(), 0};
const AppPathsPlace kMachine32BitAppPaths{HKEY_LOCAL_MACHINE, kAppPathsSubKeyWide.data(), KEY_WOW64_32KEY};
const AppPathsPlace kUserAppPaths{HKEY_CURRENT_USER, kAppPathsSubKeyWide.data(), 0};

namespace {

// Opens, or creates, a key below App Paths in the place's view; an empty owner when it cannot be
// opened, and an error when it cannot be created.
OwnedKey OpenKey(const AppPathsPlace& place, const std::wstring& path, bool create) {
  OwnedKey key;
  const LSTATUS status = create ? RegCreateKeyExW(place.root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | place.view,
                                                  nullptr, key.Receive(), nullptr)
                                : RegOpenKeyExW(place.root, path.c_str(), 0, KEY_READ | place.view, key.Receive());
  if (status != ERROR_SUCCESS) key.Release();
  if (create && !key) throw std::runtime_error("cannot create a key below App Paths");
  return key;
}

std::wstring Below(const AppPathsPlace& place, const std::wstring& entry) {
  return std::wstring(place.subKey) + L"\\" + entry;
}

void SetValue(const AppPathsPlace& place, const std::wstring& entry, const std::wstring& valueName, DWORD type,
              const void* data, DWORD size) {
  const OwnedKey key = OpenKey(place, Below(place, entry), true);
  if (RegSetValueExW(key.Get(), valueName.c_str(), 0, type, static_cast<const BYTE*>(data), size) != ERROR_SUCCESS) {
    throw std::runtime_error("cannot seed a value below App Paths");
  }
}

}  // namespace

void ClearAppPaths(const AppPathsPlace& place) {
  const OwnedKey key = OpenKey(place, place.subKey, true);
  RegDeleteTreeW(key.Get(), nullptr);
}

void RemoveAppPathsKey(const AppPathsPlace& place) {
  ClearAppPaths(place);
  RegDeleteKeyExW(place.root, place.subKey, place.view, 0);
}

void SeedString(const std::wstring& entry, const std::wstring& valueName, const std::wstring& text, DWORD type) {
  SeedString(kMachineAppPaths, entry, valueName, text, type);
}

void SeedString(const AppPathsPlace& place, const std::wstring& entry, const std::wstring& valueName,
                const std::wstring& text, DWORD type) {
  SetValue(place, entry, valueName, type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

void SeedNumber(const std::wstring& entry, const std::wstring& valueName, DWORD number) {
  SetValue(kMachineAppPaths, entry, valueName, REG_DWORD, &number, sizeof number);
}

void SeedKey(const std::wstring& entry) { OpenKey(kMachineAppPaths, Below(kMachineAppPaths, entry), true); }

bool EntryExists(const std::wstring& entry) { return EntryExists(kMachineAppPaths, entry); }

bool EntryExists(const AppPathsPlace& place, const std::wstring& entry) {
  return static_cast<bool>(OpenKey(place, Below(place, entry), false));
}

std::optional<std::wstring> ReadString(const std::wstring& entry, const std::wstring& valueName) {
  return ReadString(kMachineAppPaths, entry, valueName);
}

std::optional<std::wstring> ReadString(const AppPathsPlace& place, const std::wstring& entry,
                                       const std::wstring& valueName) {
  const OwnedKey key = OpenKey(place, Below(place, entry), false);
  if (!key.Get()) return std::nullopt;
  wchar_t text[1024] = {};
  DWORD type = 0;
  DWORD size = sizeof text - sizeof(wchar_t);
  if (RegQueryValueExW(key.Get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text), &size) !=
          ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return std::nullopt;
  }
  return std::wstring(text);
}

std::optional<DWORD> ValueType(const std::wstring& entry, const std::wstring& valueName) {
  const OwnedKey key = OpenKey(kMachineAppPaths, Below(kMachineAppPaths, entry), false);
  DWORD type = REG_NONE;
  if (!key.Get() || RegQueryValueExW(key.Get(), valueName.c_str(), nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return type;
}

namespace {

void ReadTree(HKEY key, RegistryTree& tree) {
  std::vector<wchar_t> name(16384);
  for (DWORD index = 0;; ++index) {
    DWORD nameLength = static_cast<DWORD>(name.size());
    DWORD type = 0;
    DWORD size = 0;
    if (RegEnumValueW(key, index, name.data(), &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
    RegistryValue& value = tree.values.emplace_back();
    value.data.resize(size);
    nameLength = static_cast<DWORD>(name.size());
    RegEnumValueW(key, index, name.data(), &nameLength, nullptr, &value.type, value.data.data(), &size);
    value.name.assign(name.data(), nameLength);
  }
  for (DWORD index = 0;; ++index) {
    DWORD nameLength = static_cast<DWORD>(name.size());
    if (RegEnumKeyExW(key, index, name.data(), &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    RegistryTree& subKey = tree.subKeys.emplace_back();
    subKey.name.assign(name.data(), nameLength);
    OwnedKey child;
    if (RegOpenKeyExW(key, subKey.name.c_str(), 0, KEY_READ, child.Receive()) != ERROR_SUCCESS) {
      throw std::runtime_error("cannot read a subkey below App Paths");
    }
    ReadTree(child.Get(), subKey);
  }
}

void WriteTree(HKEY parent, const RegistryTree& tree) {
  OwnedKey key;
  if (RegCreateKeyExW(parent, tree.name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.Receive(), nullptr) !=
      ERROR_SUCCESS) {
    throw std::runtime_error("cannot create a key below App Paths");
  }
  for (const RegistryValue& value : tree.values) {
    RegSetValueExW(key.Get(), value.name.c_str(), 0, value.type, value.data.data(),
                   static_cast<DWORD>(value.data.size()));
  }
  for (const RegistryTree& subKey : tree.subKeys) WriteTree(key.Get(), subKey);
}

}  // namespace

std::optional<RegistryTree> ReadEntryTree(const std::wstring& entry) {
  const OwnedKey key = OpenKey(kMachineAppPaths, Below(kMachineAppPaths, entry), false);
  if (!key.Get()) return std::nullopt;
  RegistryTree tree;
  tree.name = entry;
  ReadTree(key.Get(), tree);
  return tree;
}

void SeedTree(const RegistryTree& tree) {
  WriteTree(OpenKey(kMachineAppPaths, kMachineAppPaths.subKey, true).Get(), tree);
}

std::vector<BYTE> TextData(const std::wstring& text) {
  const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
  return std::vector<BYTE>(bytes, bytes + (text.size() + 1) * sizeof(wchar_t));
}

std::vector<std::wstring> EntryNames() { return EntryNames(kMachineAppPaths); }

std::vector<std::wstring> EntryNames(const AppPathsPlace& place) {
  std::vector<std::wstring> names;
  const OwnedKey key = OpenKey(place, place.subKey, false);
  if (!key.Get()) return names;
  wchar_t name[256];
  for (DWORD index = 0;; ++index) {
    DWORD length = 256;
    if (RegEnumKeyExW(key.Get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.emplace_back(name, length);
  }
  return names;
}

}  // namespace vantrell::e2e
