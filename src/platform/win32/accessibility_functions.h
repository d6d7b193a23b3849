#pragma once
// The Active Accessibility calls by which a form answers a screen reader, and the text strings
// it answers in, loaded from oleacc and oleaut32 on first use: no window asks for them until
// assistive technology does.
#include <windows.h>
#include <oleacc.h>

#include "platform/win32/system_function.h"

namespace vantrell {

// IID_IAccessible spelled out: MinGW's import libraries resolve the named one to other bytes.
inline constexpr IID kIidAccessible{0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

namespace oleacc {

extern SystemFunction<decltype(&::LresultFromObject)> LresultFromObject;
extern SystemFunction<decltype(&::CreateStdAccessibleObject)> CreateStdAccessibleObject;
extern SystemFunction<decltype(&::AccessibleObjectFromWindow)> AccessibleObjectFromWindow;

}  // namespace oleacc

namespace oleaut32 {

extern SystemFunction<decltype(&::SysAllocStringLen)> SysAllocStringLen;

}  // namespace oleaut32
}  // namespace vantrell
