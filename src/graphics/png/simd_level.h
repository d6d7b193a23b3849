#pragma once
// Which vector instructions the row code may use. The build stays baseline x86-64 (SSE2);
// the wider forms are picked at run time by what the CPU offers.
#include <cstdint>

namespace vantrell {

// kAvx: the SSE4.1 code in the three-operand encoding, which saves the register copies.
enum class SimdLevel : std::uint8_t { kScalar, kSse2, kSsse3, kSse41, kAvx };
constexpr SimdLevel kSimdLevels[] = {SimdLevel::kScalar, SimdLevel::kSse2, SimdLevel::kSsse3, SimdLevel::kSse41,
                                     SimdLevel::kAvx};

// What this CPU and build offer: kScalar off x86-64, at least kSse2 on it.
SimdLevel SupportedSimdLevel();

// The supported level, capped by the innermost SimdLevelLimit. Routines are picked from it once
// per image.
SimdLevel ActiveSimdLevel();

// Caps the level while it lives, so that every form can be run and compared on one machine, and
// puts back the cap it found when it goes. kAvx lifts the cap.
class SimdLevelLimit {
 public:
  explicit SimdLevelLimit(SimdLevel limit);
  ~SimdLevelLimit();
  SimdLevelLimit(const SimdLevelLimit&) = delete;
  SimdLevelLimit& operator=(const SimdLevelLimit&) = delete;

 private:
  SimdLevel previous_;
};

}  // namespace vantrell
