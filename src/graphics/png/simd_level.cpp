#include "graphics/png/simd_level.h"

#include <algorithm>
#include <utility>

#include "graphics/png/x86_vector.h"

namespace vantrell {

namespace {

SimdLevel DetectSimdLevel() {
#if defined(VANTRELL_X86_VECTOR)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx")) return SimdLevel::kAvx;  // also checks that the system saves its registers
  if (__builtin_cpu_supports("sse4.1")) return SimdLevel::kSse41;
  if (__builtin_cpu_supports("ssse3")) return SimdLevel::kSsse3;
  return SimdLevel::kSse2;
#else
  return SimdLevel::kScalar;
#endif
}

SimdLevel g_limit = SimdLevel::kAvx;

}  // namespace

SimdLevel SupportedSimdLevel() {
  static const SimdLevel supported = DetectSimdLevel();
  return supported;
}

SimdLevel ActiveSimdLevel() { return std::min(SupportedSimdLevel(), g_limit); }

SimdLevelLimit::SimdLevelLimit(SimdLevel limit) : previous_(std::exchange(g_limit, limit)) {}

SimdLevelLimit::~SimdLevelLimit() { g_limit = previous_; }

}  // namespace vantrell
