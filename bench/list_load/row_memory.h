#pragma once
// What the window holds per row of its list, beyond the rows' texts.
namespace vantrell::bench {

// Loads an empty list and one of `entries` into a window and prints the bytes held per row,
// the bytes of its texts, and the difference.
void MeasureRowMemory(int entries);

}  // namespace vantrell::bench
