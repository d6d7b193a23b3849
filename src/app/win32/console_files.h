#pragma once
// The files the console commands read and write, through the UTF-16 file calls so that a path
// in any script is reached whole.
#include "app/console_commands.h"

namespace vantrell {

// Whole files, as the window's Export and Import read and write them (whole_file.h).
ConsoleFiles SystemConsoleFiles();

}  // namespace vantrell
