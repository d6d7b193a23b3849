#include "list_load/window_load.h"

#include <windows.h>

#include "ui/win32/application.h"

namespace vantrell::bench {

void LoadOffTheWindowThread(TForm1& form) {
  form.StartLoad([] { return std::string(); });
  while (form.ListLoading()) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    Application::Instance().ProcessMessages();
  }
}

}  // namespace vantrell::bench
