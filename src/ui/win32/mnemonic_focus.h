#pragma once
// Alt+key on a form: the label whose caption has that mnemonic gives the focus to its
// FocusControl.
#include "ui/win32/win_control.h"

namespace vantrell {

// Looks through the labels below `root`, in creation order, for a shown one with
// ShowAccelChar whose caption's mnemonic is `key` and whose FocusControl can take the focus;
// focuses that control. False when no label answers.
bool FocusByMnemonic(WinControl& root, char key);

}  // namespace vantrell
