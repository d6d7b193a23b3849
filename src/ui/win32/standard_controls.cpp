#include "ui/win32/standard_controls.h"

#include "ui/win32/bitmap_graphic.h"
#include "ui/win32/check_box.h"
#include "ui/win32/control_classes.h"
#include "ui/win32/edit.h"
#include "ui/win32/image.h"
#include "ui/win32/label.h"
#include "ui/win32/list_view.h"
#include "ui/win32/memo.h"
#include "ui/win32/panel.h"
#include "ui/win32/png_graphic.h"
#include "ui/win32/status_bar.h"

namespace vantrell {

void RegisterStandardControls() {
  // Unskinned kit panels, lists and status bars are the plain platform controls; the kit
  // registers its own labels and fields.
  RegisterControlClassOf<Panel>("TPanel");
  RegisterControlClassOf<Panel>("TvPanel");
  RegisterControlClassOf<Label>("TLabel");
  RegisterControlClassOf<Image>("TImage");
  RegisterControlClassOf<ListView>("TvListView");
  RegisterControlClassOf<StatusBar>("TvStatusBar");
  RegisterControlClassOf<Edit>("TEdit");
  RegisterControlClassOf<Memo>("TMemo");
  RegisterControlClassOf<CheckBox>("TCheckBox");
  // The picture classes that window definitions store pictures as.
  RegisterBitmapPictureClass();
  RegisterPngPictureClass();
}

}  // namespace vantrell
