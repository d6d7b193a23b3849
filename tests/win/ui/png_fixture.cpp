#include "win/ui/png_fixture.h"

#include <zlib.h>

#include <cstring>
#include <stdexcept>

namespace vantrell::test {

namespace {

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  PutBig32(out, std::uint32_t(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBig32(out, std::uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const PngLayout& layout) {
  std::vector<std::uint8_t> out{137, 80, 78, 71, 13, 10, 26, 10};
  std::vector<std::uint8_t> header;
  PutBig32(header, std::uint32_t(layout.width));
  PutBig32(header, std::uint32_t(layout.height));
  header.insert(header.end(), {layout.bitDepth, layout.colourType, 0, 0, 0});
  PutChunk(out, "IHDR", header);
  if (!layout.palette.empty()) PutChunk(out, "PLTE", layout.palette);
  if (layout.transparency) PutChunk(out, "tRNS", *layout.transparency);

  std::vector<std::uint8_t> raw;
  for (const auto& row : layout.rows) {
    raw.push_back(0);  // filter type None
    raw.insert(raw.end(), row.begin(), row.end());
  }
  uLongf size = compressBound(uLong(raw.size()));
  std::vector<std::uint8_t> packed(size);
  if (compress2(packed.data(), &size, raw.data(), uLong(raw.size()), 9) != Z_OK) throw std::runtime_error("zlib");
  packed.resize(size);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace vantrell::test
