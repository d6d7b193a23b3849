#include "ui/mul_div.h"

#include <limits>

namespace vantrell {

std::int32_t MulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator) {
  if (denominator == 0) return -1;
  std::int64_t product = static_cast<std::int64_t>(number) * numerator;
  std::int64_t divisor = denominator;
  if (divisor < 0) {
    product = -product;
    divisor = -divisor;
  }
  const std::int64_t half = divisor / 2;
  const std::int64_t quotient = product >= 0 ? (product + half) / divisor : (product - half) / divisor;
  if (quotient > std::numeric_limits<std::int32_t>::max() ||
      quotient < -std::numeric_limits<std::int32_t>::max()) {
    return -1;
  }
  return static_cast<std::int32_t>(quotient);
}

}  // namespace vantrell
