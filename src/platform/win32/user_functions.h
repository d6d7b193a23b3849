#pragma once
// The user32 calls a test may need to stand in for, loaded on first use.
#include <windows.h>

#include "platform/win32/system_function.h"

namespace vantrell::user32 {

// Answers SPI_GETHIGHCONTRAST among others; Wine answers it but never turns the theme on, so the
// window tests put a replacement in its place.
extern SystemFunction<decltype(&::SystemParametersInfoW)> SystemParametersInfoW;

}  // namespace vantrell::user32
