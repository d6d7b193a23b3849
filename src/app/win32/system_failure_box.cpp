#include "app/win32/system_failure_box.h"

#include "app/system_failure_text.h"
#include "app/win32/message_dialog.h"
#include "app/win32/system_message.h"

namespace vantrell {

void ShowSystemFailure(const std::string& what, DWORD code) {
  MessageDlg(SystemFailureText(what, SystemMessage(code), code), MessageDialogType::Error, {true, false});
}

}  // namespace vantrell
