#pragma once
// The font the program's dialogs are written in: the system's message font.
#include "ui/win32/font.h"

namespace vantrell {

// The system's message font as designed at 96 dpi: the system gives it at its own scale, and
// a dialog's font scales it to the screen the dialog is on.
FontAttributes SystemMessageFont();

}  // namespace vantrell
