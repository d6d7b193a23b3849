#pragma once
// Where the App Path entries live and how their values are named.
#include <array>
#include <cstddef>
#include <string>

namespace vantrell {

// The App Paths key below its root (HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER; names ignore
// letter case, so one spelling serves both), without a backslash at either end.
inline constexpr char kAppPathsSubKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths";
// Where the 32-bit view of the machine's App Paths lies for a 64-bit program that asks for no
// view. Windows 7 and later (and Wine) make this key a link to the machine's own App Paths, so
// both views list the same entries there; older 64-bit Windows keeps them apart.
inline constexpr char kAppPaths32BitSubKey[] = "SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths";

// The same text for the UTF-16 registry calls; the paths are ASCII.
template <std::size_t N>
constexpr std::array<wchar_t, N> WidenAscii(const char (&text)[N]) {
  std::array<wchar_t, N> wide{};
  for (std::size_t i = 0; i < N; ++i) wide[i] = static_cast<wchar_t>(text[i]);
  return wide;
}
inline constexpr auto kAppPathsSubKeyWide = WidenAscii(kAppPathsSubKey);

// Absolute (leading backslash) and ending in a backslash. Entries are opened relative to
// this key: an absolute path to an entry with a long name passes what the registry's ANSI
// calls accept.
inline const std::string kAppPathsKeyPath = std::string(1, '\\').append(kAppPathsSubKey).append(1, '\\');
// The executable path is the entry's default value, addressed by the empty name.
inline constexpr char kExecutableValueName[] = "";
inline constexpr char kDependencyFolderValueName[] = "Path";

// A subkey name has no backslash and is never empty; anything else would resolve to App
// Paths itself, one of its ancestors or a key elsewhere below the root.
inline bool NamesOneSubkey(const std::string& name) { return !name.empty() && name.find('\\') == std::string::npos; }
inline bool NamesOneSubkey(const std::u16string& name) { return !name.empty() && name.find(u'\\') == std::u16string::npos; }

}  // namespace vantrell
