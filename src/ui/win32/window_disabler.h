#pragma once
// Makes a modal window modal to the whole program: disables every visible, enabled
// top-level window of this thread for one scope and enables them again at its end, also
// when the scope ends through an exception.
#include <windows.h>

#include <vector>

namespace vantrell {

class ThreadWindowsDisabler {
 public:
  // Leaves `except` (the modal window itself, or null) alone.
  explicit ThreadWindowsDisabler(HWND except = nullptr);
  ~ThreadWindowsDisabler();
  ThreadWindowsDisabler(const ThreadWindowsDisabler&) = delete;
  ThreadWindowsDisabler& operator=(const ThreadWindowsDisabler&) = delete;

  const std::vector<HWND>& Disabled() const { return disabled_; }

 private:
  HWND except_;
  std::vector<HWND> disabled_;
};

}  // namespace vantrell
