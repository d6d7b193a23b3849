#pragma once
// ComboBox: the platform's drop-down list (CBS_DROPDOWNLIST): a fixed set of texts, one of
// them chosen. Its height is the closed field's; the dropped list shows every item.
#include <string>
#include <vector>

#include "ui/win32/win_control.h"

namespace vantrell {

class ComboBox : public WinControl {
 public:
  explicit ComboBox(Component* owner);

  void SetItems(std::vector<std::string> items);
  // The chosen item, -1 for none.
  int ItemIndex();
  void SetItemIndex(int index);
  // Opens the list, as Alt+Down or F4 do.
  void DropDown();

  // The user chose another item (not raised by SetItemIndex).
  Event OnSelect;

 protected:
  void FillCreateParams(CreateParams& params) override;
  void HandleCreated() override;
  bool HandleCommand(WORD code) override;

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
};

}  // namespace vantrell
