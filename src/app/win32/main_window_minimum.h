#pragma once
// The main window's smallest size, taken from the layout its creation handler placed.
#include "ui/win32/form.h"

namespace vantrell {

// Sets the main window's minimum client size from where its controls now stand; call it once
// the creation-time placement is done.
void LimitMainWindowSize(Form& form);

}  // namespace vantrell
