#include "ui/win32/check_box.h"

#include "ui/property_table.h"
#include "ui/property_values.h"

namespace vantrell {

CheckBox::CheckBox(Component* owner) : WinControl(owner) {}

void CheckBox::FillCreateParams(CreateParams& params) {
  WinControl::FillCreateParams(params);
  params.className = "BUTTON";
  params.unicode = true;
  params.style |= WS_TABSTOP | BS_AUTOCHECKBOX;
}

void CheckBox::HandleCreated() { SendMessageW(handle_, BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED, 0); }

bool CheckBox::Checked() {
  if (handle_) checked_ = SendMessageW(handle_, BM_GETCHECK, 0, 0) == BST_CHECKED;
  return checked_;
}

void CheckBox::SetChecked(bool checked) {
  checked_ = checked;
  if (handle_) SendMessageW(handle_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool CheckBox::SetProperty(const DefProperty& property) {
  static const PropertyTable<CheckBox> kProperties{
      {"Checked", Stores(&CheckBox::checked_, BooleanValue)},
  };
  return kProperties.Set(*this, property) || WinControl::SetProperty(property);
}

}  // namespace vantrell
