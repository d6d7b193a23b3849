#include "app/main_window_layout.h"

#include <algorithm>

namespace vantrell {

MainWindowPlacement PlaceMainWindowControls(int outerWidth, const Bounds& edt1, const MainWindowPlacement& designed,
                                            int dpi) {
  auto scaled = [dpi](int designValue) { return ScaleToDpi(designValue, dpi); };
  MainWindowPlacement placed = designed;
  placed.edt2.left = edt1.width + scaled(20);
  placed.edt3.width = scaled(180);
  placed.edt3.left = outerWidth - scaled(200);
  placed.edt2.width = placed.edt3.left - placed.edt2.left - scaled(5);
  placed.image2.left = outerWidth / 2 - scaled(24);
  placed.lbl2.left = outerWidth / 2 - scaled(16);
  return placed;
}

namespace {

int NarrowestStripFor(const CentredControl& control, int clearOf, int clearOfRight) {
  return NarrowestParentWidth(control.rule, control.bounds, clearOf, clearOfRight);
}

}  // namespace

ClientSize MainWindowMinimumClientSize(const MainWindowExtents& layout) {
  const int fields = std::max(layout.folderField.Right() + layout.folderFieldMargin, layout.folderCaptionRight);
  const int title = 2 * layout.titlePicturesRight + layout.titleTextWidth;
  const int create = std::max(NarrowestStripFor(layout.createPicture, layout.buttonsRight, layout.rightButtonsReach),
                              NarrowestStripFor(layout.createCaption, layout.buttonsRight, layout.rightButtonsReach)) +
                     layout.buttonStripInset;
  return {std::max({fields, title, create}),
          layout.topStripHeight + ScaleToDpi(kMinimumListHeight, layout.dpi) + layout.bottomStripHeight};
}

}  // namespace vantrell
