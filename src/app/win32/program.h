#pragma once
// Start-up and the message loop of the program.
#include <windows.h>

#include "ui/win32/application.h"

namespace vantrell {

// Everything the program prepares before its first window: a DLL search that skips the
// working directory, the application object (title, task-bar button, `errorBox` for the
// errors that end a command), DIB-backed pictures and the kit's control classes. The
// in-process tests call it with an error box of their own. Returns the application it set up.
Application& SetUpApplication(HINSTANCE instance, Application::ErrorBox errorBox);

int RunProgram(HINSTANCE instance);

}  // namespace vantrell
