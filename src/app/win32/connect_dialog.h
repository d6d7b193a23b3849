#pragma once
// TConnectDialog: the name of the computer whose App Paths the window shows, or this computer
// again. A name the rule refuses is said and the dialog stays open at the field; the window
// connects once the dialog is closed.
#include <string>

#include "app/win32/owned_dialog.h"
#include "ui/win32/bit_btn.h"
#include "ui/win32/edit.h"
#include "ui/win32/label.h"

namespace vantrell {

class TConnectDialog : public OwnedDialog {
 public:
  enum class Choice { None, Computer, ThisComputer };

  // `connected`: the computer shown now, empty for this one.
  explicit TConnectDialog(std::string connected);

  // Builds the dialog from its definition resource, the field holding the computer shown.
  void Create();

  void btnOkClick(Control& sender);
  void btnThisComputerClick(Control& sender);

  Choice Chosen() const { return chosen_; }
  // The name typed, without the spaces around it; for Choice::Computer.
  const std::string& Name() const { return name_; }

 private:
  std::string connected_;
  Choice chosen_ = Choice::None;
  std::string name_;
  Label* lblShown_ = nullptr;
  Label* lblName_ = nullptr;
  Edit* edtName_ = nullptr;
  BitBtn* btnThisComputer_ = nullptr;
};

}  // namespace vantrell
