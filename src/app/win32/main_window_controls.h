#pragma once
// The controls of the main window's definition that its code reads, moves or runs, bound by
// name once the definition is read (see Form::BindControl).
#include "controls/win32/tv_edit.h"
#include "ui/win32/bit_btn.h"
#include "ui/win32/edit.h"
#include "ui/win32/form.h"
#include "ui/win32/image.h"
#include "ui/win32/label.h"
#include "ui/win32/list_view.h"
#include "ui/win32/panel.h"
#include "ui/win32/status_bar.h"

namespace vantrell {

struct MainWindowControls {
  explicit MainWindowControls(Form& form);

  Panel* pnl1 = nullptr;  // the title strip
  Label* lbl1 = nullptr;  // the title
  Image* image6 = nullptr;  // Exit
  Label* lbl6 = nullptr;
  Image* image7 = nullptr;  // About
  Label* lbl7 = nullptr;
  ListView* lv1 = nullptr;
  Panel* pnl2 = nullptr;  // the strip of the fields and the buttons
  TvEdit* edt1 = nullptr;  // name
  TvEdit* edt2 = nullptr;  // executable
  TvEdit* edt3 = nullptr;  // folder
  StatusBar* stsbr1 = nullptr;
  Panel* pnl4 = nullptr;  // the buttons
  Image* image3 = nullptr;  // Clear Fields
  Label* lbl3 = nullptr;
  Image* image4 = nullptr;  // Delete Selected
  Label* lbl4 = nullptr;
  Image* image5 = nullptr;  // Refresh List
  Label* lbl5 = nullptr;
  Image* image2 = nullptr;  // Create
  Label* lbl2 = nullptr;
  BitBtn* btnRun = nullptr;  // at the buttons' right side, anchored right
  BitBtn* btnOpenFolder = nullptr;
  BitBtn* btnRestartAsAdministrator = nullptr;  // between Refresh List and Create, shown while read-only
  BitBtn* btnExport = nullptr;  // left of Run, anchored right too
  BitBtn* btnImport = nullptr;
};

}  // namespace vantrell
