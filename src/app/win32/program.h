#pragma once
// Start-up and the message loop of the program.
#include <windows.h>

#include <optional>
#include <string>

#include "store/app_paths_view.h"
#include "ui/win32/application.h"

namespace vantrell {

// Everything the program prepares before its first window: a DLL search that skips the
// working directory, the application object (title, task-bar button, `errorBox` for the
// errors that end a command), DIB-backed pictures and the kit's control classes. The
// in-process tests call it with an error box of their own. Returns the application it set up.
Application& SetUpApplication(HINSTANCE instance, Application::ErrorBox errorBox);

// What the window starts on: the view, and the computer whose registry it shows (none: this one).
struct WindowStart {
  AppPathsView view = AppPathsView::Machine;
  std::optional<std::string> computer;
};

// The window, connected to the computer as its Ctrl+K connects it.
int RunProgram(HINSTANCE instance, const WindowStart& start = {});

// What the program does with its arguments: without a verb the window (on the view the start
// options name), else the console command; returns the process's exit code.
int StartProgram(HINSTANCE instance);

}  // namespace vantrell
