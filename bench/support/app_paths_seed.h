#pragma once
// The App Paths entries the Windows benchmarks load, and the registry calls of one list load
// made bare, as the yardstick for the program's own load.
#include <cstddef>

namespace vantrell::bench {

// Adds `count` entries, each with an executable path and a dependency folder.
void SeedAppPaths(int count);
// Deletes every entry below App Paths.
void ClearAppPaths();
// The registry calls of one list load in the program's order, with nothing around them;
// returns the characters read, so the work cannot be skipped.
std::size_t BareListLoad();

}  // namespace vantrell::bench
