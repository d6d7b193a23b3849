#include "graphics/png/gamma.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace vantrell {

namespace {

bool IsIdentity(const std::uint8_t (&table)[256]) {
  for (int i = 0; i < 256; ++i) {
    if (table[i] != i) return false;
  }
  return true;
}

// File sample to stored sample for one gAMA value: 255 pow calls, while a set of pictures
// mostly shares a few values. So the last few curves are kept, per thread.
class CurveCache {
 public:
  const std::uint8_t* CurveFor(std::uint32_t gammaValue) {
    for (const Curve& curve : curves_) {
      if (curve.gammaValue == gammaValue) return curve.table;
    }
    Curve& slot = curves_[next_];
    next_ = (next_ + 1) % kCurves;
    slot.gammaValue = gammaValue;
    Build(gammaValue, slot.table);
    return slot.table;
  }

 private:
  static void Build(std::uint32_t gammaValue, std::uint8_t (&table)[256]) {
    double exponent = 1.0 / ((gammaValue / 100000.0) * 2.2);
    table[0] = 0;
    for (int i = 1; i < 256; ++i) {
      // nearbyint rounds in the default mode: to nearest, ties to even.
      table[i] = static_cast<std::uint8_t>(std::nearbyint(255.0 * std::pow(i / 255.0, exponent)));
    }
  }

  static constexpr std::size_t kCurves = 8;
  struct Curve {
    std::uint32_t gammaValue = 0;  // 0: an empty slot, as Rebuild never asks for 0
    std::uint8_t table[256];
  };
  Curve curves_[kCurves] = {};
  std::size_t next_ = 0;
};

}  // namespace

void GammaTables::Reset() {
  for (int i = 0; i < 256; ++i) {
    gamma[i] = static_cast<std::uint8_t>(i);
    inverse[i] = static_cast<std::uint8_t>(i);
  }
}

void GammaTables::Rebuild(std::uint32_t gammaValue) {
  if (gammaValue == 0) return;
  thread_local CurveCache cache;
  std::memcpy(gamma, cache.CurveFor(gammaValue), sizeof gamma);
  for (int i = 0; i < 256; ++i) inverse[gamma[i]] = static_cast<std::uint8_t>(i);
}

bool GammaTables::GammaIsIdentity() const { return IsIdentity(gamma); }
bool GammaTables::InverseIsIdentity() const { return IsIdentity(inverse); }

}  // namespace vantrell
