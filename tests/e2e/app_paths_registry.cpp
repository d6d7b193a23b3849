#include "e2e/app_paths_registry.h"

#include <stdexcept>

#include "store/app_paths.h"

namespace vantrell::e2e {

const AppPathsPlace kMachineAppPaths{HKEY_LOCAL_MACHINE, kAppPathsSubKeyWide.data(), 0};
const AppPathsPlace kMachine32BitAppPaths{HKEY_LOCAL_MACHINE, kAppPathsSubKeyWide.data(), KEY_WOW64_32KEY};
const AppPathsPlace kUserAppPaths{HKEY_CURRENT_USER, kAppPathsSubKeyWide.data(), 0};

namespace {

// An open key that closes itself.
class Key {
 public:
  Key(const AppPathsPlace& place, const std::wstring& path, bool create) {
    const LSTATUS status = create ? RegCreateKeyExW(place.root, path.c_str(), 0, nullptr, 0,
                                                    KEY_ALL_ACCESS | place.view, nullptr, &key_, nullptr)
                                  : RegOpenKeyExW(place.root, path.c_str(), 0, KEY_READ | place.view, &key_);
    if (status != ERROR_SUCCESS) key_ = nullptr;
    if (create && !key_) throw std::runtime_error("cannot create a key below App Paths");
  }
  ~Key() {
    if (key_) RegCloseKey(key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

std::wstring Below(const AppPathsPlace& place, const std::wstring& entry) {
  return std::wstring(place.subKey) + L"\\" + entry;
}

void SetValue(const AppPathsPlace& place, const std::wstring& entry, const std::wstring& valueName, DWORD type,
              const void* data, DWORD size) {
  Key key(place, Below(place, entry), true);
  if (RegSetValueExW(key.get(), valueName.c_str(), 0, type, static_cast<const BYTE*>(data), size) != ERROR_SUCCESS) {
    throw std::runtime_error("cannot seed a value below App Paths");
  }
}

}  // namespace

void ClearAppPaths(const AppPathsPlace& place) {
  Key key(place, place.subKey, true);
  RegDeleteTreeW(key.get(), nullptr);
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

void SeedKey(const std::wstring& entry) { Key key(kMachineAppPaths, Below(kMachineAppPaths, entry), true); }

bool EntryExists(const std::wstring& entry) { return EntryExists(kMachineAppPaths, entry); }

bool EntryExists(const AppPathsPlace& place, const std::wstring& entry) {
  return Key(place, Below(place, entry), false).get() != nullptr;
}

std::optional<std::wstring> ReadString(const std::wstring& entry, const std::wstring& valueName) {
  return ReadString(kMachineAppPaths, entry, valueName);
}

std::optional<std::wstring> ReadString(const AppPathsPlace& place, const std::wstring& entry,
                                       const std::wstring& valueName) {
  Key key(place, Below(place, entry), false);
  if (!key.get()) return std::nullopt;
  wchar_t text[1024] = {};
  DWORD type = 0;
  DWORD size = sizeof text - sizeof(wchar_t);
  if (RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text), &size) !=
          ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return std::nullopt;
  }
  return std::wstring(text);
}

std::optional<DWORD> ValueType(const std::wstring& entry, const std::wstring& valueName) {
  Key key(kMachineAppPaths, Below(kMachineAppPaths, entry), false);
  DWORD type = REG_NONE;
  if (!key.get() || RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS) {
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
    HKEY child = nullptr;
    if (RegOpenKeyExW(key, subKey.name.c_str(), 0, KEY_READ, &child) != ERROR_SUCCESS) {
      throw std::runtime_error("cannot read a subkey below App Paths");
    }
    ReadTree(child, subKey);
    RegCloseKey(child);
  }
}

void WriteTree(HKEY parent, const RegistryTree& tree) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(parent, tree.name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
      ERROR_SUCCESS) {
    throw std::runtime_error("cannot create a key below App Paths");
  }
  for (const RegistryValue& value : tree.values) {
    RegSetValueExW(key, value.name.c_str(), 0, value.type, value.data.data(), static_cast<DWORD>(value.data.size()));
  }
  for (const RegistryTree& subKey : tree.subKeys) WriteTree(key, subKey);
  RegCloseKey(key);
}

}  // namespace

std::optional<RegistryTree> ReadEntryTree(const std::wstring& entry) {
  Key key(kMachineAppPaths, Below(kMachineAppPaths, entry), false);
  if (!key.get()) return std::nullopt;
  RegistryTree tree;
  tree.name = entry;
  ReadTree(key.get(), tree);
  return tree;
}

void SeedTree(const RegistryTree& tree) {
  Key appPaths(kMachineAppPaths, kMachineAppPaths.subKey, true);
  WriteTree(appPaths.get(), tree);
}

std::vector<BYTE> TextData(const std::wstring& text) {
  const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
  return std::vector<BYTE>(bytes, bytes + (text.size() + 1) * sizeof(wchar_t));
}

std::vector<std::wstring> EntryNames() { return EntryNames(kMachineAppPaths); }

std::vector<std::wstring> EntryNames(const AppPathsPlace& place) {
  std::vector<std::wstring> names;
  Key key(place, place.subKey, false);
  if (!key.get()) return names;
  wchar_t name[256];
  for (DWORD index = 0;; ++index) {
    DWORD length = 256;
    if (RegEnumKeyExW(key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.emplace_back(name, length);
  }
  return names;
}

}  // namespace vantrell::e2e
