#include "platform/win32/ole_functions.h"

namespace vantrell::ole32 {

namespace {
constexpr char kDll[] = "ole32.dll";
}  // namespace

// Without ole32 there is no apartment: initialising fails, and so nothing is uninitialised.
SystemFunction<decltype(&::OleInitialize)> OleInitialize{kDll, "OleInitialize", E_FAIL};
SystemFunction<decltype(&::OleUninitialize)> OleUninitialize{kDll, "OleUninitialize"};
SystemFunction<decltype(&::CoInitializeEx)> CoInitializeEx{kDll, "CoInitializeEx", E_FAIL};
SystemFunction<decltype(&::CoUninitialize)> CoUninitialize{kDll, "CoUninitialize"};

}  // namespace vantrell::ole32
