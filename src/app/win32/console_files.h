#pragma once
// The files the console commands read and write, through the UTF-16 file calls so that a path
// in any script is reached whole.
#include "app/console_commands.h"

namespace vantrell {

// Reads whole files of a bounded size; writes a file next to its place first and moves it
// there when all of it is written, so that a failed write leaves any earlier file as it was.
ConsoleFiles SystemConsoleFiles();

}  // namespace vantrell
