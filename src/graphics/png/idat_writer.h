#pragma once
// Deflates the filtered rows as one zlib stream and writes it as IDAT chunks of at most the
// picture's maximum IDAT size each.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "graphics/png/stream.h"

namespace vantrell {

class IdatWriter {
 public:
  // totalBytes: everything that will be written, to size the chunk buffer no larger than
  // the compressed data can be.
  IdatWriter(Stream& stream, int level, std::uint32_t maxChunkSize, std::uint64_t totalBytes);
  ~IdatWriter();
  IdatWriter(const IdatWriter&) = delete;
  IdatWriter& operator=(const IdatWriter&) = delete;

  void Write(const std::uint8_t* data, std::size_t size);
  // Ends the zlib stream and writes the last chunk.
  void Finish();

 private:
  void Deflate(int flush);
  void WriteChunkOfBuffer();

  Stream& stream_;
  z_stream zlib_{};
  std::size_t bufferSize_;
  std::unique_ptr<std::uint8_t[]> buffer_;
};

}  // namespace vantrell
