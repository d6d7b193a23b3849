#include "graphics/png/row_filter.h"

#include "graphics/png/filter_math.h"
#include "graphics/png/picture.h"

namespace vantrell {

namespace {

void ApplyFilter(std::uint8_t type, const std::uint8_t* raw, const std::uint8_t* above, std::size_t size,
                 std::size_t step, std::uint8_t* out) {
  out[0] = type;
  std::uint8_t* filtered = out + 1;
  for (std::size_t i = 0; i < size; ++i) {
    int a = i >= step ? raw[i - step] : 0;
    int b = above[i];
    int c = i >= step ? above[i - step] : 0;
    int predictor = 0;
    switch (type) {
      case kSub: predictor = a; break;
      case kUp: predictor = b; break;
      case kAverage: predictor = (a + b) >> 1; break;
      case kPaeth: predictor = PaethPredictor(a, b, c); break;
      default: break;
    }
    filtered[i] = static_cast<std::uint8_t>(raw[i] - predictor);
  }
}

// Bytes read as signed: the usual measure of how well a filtered row compresses.
std::uint64_t Magnitude(const std::uint8_t* filtered, std::size_t size) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < size; ++i) sum += filtered[i] < 128 ? filtered[i] : 256 - filtered[i];
  return sum;
}

}  // namespace

RowFilter::RowFilter(std::uint8_t enabled, std::size_t filterStep, std::size_t rawRowSize)
    : enabled_(enabled & (kFilterNone | kFilterSub | kFilterUp | kFilterAverage | kFilterPaeth)),
      step_(filterStep == 0 ? 1 : filterStep),
      best_(new std::uint8_t[rawRowSize + 1]),
      trial_(new std::uint8_t[rawRowSize + 1]) {
  if (enabled_ == 0) enabled_ = kFilterNone;
}

const std::uint8_t* RowFilter::Filter(const std::uint8_t* raw, const std::uint8_t* above, std::size_t size) {
  std::uint64_t bestMagnitude = 0;
  bool first = true;
  for (std::uint8_t type = kNone; type <= kPaeth; ++type) {
    if (!(enabled_ & (1u << type))) continue;
    std::uint8_t* out = first ? best_.get() : trial_.get();
    ApplyFilter(type, raw, above, size, step_, out);
    std::uint64_t magnitude = Magnitude(out + 1, size);
    if (first || magnitude < bestMagnitude) {
      if (!first) best_.swap(trial_);
      bestMagnitude = magnitude;
    }
    first = false;
  }
  return best_.get();
}

}  // namespace vantrell
