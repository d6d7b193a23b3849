#include "ui/win32/mnemonic_focus.h"

#include "ui/mnemonic.h"
#include "ui/win32/label.h"

namespace vantrell {

namespace {

bool Answers(const Label& label, char key) {
  WinControl* target = label.FocusControl();
  return target && label.ShowAccelChar() && label.Showing() && IsMnemonic(key, label.Caption()) &&
         target->CanFocus();
}

}  // namespace

bool FocusByMnemonic(WinControl& root, char key) {
  for (Control* child : root.Children()) {
    if (auto* label = dynamic_cast<Label*>(child); label && Answers(*label, key)) {
      label->FocusControl()->SetFocus();
      return true;
    }
    if (auto* windowed = dynamic_cast<WinControl*>(child); windowed && FocusByMnemonic(*windowed, key)) return true;
  }
  return false;
}

}  // namespace vantrell
