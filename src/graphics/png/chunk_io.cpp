#include "graphics/png/chunk_io.h"

#include <zlib.h>

#include "graphics/png/byte_order.h"

namespace vantrell {

void WriteChunk(Stream& stream, const ChunkType& type, const std::uint8_t* data, std::uint32_t size) {
  std::uint8_t number[4];
  WriteBigEndian32(number, size);
  stream.Write(number, 4);
  stream.Write(type.data(), 4);
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(type.data()), 4);
  if (size != 0) {
    stream.Write(data, size);
    crc = crc32(crc, data, size);
  }
  WriteBigEndian32(number, static_cast<std::uint32_t>(crc));
  stream.Write(number, 4);
}

std::uint32_t ReadNumber(Stream& stream) {
  std::uint8_t number[4] = {};
  stream.Read(number, 4);
  return ReadBigEndian32(number);
}

}  // namespace vantrell
