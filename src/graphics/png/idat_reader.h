#pragma once
// Feeds the image data to one inflate stream straight from the picture's stream: the data
// of consecutive IDAT chunks, through one 65535-byte input buffer, never gathered whole.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "graphics/png/stream.h"

namespace vantrell {

class IdatReader {
 public:
  static constexpr std::size_t kInputSize = 65535;

  // The stream is at the data of the first IDAT chunk, of the given length.
  IdatReader(Stream& stream, std::uint32_t length);
  ~IdatReader();
  IdatReader(const IdatReader&) = delete;
  IdatReader& operator=(const IdatReader&) = delete;

  // Inflates up to count bytes; answers how many it got, fewer only when the stream ended.
  // Raises EPngZLIBError on damaged data and EPngMissingMultipleIDAT when the data runs out
  // (the next chunk is no IDAT, or the compressed stream ends early).
  std::size_t Read(std::uint8_t* out, std::size_t count);

  // Skips the rest of the current chunk's data and its CRC.
  void Finish();

 private:
  // Moves on to the next IDAT chunk when the current one is used up.
  void NextChunkWhenUsedUp();

  Stream& stream_;
  std::uint64_t end_;  // stream position where the current chunk's data ends
  std::unique_ptr<std::uint8_t[]> input_;
  z_stream zlib_{};
};

}  // namespace vantrell
