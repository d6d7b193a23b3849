#pragma once
// The COM calls of the program's apartment and the folder picker, loaded from ole32 on first
// use: ole32 brings combase and rpcrt4 with it, which the first window does not need.
#include <windows.h>
#include <ole2.h>

#include "platform/win32/system_function.h"

namespace vantrell::ole32 {

extern SystemFunction<decltype(&::OleInitialize)> OleInitialize;
extern SystemFunction<decltype(&::OleUninitialize)> OleUninitialize;
extern SystemFunction<decltype(&::CoInitializeEx)> CoInitializeEx;
extern SystemFunction<decltype(&::CoUninitialize)> CoUninitialize;

}  // namespace vantrell::ole32
