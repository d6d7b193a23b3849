#pragma once
// The list of a distant registry (a set time per call, as over a network), read by the
// window's readers at once, against reading its entries one after another.
namespace vantrell::bench {

// Seeds `entries`, opens a window over the registry with `perCallMs` added to each call and
// prints how long its list took and what one reader would take for the same calls.
void MeasureDistantLoad(int entries, int perCallMs);

}  // namespace vantrell::bench
