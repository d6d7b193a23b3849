#include "ui/mul_div.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantrell {
namespace {

TEST(MulDiv, MultipliesThenDividesRoundingHalfAwayFromZero) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t number, numerator, denominator, expected;
  };
  const Case cases[] = {
      {8, 6, 4, 12},
      {10, 13, 8, 16},  // 16.25
      {14, 13, 8, 23},  // 22.75
      {5, 1, 2, 3},     // 2.5
      {-5, 1, 2, -3},
      {5, -1, 2, -3},
      {5, 1, -2, -3},
      {-5, -1, -2, -3},
      {-5, -1, 2, 3},
      {7, 1, 3, 2},  // 2.33
      {kMax, 2, 2, kMax},  // the product is kept in 64 bits
      {kMax, 2, 1, -1},    // result out of range
      {1, 1, 0, -1},       // no denominator
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << c.number << " * " << c.numerator << " / " << c.denominator;
  }
}

}  // namespace
}  // namespace vantrell
