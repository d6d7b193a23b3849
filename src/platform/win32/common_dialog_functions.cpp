#include "platform/win32/common_dialog_functions.h"

namespace vantrell::comdlg32 {

namespace {
constexpr char kDll[] = "comdlg32.dll";
}  // namespace

// Without comdlg32 no dialog can be shown: as when the user cancels.
SystemFunction<decltype(&::GetOpenFileNameA)> GetOpenFileNameA{kDll, "GetOpenFileNameA", FALSE};
SystemFunction<decltype(&::GetSaveFileNameA)> GetSaveFileNameA{kDll, "GetSaveFileNameA", FALSE};

}  // namespace vantrell::comdlg32
