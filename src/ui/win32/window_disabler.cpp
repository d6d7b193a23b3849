#include "ui/win32/window_disabler.h"

namespace vantrell {

ThreadWindowsDisabler::ThreadWindowsDisabler(HWND except) : except_(except) {
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto* self = reinterpret_cast<ThreadWindowsDisabler*>(data);
        if (window != self->except_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
          self->disabled_.push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(this));
  for (HWND window : disabled_) EnableWindow(window, FALSE);
}

ThreadWindowsDisabler::~ThreadWindowsDisabler() {
  for (HWND window : disabled_) {
    if (IsWindow(window)) EnableWindow(window, TRUE);
  }
}

}  // namespace vantrell
