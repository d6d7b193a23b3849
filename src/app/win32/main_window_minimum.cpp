#include "app/win32/main_window_minimum.h"

#include <algorithm>
#include <initializer_list>

#include "app/main_window_layout.h"
#include "controls/win32/tv_edit.h"
#include "ui/win32/label.h"

namespace vantrell {

namespace {

int RightmostEdge(Form& form, std::initializer_list<const char*> names) {
  int right = 0;
  for (const char* name : names) right = std::max(right, form.Get<Control>(name).GetBounds().Right());
  return right;
}

CentredControl Centred(Control& control) { return {control.GetBounds(), control.GetAnchorRule()}; }

}  // namespace

void PlaceMainWindow(Form& form) {
  Control& edt2 = form.Get<Control>("edt2");
  Control& edt3 = form.Get<Control>("edt3");
  Control& image2 = form.Get<Control>("image2");
  Control& lbl2 = form.Get<Control>("lbl2");
  const MainWindowPlacement designed{edt2.GetBounds(), edt3.GetBounds(), image2.GetBounds(), lbl2.GetBounds()};
  const MainWindowPlacement placed =
      PlaceMainWindowControls(form.Width(), form.Get<Control>("edt1").GetBounds(), designed, form.ScreenDpi());
  // One move per field: each move of a field's window is a round of messages to it and its button.
  edt2.SetBounds(placed.edt2);
  edt3.SetBounds(placed.edt3);
  image2.SetLeft(placed.image2.left);
  lbl2.SetLeft(placed.lbl2.left);
  LimitMainWindowSize(form);
}

void LimitMainWindowSize(Form& form) {
  Control& pnl2 = form.Get<Control>("pnl2");
  Control& pnl4 = form.Get<Control>("pnl4");
  TvEdit& edt3 = form.Get<TvEdit>("edt3");
  MainWindowExtents layout;
  layout.titlePicturesRight = RightmostEdge(form, {"image6", "image7", "lbl6", "lbl7"});
  layout.titleTextWidth = form.Get<Label>("lbl1").MeasuredSize().width;
  layout.buttonsRight = RightmostEdge(form, {"image3", "lbl3", "image4", "lbl4", "image5", "lbl5"});
  layout.createPicture = Centred(form.Get<Control>("image2"));
  layout.createCaption = Centred(form.Get<Control>("lbl2"));
  layout.buttonStripInset = pnl2.Width() - pnl4.Width();
  layout.folderField = edt3.GetBounds();
  layout.folderFieldMargin = pnl2.Width() - edt3.GetBounds().Right();
  if (const TvEditLabel* caption = edt3.BoundLabel().CaptionLabel()) layout.folderCaptionRight = caption->GetBounds().Right();
  layout.topStripHeight = form.Get<Control>("pnl1").Height();
  layout.bottomStripHeight = pnl2.Height();
  layout.dpi = form.ScreenDpi();
  const ClientSize minimum = MainWindowMinimumClientSize(layout);
  form.SetMinimumClientSize(minimum.width, minimum.height);
}

}  // namespace vantrell
