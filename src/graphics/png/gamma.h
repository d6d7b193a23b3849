#pragma once
// The picture's gamma tables: file sample to stored sample (used when reading) and back
// (used when saving).
#include <cstdint>

namespace vantrell {

struct GammaTables {
  std::uint8_t gamma[256] = {};
  std::uint8_t inverse[256] = {};

  void Reset();  // both tables to the identity
  // Rebuilds both from a gAMA value (100000 times the file gamma). A value of 0 keeps
  // the tables; inverse entries that no sample reaches keep their previous values.
  void Rebuild(std::uint32_t gammaValue);
  bool GammaIsIdentity() const;
  bool InverseIsIdentity() const;
};

}  // namespace vantrell
