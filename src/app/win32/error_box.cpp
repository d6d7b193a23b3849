#include "app/win32/error_box.h"

#include <windows.h>

#include "app/error_text.h"
#include "ui/win32/application.h"

namespace vantrell {

void ShowErrorBox(const std::string& message) {
  Application& application = Application::Instance();
  MessageBoxA(application.DialogOwner(), ErrorBoxText(message).c_str(), application.Title().c_str(),
              MB_ICONSTOP | MB_OK);
}

}  // namespace vantrell
