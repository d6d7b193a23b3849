#include "app/win32/owned_dialog.h"

#include "ui/win32/application.h"
#include "ui/win32/bit_btn.h"

namespace vantrell {

void OwnedDialog::FillCreateParams(CreateParams& params) {
  Form::FillCreateParams(params);
  params.parent = Application::Instance().DialogOwner();
  params.exStyle &= ~static_cast<DWORD>(WS_EX_APPWINDOW);
}

void OwnedDialog::DialogKey(WORD id) { PressDialogButton(*this, id); }

}  // namespace vantrell
