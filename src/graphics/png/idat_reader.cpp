#include "graphics/png/idat_reader.h"

#include "graphics/png/chunk_io.h"
#include "graphics/png/chunk_type.h"
#include "graphics/png/png_errors.h"

namespace vantrell {

IdatReader::IdatReader(Stream& stream, std::uint32_t length)
    : stream_(stream), end_(stream.Position() + length), input_(new std::uint8_t[kInputSize]) {
  int result = inflateInit(&zlib_);
  if (result != Z_OK) throw EPngZLIBError(result);
}

IdatReader::~IdatReader() { inflateEnd(&zlib_); }

void IdatReader::NextChunkWhenUsedUp() {
  while (stream_.Position() >= end_) {
    ReadNumber(stream_);  // the finished chunk's CRC, not verified
    std::uint32_t length = ReadNumber(stream_);
    ChunkType type{};
    stream_.Read(type.data(), type.size());
    if (type != kChunkIDAT) throw EPngMissingMultipleIDAT();
    end_ = stream_.Position() + length;
  }
}

std::size_t IdatReader::Read(std::uint8_t* out, std::size_t count) {
  zlib_.next_out = out;
  zlib_.avail_out = static_cast<uInt>(count);
  while (zlib_.avail_out != 0) {
    if (zlib_.avail_in == 0) {
      NextChunkWhenUsedUp();
      std::uint64_t left = end_ - stream_.Position();
      std::size_t got = stream_.Read(input_.get(), left < kInputSize ? static_cast<std::size_t>(left) : kInputSize);
      if (got == 0) break;  // the stream ended inside the image data
      zlib_.next_in = input_.get();
      zlib_.avail_in = static_cast<uInt>(got);
    }
    int result = inflate(&zlib_, Z_NO_FLUSH);
    // PNG image data never names a preset dictionary; one that does is damaged data.
    if (result == Z_NEED_DICT) throw EPngZLIBError(Z_DATA_ERROR);
    if (result < 0) throw EPngZLIBError(result);
    if (result == Z_STREAM_END && zlib_.avail_out != 0) throw EPngMissingMultipleIDAT();
  }
  return count - zlib_.avail_out;
}

void IdatReader::Finish() {
  stream_.Seek(end_);
  ReadNumber(stream_);  // its CRC, not verified
}

}  // namespace vantrell
