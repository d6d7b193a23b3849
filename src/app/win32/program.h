#pragma once
// Start-up and the message loop of the program.
#include <windows.h>

namespace vantrell {

int RunProgram(HINSTANCE instance);

}  // namespace vantrell
