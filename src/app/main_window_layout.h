#pragma once
// The main window's creation-time placement of the fields and the Create button, worked out
// from the window's outer width before it is first shown (and so before it is maximised).
#include "ui/geometry.h"

namespace vantrell {

struct MainWindowPlacement {
  Bounds edt2;
  Bounds edt3;
  Bounds image2;
  Bounds lbl2;
};

// outerWidth: the window's width, client plus frame; designed: the bounds as the window
// definition gives them. Only the lefts and widths change.
MainWindowPlacement PlaceMainWindowControls(int outerWidth, const Bounds& edt1, const MainWindowPlacement& designed);

}  // namespace vantrell
