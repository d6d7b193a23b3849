#include "e2e/app_paths_registry.h"

#include <stdexcept>

namespace vantrell::e2e {

namespace {

constexpr wchar_t kAppPaths[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths";

// An open key below HKEY_LOCAL_MACHINE that closes itself.
class Key {
 public:
  Key(const std::wstring& path, bool create) {
    const LSTATUS status = create ? RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                                    nullptr, &key_, nullptr)
                                  : RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key_);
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

std::wstring Below(const std::wstring& entry) { return std::wstring(kAppPaths) + L"\\" + entry; }

void SetValue(const std::wstring& entry, const std::wstring& valueName, DWORD type, const void* data, DWORD size) {
  Key key(Below(entry), true);
  if (RegSetValueExW(key.get(), valueName.c_str(), 0, type, static_cast<const BYTE*>(data), size) != ERROR_SUCCESS) {
    throw std::runtime_error("cannot seed a value below App Paths");
  }
}

}  // namespace

void ClearAppPaths() {
  Key key(kAppPaths, true);
  RegDeleteTreeW(key.get(), nullptr);
}

void SeedString(const std::wstring& entry, const std::wstring& valueName, const std::wstring& text, DWORD type) {
  SetValue(entry, valueName, type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

void SeedNumber(const std::wstring& entry, const std::wstring& valueName, DWORD number) {
  SetValue(entry, valueName, REG_DWORD, &number, sizeof number);
}

void SeedKey(const std::wstring& entry) { Key key(Below(entry), true); }

bool EntryExists(const std::wstring& entry) { return Key(Below(entry), false).get() != nullptr; }

std::optional<std::wstring> ReadString(const std::wstring& entry, const std::wstring& valueName) {
  Key key(Below(entry), false);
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

std::vector<std::wstring> EntryNames() {
  std::vector<std::wstring> names;
  Key key(kAppPaths, false);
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
