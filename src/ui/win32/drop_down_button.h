#pragma once
// DropDownButton: a fixed set of texts, one of them chosen, shown as a button whose face is the
// chosen text and whose list is a popup menu. Unlike a drop-down list box it makes no popup
// window until the list is opened, which keeps it cheap to create.
#include <string>
#include <vector>

#include "ui/win32/win_control.h"

namespace vantrell {

class DropDownButton : public WinControl {
 public:
  explicit DropDownButton(Component* owner);

  void SetItems(std::vector<std::string> items);
  // The chosen item, -1 for none.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);

  // The user chose another item (not raised by SetItemIndex).
  Event OnSelect;

 protected:
  void FillCreateParams(CreateParams& params) override;
  void HandleCreated() override;
  bool HandleCommand(WORD code) override;
  bool HandleNotify(NMHDR* header, LRESULT& result) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Opens the list below the button (above it when the screen has no room below) and waits
  // for the user's choice; Esc or a click elsewhere chooses nothing.
  void DropDown();
  // The keys a closed drop-down list answers; false for any other.
  bool HandleKey(WPARAM key, bool alt);
  void Choose(int index);

  std::vector<std::string> items_;
  int itemIndex_ = -1;
  // The list opened on the press of the button: the click that follows the same press must
  // not open it again.
  bool openedByThisPress_ = false;
};

}  // namespace vantrell
