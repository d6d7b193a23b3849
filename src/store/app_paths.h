#pragma once
// Where the App Path entries live and how their values are named.
#include <string>

namespace vantrell {

// Absolute (leading backslash) and ending in a backslash, so that an entry's path is
// this followed directly by its command name.
inline constexpr char kAppPathsKeyPath[] = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
// The executable path is the entry's default value, addressed by the empty name.
inline constexpr char kExecutableValueName[] = "";
inline constexpr char kDependencyFolderValueName[] = "Path";

inline std::string AppPathEntryKeyPath(const std::string& commandName) { return kAppPathsKeyPath + commandName; }

}  // namespace vantrell
