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
