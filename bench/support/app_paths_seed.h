#pragma once
// The App Paths entries the Windows benchmarks load, and the least registry work that loads
// them, as the yardstick for the program's own load.
#include <cstddef>

namespace vantrell::bench {

// Adds `count` entries, each with an executable path and a dependency folder.
void SeedAppPaths(int count);
// Deletes every entry below App Paths.
void ClearAppPaths();
// The fewest calls that read the list: App Paths opened once, its entries enumerated, each
// opened, its executable path and its folder read once each, and closed. Returns the bytes
// read, so that the work cannot be skipped.
std::size_t BareListLoad();

}  // namespace vantrell::bench
