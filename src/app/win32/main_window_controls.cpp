#include "app/win32/main_window_controls.h"

namespace vantrell {

MainWindowControls::MainWindowControls(Form& form) {
  form.BindControl("pnl1", pnl1);
  form.BindControl("lbl1", lbl1);
  form.BindControl("image6", image6);
  form.BindControl("lbl6", lbl6);
  form.BindControl("image7", image7);
  form.BindControl("lbl7", lbl7);
  form.BindControl("lv1", lv1);
  form.BindControl("pnl2", pnl2);
  form.BindControl("edt1", edt1);
  form.BindControl("edt2", edt2);
  form.BindControl("edt3", edt3);
  form.BindControl("stsbr1", stsbr1);
  form.BindControl("pnl4", pnl4);
  form.BindControl("image3", image3);
  form.BindControl("lbl3", lbl3);
  form.BindControl("image4", image4);
  form.BindControl("lbl4", lbl4);
  form.BindControl("image5", image5);
  form.BindControl("lbl5", lbl5);
  form.BindControl("image2", image2);
  form.BindControl("lbl2", lbl2);
  form.BindControl("btnRun", btnRun);
  form.BindControl("btnOpenFolder", btnOpenFolder);
  form.BindControl("btnRestartAsAdministrator", btnRestartAsAdministrator);
  form.BindControl("btnExport", btnExport);
  form.BindControl("btnImport", btnImport);
}

}  // namespace vantrell
