#pragma once
// A shortcut menu of commands: texts ("Run\tCtrl+R", the key after a tab) and what each runs.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace vantrell {

struct PopupMenuItem {
  std::string text;  // empty: a separator
  std::function<void()> command;
};

// Opens the items at the screen point `at` for `owner` and runs the chosen item's command once
// the menu is closed; Esc or a click elsewhere runs none. With `enabled` false every item is
// greyed and none can be chosen.
void TrackPopupItems(HWND owner, POINT at, const std::vector<PopupMenuItem>& items, bool enabled);

}  // namespace vantrell
