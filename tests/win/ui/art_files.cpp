#include "win/ui/art_files.h"

#include <fstream>
#include <iterator>

namespace vantrell::test {

std::vector<std::uint8_t> ArtFile(const std::string& name) {
  // Under Wine the source tree's path is on drive Z.
  const std::string folder = VANTRELL_ART_DIR;
  std::ifstream in((folder.starts_with("/") ? "Z:" : "") + folder + "/" + name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace vantrell::test
