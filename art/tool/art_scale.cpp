#include "art_scale.h"

namespace vantrell::art {

std::string ArtScale::FileName(std::string_view stem, std::string_view extension) const {
  std::string name(stem);
  if (percent != 100) name += "_" + std::to_string(percent);
  return name + "." + std::string(extension);
}

const std::vector<ArtScale>& ArtScales() {
  static const std::vector<ArtScale> scales = {{100}, {125}, {150}, {200}};
  return scales;
}

}  // namespace vantrell::art
