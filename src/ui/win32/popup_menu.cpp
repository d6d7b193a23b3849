#include "ui/win32/popup_menu.h"

#include "ui/win32/owned_menu.h"

namespace vantrell {

namespace {

// Menu commands are the item's index + 1: TrackPopupMenuEx returns 0 for no choice.
OwnedMenu MenuOf(const std::vector<PopupMenuItem>& items, bool enabled) {
  OwnedMenu menu(CreatePopupMenu());
  if (!menu) return menu;
  for (std::size_t i = 0; i < items.size(); ++i) {
    MENUITEMINFOA item{};
    item.cbSize = sizeof item;
    if (items[i].text.empty()) {
      item.fMask = MIIM_FTYPE;
      item.fType = MFT_SEPARATOR;
    } else {
      item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_STATE;
      item.fType = MFT_STRING;
      item.fState = enabled ? MFS_ENABLED : MFS_GRAYED;
      item.wID = static_cast<UINT>(i + 1);
      item.dwTypeData = const_cast<char*>(items[i].text.c_str());
    }
    InsertMenuItemA(menu.get(), static_cast<UINT>(i), TRUE, &item);
  }
  return menu;
}

}  // namespace

void TrackPopupItems(HWND owner, POINT at, const std::vector<PopupMenuItem>& items, bool enabled) {
  OwnedMenu menu = MenuOf(items, enabled);
  if (!owner || !menu) return;
  const int chosen = TrackPopupMenuEx(menu.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x,
                                      at.y, owner, nullptr);
  // Run after the menu is gone, so that a command's dialog is not opened from inside the
  // menu's loop.
  if (chosen > 0 && static_cast<std::size_t>(chosen) <= items.size()) items[chosen - 1].command();
}

}  // namespace vantrell
