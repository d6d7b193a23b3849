#pragma once
// The main window's creation-time placement of its fields and Create button, and its smallest
// size, taken from the layout so placed.
#include "app/win32/main_window_controls.h"
#include "ui/win32/form.h"

namespace vantrell {

// Places edt2, edt3, image2 and lbl2 by the window's outer width at the form's scale, then
// limits the window's size; run before the window is first shown, and again at a new scale.
void PlaceMainWindow(Form& form, const MainWindowControls& controls);

// Sets the main window's minimum client size from where its controls now stand; call it once
// the creation-time placement is done.
void LimitMainWindowSize(Form& form, const MainWindowControls& controls);

}  // namespace vantrell
