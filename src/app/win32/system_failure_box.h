#pragma once
// The error box of a step the system refused: what failed, then the system's own message.
#include <windows.h>

#include <string>

namespace vantrell {

void ShowSystemFailure(const std::string& what, DWORD code);

}  // namespace vantrell
