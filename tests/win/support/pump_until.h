#pragma once
// Waiting, with messages pumped meanwhile, for what arrives through the message queue: input
// from the display server (pointer moves made with SetCursorPos), timers, another thread's posts.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace vantrell::test {

// Pumps until `done` holds or the step's deadline passes; on failure the result names `what`
// it waited for and how long.
testing::AssertionResult PumpUntil(const std::function<bool()>& done, std::string_view what = "the condition");

}  // namespace vantrell::test
