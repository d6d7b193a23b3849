#pragma once
// Where a key of a registry file lies: below which of the three App Paths keys, and how far
// below it. A path starts at its root, HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER (or HKLM,
// HKCU), in any letter case; its names compare as the registry compares them. The 32-bit view
// is the machine's App Paths below SOFTWARE\WOW6432Node, as a 64-bit registry editor names it.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "store/app_paths_view.h"
#include "store/reg_file.h"

namespace vantrell {

struct RegFilePlace {
  AppPathsView view = AppPathsView::Machine;
  // The names below App Paths: none for App Paths itself, then the entry's, then its subkeys'.
  std::vector<std::u16string> below;
};

// The place, or why the path is none (OutsideAppPaths, EmptyKeyName, KeyNameTooLong).
std::variant<RegFilePlace, RegFileProblem> PlaceOfKey(std::u16string_view path);

// The path a file names the view's App Paths key by, from its root.
std::u16string AppPathsKeyPathInFile(AppPathsView view);

}  // namespace vantrell
