#pragma once
// The system's own text for a Windows error code, as FormatMessage gives it.
#include <windows.h>

#include <string>

namespace vantrell {

// Empty when the system has no text for the code.
std::string SystemMessage(DWORD code);

}  // namespace vantrell
