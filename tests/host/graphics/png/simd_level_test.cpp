#include "graphics/png/simd_level.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vantrell {
namespace {

TEST(SimdLevelLimit, CapsWhileItLivesAndPutsBackTheCapItFound) {
  const SimdLevel supported = SupportedSimdLevel();
  ASSERT_EQ(ActiveSimdLevel(), supported);
  {
    const SimdLevelLimit outer(SimdLevel::kSsse3);
    EXPECT_EQ(ActiveSimdLevel(), std::min(supported, SimdLevel::kSsse3));
    {
      const SimdLevelLimit inner(SimdLevel::kScalar);
      EXPECT_EQ(ActiveSimdLevel(), SimdLevel::kScalar);
    }
    // The outer cap again, not none: a scope gives back what it found.
    EXPECT_EQ(ActiveSimdLevel(), std::min(supported, SimdLevel::kSsse3));
  }
  EXPECT_EQ(ActiveSimdLevel(), supported);
}

}  // namespace
}  // namespace vantrell
