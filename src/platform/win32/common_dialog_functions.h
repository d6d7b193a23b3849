#pragma once
// The file dialogs of the file-name field, loaded from comdlg32 on first use.
#include <windows.h>
#include <commdlg.h>

#include "platform/win32/system_function.h"

namespace vantrell::comdlg32 {

extern SystemFunction<decltype(&::GetOpenFileNameA)> GetOpenFileNameA;
extern SystemFunction<decltype(&::GetSaveFileNameA)> GetSaveFileNameA;

}  // namespace vantrell::comdlg32
