#pragma once
// The App Paths keys the shell reads: the machine's, its 32-bit view on 64-bit Windows, and
// the current user's own. Each command acts on one of them.
#include <cstdint>

#include "platform/registry_api.h"

namespace vantrell {

enum class AppPathsView {
  Machine,         // HKEY_LOCAL_MACHINE, as 64-bit programs see it
  Machine32Bit,    // HKEY_LOCAL_MACHINE with KEY_WOW64_32KEY in every open, create and delete
  CurrentUser,     // HKEY_CURRENT_USER: writable without administrator rights
};

inline constexpr AppPathsView kAppPathsViews[] = {AppPathsView::Machine, AppPathsView::Machine32Bit,
                                                  AppPathsView::CurrentUser};

inline constexpr RegKey ViewRoot(AppPathsView view) {
  return view == AppPathsView::CurrentUser ? kHKeyCurrentUser : kHKeyLocalMachine;
}

// The KEY_WOW64_* flag the view's calls carry; 0 for the registry's own view.
inline constexpr std::uint32_t ViewFlags(AppPathsView view) {
  return view == AppPathsView::Machine32Bit ? reg::kKeyWow64_32Key : 0;
}

}  // namespace vantrell
