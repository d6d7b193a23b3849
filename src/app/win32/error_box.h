#pragma once
// The error box: how an error that ended a command reaches the user.
#include <string>

#include "ui/win32/application.h"

namespace vantrell {

// A system message box owned by the application's active window, captioned with its title,
// with the stop icon and an OK button; the text is the message after the full-stop rule.
void ShowErrorBox(Application& application, const std::string& message);

}  // namespace vantrell
