#include "ui/win32/drop_down_button.h"

#include <commctrl.h>

#include "ui/win32/owned_menu.h"

namespace vantrell {

namespace {

// Menu commands are the item's index + 1: TrackPopupMenuEx returns 0 for no choice.
OwnedMenu MenuOf(const std::vector<std::string>& items, int chosen) {
  OwnedMenu menu(CreatePopupMenu());
  if (!menu) return menu;
  for (std::size_t i = 0; i < items.size(); ++i) {
    MENUITEMINFOA item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
    item.fType = MFT_STRING | MFT_RADIOCHECK;
    item.wID = static_cast<UINT>(i + 1);
    item.dwTypeData = const_cast<char*>(items[i].c_str());
    InsertMenuItemA(menu.get(), static_cast<UINT>(i), TRUE, &item);
  }
  if (chosen >= 0) {
    CheckMenuRadioItem(menu.get(), 1, static_cast<UINT>(items.size()), static_cast<UINT>(chosen + 1), MF_BYCOMMAND);
  }
  return menu;
}

// Wine does not keep a popup menu out of the excluded rectangle: one that does not fit below is
// moved up over the button. So the list is put above by hand when it does not fit below but
// fits above; a menu bar's height per item is at least a menu item's.
bool OpensAbove(const RECT& button, std::size_t itemCount) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoA(MonitorFromRect(&button, MONITOR_DEFAULTTONEAREST), &monitor)) return false;
  const int height =
      static_cast<int>(itemCount) * GetSystemMetrics(SM_CYMENU) + 2 * GetSystemMetrics(SM_CYFIXEDFRAME);
  const RECT& screen = monitor.rcWork;
  return button.bottom + height > screen.bottom && button.top - height >= screen.top;
}

}  // namespace

DropDownButton::DropDownButton(Component* owner) : WinControl(owner) {}

void DropDownButton::FillCreateParams(CreateParams& params) {
  WinControl::FillCreateParams(params);
  params.className = "BUTTON";
  // Its text stands where a drop-down list's would: at the left, in the middle of the height.
  params.style |= BS_SPLITBUTTON | BS_LEFT | BS_VCENTER;
}

void DropDownButton::HandleCreated() {
  // One face: the whole button opens the list, and the system draws the arrow at the right.
  BUTTON_SPLITINFO split{};
  split.mask = BCSIF_STYLE;
  split.uSplitStyle = BCSS_NOSPLIT;
  SendMessageA(handle_, BCM_SETSPLITINFO, 0, reinterpret_cast<LPARAM>(&split));
}

void DropDownButton::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  SetItemIndex(-1);
}

void DropDownButton::SetItemIndex(int index) {
  itemIndex_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  SetCaption(itemIndex_ < 0 ? std::string() : items_[itemIndex_]);
}

void DropDownButton::Choose(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size()) || index == itemIndex_) return;
  SetItemIndex(index);
  if (OnSelect) OnSelect(*this);
}

void DropDownButton::DropDown() {
  HWND window = Handle();
  OwnedMenu menu = MenuOf(items_, itemIndex_);
  if (!window || !menu) return;
  SetFocus();
  RECT button;
  GetWindowRect(window, &button);
  TPMPARAMS avoid{sizeof avoid, button};
  const bool above = OpensAbove(button, items_.size());
  const UINT flags = TPM_LEFTALIGN | (above ? TPM_BOTTOMALIGN : TPM_TOPALIGN) | TPM_VERTICAL | TPM_RETURNCMD;
  const int command =
      TrackPopupMenuEx(menu.get(), flags, button.left, above ? button.top : button.bottom, window, &avoid);
  if (command > 0) Choose(command - 1);
}

bool DropDownButton::HandleKey(WPARAM key, bool alt) {
  if (alt) {
    if (key != VK_DOWN && key != VK_UP) return false;
    DropDown();
    return true;
  }
  switch (key) {
    case VK_F4:
      DropDown();
      return true;
    case VK_UP:
    case VK_LEFT:
      Choose(itemIndex_ - 1);
      return true;
    case VK_DOWN:
    case VK_RIGHT:
      Choose(itemIndex_ + 1);
      return true;
    case VK_HOME:
      Choose(0);
      return true;
    case VK_END:
      Choose(static_cast<int>(items_.size()) - 1);
      return true;
  }
  return false;
}

bool DropDownButton::HandleCommand(WORD code) {
  if (code != BN_CLICKED) return false;
  if (openedByThisPress_) {
    openedByThisPress_ = false;
  } else {
    DropDown();
  }
  return true;
}

bool DropDownButton::HandleNotify(NMHDR* header, LRESULT& result) {
  if (header->code != BCN_DROPDOWN) return false;
  openedByThisPress_ = true;
  DropDown();
  result = 0;
  return true;
}

LRESULT DropDownButton::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE: {
      // The arrows step through the items instead of moving the focus, and Enter opens the list
      // instead of pressing the form's default button. Taken for a push button, it would be
      // made the default one, which changes its style.
      LRESULT code = WinControl::HandleMessage(message, wParam, lParam);
      code = (code & ~(DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) | DLGC_WANTARROWS;
      const auto* pending = reinterpret_cast<const MSG*>(lParam);
      if (pending && pending->message == WM_KEYDOWN && pending->wParam == VK_RETURN) code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_LBUTTONDOWN:
      openedByThisPress_ = false;
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      openedByThisPress_ = false;
      if (HandleKey(wParam, message == WM_SYSKEYDOWN)) return 0;
      break;
    case WM_CHAR:
      // Enter opens the list on its character, not on its key: opened on the key, the list
      // could take the character that follows for a choice of no item and close at once.
      if (wParam == '\r') {
        DropDown();
        return 0;
      }
      break;
  }
  return WinControl::HandleMessage(message, wParam, lParam);
}

}  // namespace vantrell
