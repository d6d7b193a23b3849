#pragma once
// Summaries of a benchmark's repeated timings: one slow round from a busy machine moves a
// median or a quartile little, where it would move a mean a lot.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace vantrell::bench {

// The value a `fraction` of the way up the sorted values: 0.5 the median, 0.25 and 0.75 the
// quartiles. values must not be empty.
inline double Quantile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5)];
}

// The middle value; of an even count, the upper of the two middle ones.
inline double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }

}  // namespace vantrell::bench
