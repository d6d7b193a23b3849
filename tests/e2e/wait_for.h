#pragma once
// Polling for a state of another process until the event that shows a step happened, with a
// deadline (scaled by VANTRELL_DEADLINE_SCALE) that only ends a wait whose event never came.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "win/support/deadline.h"

namespace vantrell::e2e {

// The base of a step's deadline, before scaling.
inline constexpr unsigned kDefaultWaitMs = test::kStepDeadlineMs;

// Checks `done` every few milliseconds until it holds or the deadline (`baseMs`, scaled) has
// passed. On failure the result names `what` it waited for and how long; a caller adds what it
// saw instead (`<<`).
testing::AssertionResult WaitFor(const std::function<bool()>& done, std::string_view what = "the condition",
                                 unsigned baseMs = kDefaultWaitMs);

// Throws, naming the step and what the wait saw, when a wait that the step cannot go on without
// failed.
void Require(const testing::AssertionResult& waited, std::string_view step = {});

}  // namespace vantrell::e2e
