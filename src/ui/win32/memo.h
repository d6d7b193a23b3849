#pragma once
// Memo: the platform's edit field of many lines, with scroll bars. Tab, Enter and Esc are left
// to the dialog, as in a single-line field: the field is for reading and editing text, never
// for the keys that move between controls or close the form.
#include "ui/win32/edit.h"

namespace vantrell {

class Memo : public Edit {
 public:
  explicit Memo(Component* owner) : Edit(owner) {}

 protected:
  void FillCreateParams(CreateParams& params) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace vantrell
