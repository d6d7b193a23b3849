#include "ui/win32/combo_box.h"

namespace vantrell {

ComboBox::ComboBox(Component* owner) : WinControl(owner) { SetColor(clWindow); }

void ComboBox::FillCreateParams(CreateParams& params) {
  WinControl::FillCreateParams(params);
  params.className = "COMBOBOX";
  params.style |= CBS_DROPDOWNLIST | WS_VSCROLL;
}

void ComboBox::HandleCreated() {
  for (const std::string& item : items_) SendMessageA(handle_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  SendMessageA(handle_, CB_SETCURSEL, static_cast<WPARAM>(itemIndex_), 0);
}

void ComboBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  itemIndex_ = -1;
  if (!handle_) return;
  SendMessageA(handle_, CB_RESETCONTENT, 0, 0);
  HandleCreated();
}

int ComboBox::ItemIndex() {
  if (handle_) itemIndex_ = static_cast<int>(SendMessageA(handle_, CB_GETCURSEL, 0, 0));
  return itemIndex_;
}

void ComboBox::SetItemIndex(int index) {
  itemIndex_ = index;
  if (handle_) SendMessageA(handle_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void ComboBox::DropDown() {
  SetFocus();
  if (handle_) SendMessageA(handle_, CB_SHOWDROPDOWN, TRUE, 0);
}

bool ComboBox::HandleCommand(WORD code) {
  if (code != CBN_SELCHANGE) return false;
  if (OnSelect) OnSelect(*this);
  return true;
}

}  // namespace vantrell
