#pragma once
// Waiting for input that arrives from the display server (pointer moves made with
// SetCursorPos), pumping messages meanwhile.
#include <functional>

namespace vantrell::test {

// Pumps until `done` holds or three seconds have passed; answers `done` at the end.
bool PumpUntil(const std::function<bool()>& done);

}  // namespace vantrell::test
