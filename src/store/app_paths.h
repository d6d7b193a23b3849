#pragma once
// Where the App Path entries live and how their values are named.
#include <string>

namespace vantrell {

// Absolute (leading backslash) and ending in a backslash. Entries are opened relative to
// this key: an absolute path to an entry with a long name passes what the registry's ANSI
// calls accept.
inline constexpr char kAppPathsKeyPath[] = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
// The executable path is the entry's default value, addressed by the empty name.
inline constexpr char kExecutableValueName[] = "";
inline constexpr char kDependencyFolderValueName[] = "Path";

// A subkey name has no backslash and is never empty; anything else would resolve to App
// Paths itself, one of its ancestors or a key elsewhere below the root.
inline bool NamesOneSubkey(const std::string& name) { return !name.empty() && name.find('\\') == std::string::npos; }

}  // namespace vantrell
