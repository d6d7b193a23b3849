// The floor under every zlib-based decoder: walk the chunks and inflate the data of the IDAT
// chunks into one row, nothing else.
#include <zlib.h>

#include <stdexcept>

#include "decoders.h"

namespace vantrell::bench {

void InflateFloor(const PreparedPng& image) {
  Bytes row(image.facts.rawRowSize + 1);
  z_stream z{};
  inflateInit(&z);
  int result = Z_OK;
  ForEachChunk(image.png, [&](const std::string& type, const std::uint8_t* data, std::uint32_t length) {
    if (type != "IDAT" || result != Z_OK) return;
    z.next_in = const_cast<std::uint8_t*>(data);
    z.avail_in = length;
    do {  // a row at a time; a full row may hide more output
      z.next_out = row.data();
      z.avail_out = static_cast<uInt>(row.size());
      result = inflate(&z, Z_NO_FLUSH);
    } while (result == Z_OK && (z.avail_in != 0 || z.avail_out == 0));
    if (result == Z_BUF_ERROR) result = Z_OK;  // nothing more without the next chunk
  });
  inflateEnd(&z);
  if (result != Z_STREAM_END) throw std::runtime_error("floor: damaged image data");
}

}  // namespace vantrell::bench
