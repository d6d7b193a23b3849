#pragma once
// Filtering rows for saving, with one of the enabled filter types per row.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vantrell {

class RowFilter {
 public:
  // enabled: a set of PngFilterBits; empty means None. rawRowSize: the widest row.
  RowFilter(std::uint8_t enabled, std::size_t filterStep, std::size_t rawRowSize);

  // Filters raw (size bytes) against above (the previous raw row, or zeros); answers the
  // filter-type byte followed by the filtered bytes, size + 1 in all. When several types
  // are enabled, the row gets the one whose output has the smallest sum of magnitudes.
  const std::uint8_t* Filter(const std::uint8_t* raw, const std::uint8_t* above, std::size_t size);

 private:
  std::uint8_t enabled_;
  std::size_t step_;
  std::unique_ptr<std::uint8_t[]> best_;
  std::unique_ptr<std::uint8_t[]> trial_;
};

}  // namespace vantrell
