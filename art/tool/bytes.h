#pragma once
// Little helpers for building binary files byte by byte.
#include <cstdint>
#include <string_view>
#include <vector>

namespace vantrell::art {

using Bytes = std::vector<uint8_t>;

void PutLe16(Bytes& out, uint32_t v);
void PutLe32(Bytes& out, uint32_t v);
void PutBe32(Bytes& out, uint32_t v);
void PutText(Bytes& out, std::string_view text);

}  // namespace vantrell::art
