#include "app/win32/main_window_minimum.h"

#include <algorithm>
#include <initializer_list>

#include "app/main_window_layout.h"

namespace vantrell {

namespace {

int RightmostEdge(std::initializer_list<const Control*> controls) {
  int right = 0;
  for (const Control* control : controls) right = std::max(right, control->GetBounds().Right());
  return right;
}

CentredControl Centred(const Control& control) { return {control.GetBounds(), control.GetAnchorRule()}; }

}  // namespace

void PlaceMainWindow(Form& form, const MainWindowControls& controls) {
  Control& edt2 = *controls.edt2;
  Control& edt3 = *controls.edt3;
  Control& image2 = *controls.image2;
  Control& lbl2 = *controls.lbl2;
  const MainWindowPlacement designed{edt2.GetBounds(), edt3.GetBounds(), image2.GetBounds(), lbl2.GetBounds()};
  const MainWindowPlacement placed =
      PlaceMainWindowControls(form.Width(), controls.edt1->GetBounds(), designed, form.ScreenDpi());
  // One move per field: each move of a field's window is a round of messages to it and its button.
  edt2.SetBounds(placed.edt2);
  edt3.SetBounds(placed.edt3);
  image2.SetLeft(placed.image2.left);
  lbl2.SetLeft(placed.lbl2.left);
  LimitMainWindowSize(form, controls);
}

void LimitMainWindowSize(Form& form, const MainWindowControls& controls) {
  const Control& pnl2 = *controls.pnl2;
  const Control& pnl4 = *controls.pnl4;
  TvEdit& edt3 = *controls.edt3;
  MainWindowExtents layout;
  layout.titlePicturesRight = RightmostEdge({controls.image6, controls.image7, controls.lbl6, controls.lbl7});
  layout.titleTextWidth = controls.lbl1->MeasuredSize().width;
  layout.buttonsRight = RightmostEdge(
      {controls.image3, controls.lbl3, controls.image4, controls.lbl4, controls.image5, controls.lbl5,
       controls.btnRestartAsAdministrator});
  layout.createPicture = Centred(*controls.image2);
  layout.createCaption = Centred(*controls.lbl2);
  // Anchored right, the buttons keep this distance from the strip's right edge at any width.
  layout.rightButtonsReach = controls.pnl4->ClientBounds().width - controls.btnExport->GetBounds().left;
  layout.buttonStripInset = pnl2.Width() - pnl4.Width();
  layout.folderField = edt3.GetBounds();
  layout.folderFieldMargin = pnl2.Width() - edt3.GetBounds().Right();
  if (const TvEditLabel* caption = edt3.BoundLabel().CaptionLabel()) layout.folderCaptionRight = caption->GetBounds().Right();
  layout.topStripHeight = controls.pnl1->Height();
  layout.bottomStripHeight = pnl2.Height();
  layout.dpi = form.ScreenDpi();
  const ClientSize minimum = MainWindowMinimumClientSize(layout);
  form.SetMinimumClientSize(minimum.width, minimum.height);
}

}  // namespace vantrell
