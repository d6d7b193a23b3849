#include "app/main_window_layout.h"

namespace vantrell {

MainWindowPlacement PlaceMainWindowControls(int outerWidth, const Bounds& edt1, const MainWindowPlacement& designed) {
  MainWindowPlacement placed = designed;
  placed.edt2.left = edt1.width + 20;
  placed.edt3.width = 180;
  placed.edt3.left = outerWidth - 200;
  placed.edt2.width = placed.edt3.left - placed.edt2.left - 5;
  placed.image2.left = outerWidth / 2 - 24;
  placed.lbl2.left = outerWidth / 2 - 16;
  return placed;
}

}  // namespace vantrell
