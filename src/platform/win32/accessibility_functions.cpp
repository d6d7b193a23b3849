#include "platform/win32/accessibility_functions.h"

namespace vantrell {

namespace oleacc {

namespace {
constexpr char kDll[] = "oleacc.dll";
}  // namespace

// Without oleacc no object is handed over: the window answers as if it had none of its own.
SystemFunction<decltype(&::LresultFromObject)> LresultFromObject{kDll, "LresultFromObject", 0};
SystemFunction<decltype(&::CreateStdAccessibleObject)> CreateStdAccessibleObject{kDll, "CreateStdAccessibleObject",
                                                                                 E_FAIL};
SystemFunction<decltype(&::AccessibleObjectFromWindow)> AccessibleObjectFromWindow{
    kDll, "AccessibleObjectFromWindow", E_FAIL};

}  // namespace oleacc

// Without oleaut32 no text is made, and the question is answered as failed for want of memory.
SystemFunction<decltype(&::SysAllocStringLen)> oleaut32::SysAllocStringLen{"oleaut32.dll", "SysAllocStringLen",
                                                                           nullptr};

}  // namespace vantrell
