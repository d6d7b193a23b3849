#pragma once
// How long a Wine test waits for an event before it fails. Every deadline is a base time
// multiplied by one setting, VANTRELL_DEADLINE_SCALE (1 when unset; 2.5 allows two and a half
// times as long), for machines slower than the one the bases were chosen on. A wait that sees its
// event returns at once: the deadline only ends a wait whose event never came.
#include <string>

namespace vantrell::test {

// Time enough for any one step of a test (a window, a text, a registry value) on a busy machine.
inline constexpr unsigned kStepDeadlineMs = 10000;

double DeadlineScale();
// `baseMs` multiplied by the scale.
unsigned ScaledMs(unsigned baseMs);
// A scaled deadline as a failure message names it: "10 s", "2.5 s".
std::string DeadlineText(unsigned scaledMs);

}  // namespace vantrell::test
