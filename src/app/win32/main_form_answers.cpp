// The answers of the work this window does off its thread (connecting to another computer,
// waiting for an elevated start), taken on its thread between commands: a command's dialog
// disables the window, and a switch of computer or a close under it would change what the
// command acts on before it ends.
#include "app/win32/main_form.h"

namespace vantrell {

void TForm1::TakeAnswers() {
  if (!IsWindowEnabled(Handle())) return;
  TakeConnectAnswer();
  TakeRestartAnswer();
}

}  // namespace vantrell
