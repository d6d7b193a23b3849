#pragma once
// The error box: how an error that ended a command reaches the user.
#include <string>

namespace vantrell {

// A system message box owned by the active window, captioned with the application title,
// with the stop icon and an OK button; the text is the message after the full-stop rule.
void ShowErrorBox(const std::string& message);

}  // namespace vantrell
