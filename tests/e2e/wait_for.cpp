#include "e2e/wait_for.h"

#include <windows.h>

namespace vantrell::e2e {

bool WaitFor(const std::function<bool()>& done, unsigned timeoutMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  for (;;) {
    if (done()) return true;
    if (GetTickCount64() >= deadline) return false;
    // The other process needs the processor to reach the state; this is no guess at a delay.
    Sleep(5);
  }
}

}  // namespace vantrell::e2e
