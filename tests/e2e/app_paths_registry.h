#pragma once
// The App Paths key of the test prefix, seeded and checked from outside the program through the
// UTF-16 registry functions, so entries of any language can be set up the same way.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace vantrell::e2e {

// One of the App Paths keys the program can show, as another program reaches it.
struct AppPathsPlace {
  HKEY root;
  const wchar_t* subKey;
  REGSAM view;  // 0, or KEY_WOW64_32KEY to read as a 32-bit program does
};
extern const AppPathsPlace kMachineAppPaths;
extern const AppPathsPlace kMachine32BitAppPaths;
extern const AppPathsPlace kUserAppPaths;

// Removes every entry below App Paths (the key itself stays, created when missing).
void ClearAppPaths(const AppPathsPlace& place = kMachineAppPaths);
// Removes the key itself with everything below it.
void RemoveAppPathsKey(const AppPathsPlace& place);
// The session empties the machine's App Paths; a scenario that uses the current user's starts
// from a user who has no App Paths key yet, and leaves the same behind.
class UserAppPathsRemoved {
 public:
  UserAppPathsRemoved() { RemoveAppPathsKey(kUserAppPaths); }
  ~UserAppPathsRemoved() { RemoveAppPathsKey(kUserAppPaths); }
  UserAppPathsRemoved(const UserAppPathsRemoved&) = delete;
  UserAppPathsRemoved& operator=(const UserAppPathsRemoved&) = delete;
};
// The functions without a place work on the machine's App Paths.
// Writes a value of `entry` (a path below App Paths, subkeys separated by "\"), creating the keys.
void SeedString(const std::wstring& entry, const std::wstring& valueName, const std::wstring& text,
                DWORD type = REG_SZ);
void SeedString(const AppPathsPlace& place, const std::wstring& entry, const std::wstring& valueName,
                const std::wstring& text, DWORD type = REG_SZ);
void SeedNumber(const std::wstring& entry, const std::wstring& valueName, DWORD number);
void SeedKey(const std::wstring& entry);

bool EntryExists(const std::wstring& entry);
bool EntryExists(const AppPathsPlace& place, const std::wstring& entry);
// A string value of `entry`; nullopt when the key or the value is missing or not text.
std::optional<std::wstring> ReadString(const std::wstring& entry, const std::wstring& valueName);
std::optional<std::wstring> ReadString(const AppPathsPlace& place, const std::wstring& entry,
                                       const std::wstring& valueName);
// The type of a value of `entry`; nullopt when the key or the value is missing.
std::optional<DWORD> ValueType(const std::wstring& entry, const std::wstring& valueName);

// A key with everything below it, as the registry's UTF-16 functions give it: names and data
// byte for byte, in the registry's order.
struct RegistryValue {
  std::wstring name;
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
  bool operator==(const RegistryValue&) const = default;
};
struct RegistryTree {
  std::wstring name;
  std::vector<RegistryValue> values;
  std::vector<RegistryTree> subKeys;
  bool operator==(const RegistryTree&) const = default;
};
// The entry whole; nullopt when it is missing.
std::optional<RegistryTree> ReadEntryTree(const std::wstring& entry);
// Writes the tree below App Paths as it stands (its name is the entry's).
void SeedTree(const RegistryTree& tree);
// A REG_SZ or REG_EXPAND_SZ value's data: the text and its NUL, in UTF-16.
std::vector<BYTE> TextData(const std::wstring& text);

// The entries directly below App Paths, in the registry's order.
std::vector<std::wstring> EntryNames();
std::vector<std::wstring> EntryNames(const AppPathsPlace& place);

}  // namespace vantrell::e2e
