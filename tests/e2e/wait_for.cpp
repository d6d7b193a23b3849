#include "e2e/wait_for.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace vantrell::e2e {

testing::AssertionResult WaitFor(const std::function<bool()>& done, std::string_view what, unsigned baseMs) {
  const unsigned deadline = test::ScaledMs(baseMs);
  const ULONGLONG end = GetTickCount64() + deadline;
  for (;;) {
    if (done()) return testing::AssertionSuccess();
    if (GetTickCount64() >= end) {
      return testing::AssertionFailure() << "waited " << test::DeadlineText(deadline) << " for " << what;
    }
    // The other process needs the processor to reach the state; this is no guess at a delay.
    Sleep(5);
  }
}

void Require(const testing::AssertionResult& waited, std::string_view step) {
  if (waited) return;
  throw std::runtime_error(step.empty() ? waited.message() : std::string(step) + ": " + waited.message());
}

}  // namespace vantrell::e2e
