#pragma once
// The art files of the source tree, which the program embeds byte for byte.
#include <cstdint>
#include <string>
#include <vector>

namespace vantrell::test {

// The file's bytes; empty when it cannot be read.
std::vector<std::uint8_t> ArtFile(const std::string& name);

}  // namespace vantrell::test
