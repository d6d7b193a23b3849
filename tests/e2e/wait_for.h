#pragma once
// Polling for a state of another process, with a deadline instead of a guessed sleep.
#include <functional>

namespace vantrell::e2e {

inline constexpr unsigned kDefaultWaitMs = 5000;

// Checks `done` every few milliseconds until it holds (true) or `timeoutMs` have passed (false).
bool WaitFor(const std::function<bool()>& done, unsigned timeoutMs = kDefaultWaitMs);

}  // namespace vantrell::e2e
