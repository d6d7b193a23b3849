#include "graphics/png/idat_writer.h"

#include "graphics/png/chunk_io.h"
#include "graphics/png/png_errors.h"

namespace vantrell {

IdatWriter::IdatWriter(Stream& stream, int level, std::uint32_t maxChunkSize, std::uint64_t totalBytes)
    : stream_(stream) {
  int result = deflateInit(&zlib_, level);
  if (result != Z_OK) throw EPngZLIBError(result);
  std::uint64_t bound = deflateBound(&zlib_, totalBytes > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uLong>(totalBytes));
  bufferSize_ = static_cast<std::size_t>(bound < maxChunkSize ? bound : maxChunkSize);
  if (bufferSize_ == 0) bufferSize_ = 1;
  buffer_.reset(new std::uint8_t[bufferSize_]);
  zlib_.next_out = buffer_.get();
  zlib_.avail_out = static_cast<uInt>(bufferSize_);
}

IdatWriter::~IdatWriter() { deflateEnd(&zlib_); }

void IdatWriter::Write(const std::uint8_t* data, std::size_t size) {
  zlib_.next_in = const_cast<Bytef*>(data);
  zlib_.avail_in = static_cast<uInt>(size);
  Deflate(Z_NO_FLUSH);
}

void IdatWriter::Finish() {
  zlib_.avail_in = 0;
  Deflate(Z_FINISH);
  if (zlib_.avail_out != bufferSize_) WriteChunkOfBuffer();
}

void IdatWriter::Deflate(int flush) {
  for (;;) {
    int result = deflate(&zlib_, flush);
    if (result == Z_STREAM_ERROR) throw EPngZLIBError(result);
    if (zlib_.avail_out == 0) {
      WriteChunkOfBuffer();
      continue;
    }
    if (flush == Z_FINISH ? result == Z_STREAM_END : zlib_.avail_in == 0) return;
  }
}

void IdatWriter::WriteChunkOfBuffer() {
  WriteChunk(stream_, kChunkIDAT, buffer_.get(), static_cast<std::uint32_t>(bufferSize_ - zlib_.avail_out));
  zlib_.next_out = buffer_.get();
  zlib_.avail_out = static_cast<uInt>(bufferSize_);
}

}  // namespace vantrell
