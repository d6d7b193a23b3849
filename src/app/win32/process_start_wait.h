#pragma once
// The wait for a started process to show its window, bounded, for a caller that runs it off
// its window's thread.
#include <windows.h>

namespace vantrell {

// What became of a started process within the wait: waiting for input in its window (or
// running without one), ended, or still starting.
enum class StartState { Started, Ended, StillStarting };

StartState WaitUntilStarted(HANDLE process);

}  // namespace vantrell
