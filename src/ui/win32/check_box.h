#pragma once
// CheckBox: the platform's check box with its caption; a click or Space turns it on and off.
#include "ui/win32/win_control.h"

namespace vantrell {

class CheckBox : public WinControl {
 public:
  explicit CheckBox(Component* owner);

  // As the user left it (read from the window once it exists).
  bool Checked();
  void SetChecked(bool checked);

  bool SetProperty(const DefProperty& property) override;

 protected:
  void FillCreateParams(CreateParams& params) override;
  void HandleCreated() override;

 private:
  bool checked_ = false;
};

}  // namespace vantrell
