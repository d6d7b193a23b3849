#include "ui/win32/memo.h"

namespace vantrell {

void Memo::FillCreateParams(CreateParams& params) {
  Edit::FillCreateParams(params);
  params.style |= ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_HSCROLL;
}

LRESULT Memo::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETDLGCODE) {
    return Edit::HandleMessage(message, wParam, lParam) & ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB);
  }
  return Edit::HandleMessage(message, wParam, lParam);
}

}  // namespace vantrell
