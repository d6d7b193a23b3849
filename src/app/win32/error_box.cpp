#include "app/win32/error_box.h"

#include <windows.h>

#include "app/error_text.h"

namespace vantrell {

void ShowErrorBox(Application& application, const std::string& message) {
  MessageBoxA(application.DialogOwner(), ErrorBoxText(message).c_str(), application.Title().c_str(),
              MB_ICONSTOP | MB_OK);
}

}  // namespace vantrell
