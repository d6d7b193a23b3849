#include "graphics/png/gamma.h"

#include <cmath>

namespace vantrell {

namespace {

bool IsIdentity(const std::uint8_t (&table)[256]) {
  for (int i = 0; i < 256; ++i) {
    if (table[i] != i) return false;
  }
  return true;
}

}  // namespace

void GammaTables::Reset() {
  for (int i = 0; i < 256; ++i) {
    gamma[i] = static_cast<std::uint8_t>(i);
    inverse[i] = static_cast<std::uint8_t>(i);
  }
}

void GammaTables::Rebuild(std::uint32_t gammaValue) {
  if (gammaValue == 0) return;
  double exponent = 1.0 / ((gammaValue / 100000.0) * 2.2);
  for (int i = 0; i < 256; ++i) {
    // nearbyint rounds in the default mode: to nearest, ties to even.
    double g = i == 0 ? 0.0 : std::nearbyint(255.0 * std::pow(i / 255.0, exponent));
    auto stored = static_cast<std::uint8_t>(g);
    gamma[i] = stored;
    inverse[stored] = static_cast<std::uint8_t>(i);
  }
}

bool GammaTables::GammaIsIdentity() const { return IsIdentity(gamma); }
bool GammaTables::InverseIsIdentity() const { return IsIdentity(inverse); }

}  // namespace vantrell
