#pragma once
// Writing one chunk: length, type, data and the CRC-32 of type and data, all big-endian.
#include <cstdint>

#include "graphics/png/chunk_type.h"
#include "graphics/png/stream.h"

namespace vantrell {

void WriteChunk(Stream& stream, const ChunkType& type, const std::uint8_t* data, std::uint32_t size);

// Reads a 4-byte big-endian number; bytes the stream no longer has count as 0.
std::uint32_t ReadNumber(Stream& stream);

}  // namespace vantrell
