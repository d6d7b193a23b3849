#pragma once
// The dots per inch of a screen or of a window's screen. The per-monitor calls are not on
// Windows 7: they are loaded at run time, and where they are missing the system-wide dpi of
// the screen's device context answers.
#include <windows.h>

namespace vantrell {

int DpiOfMonitor(HMONITOR monitor);
int DpiOfWindow(HWND window);

}  // namespace vantrell
