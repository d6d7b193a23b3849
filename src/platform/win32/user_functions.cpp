#include "platform/win32/user_functions.h"

namespace vantrell::user32 {

SystemFunction<decltype(&::SystemParametersInfoW)> SystemParametersInfoW{"user32.dll", "SystemParametersInfoW", FALSE};

}  // namespace vantrell::user32
