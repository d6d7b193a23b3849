#include "host/graphics/png/png_builder.h"

#include <zlib.h>

#include <random>
#include <stdexcept>

#include "graphics/png/adam7.h"
#include "graphics/png/row_filter.h"

namespace vantrell::test {

namespace {

unsigned Channels(std::uint8_t colourType) {
  switch (colourType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
  }
}

unsigned GetBits(const Bytes& row, std::size_t bitOffset, unsigned bits) {
  unsigned value = 0;
  for (unsigned i = 0; i < bits; ++i, ++bitOffset) {
    value = value << 1 | ((row[bitOffset / 8] >> (7 - bitOffset % 8)) & 1);
  }
  return value;
}

void PutBits(Bytes& row, std::size_t bitOffset, unsigned bits, unsigned value) {
  for (unsigned i = 0; i < bits; ++i, ++bitOffset) {
    if ((value >> (bits - 1 - i)) & 1) row[bitOffset / 8] = static_cast<std::uint8_t>(row[bitOffset / 8] | 0x80 >> bitOffset % 8);
  }
}

// Filters the rows with the library's forward filter, one chosen type per row.
void AppendFiltered(Bytes& out, const RawImage& image, const std::vector<Bytes>& rows, int fixed, int& turn) {
  if (rows.empty() || rows[0].empty()) return;
  std::size_t step = std::max<std::size_t>(1, image.BitsPerPixel() / 8);
  Bytes above(rows[0].size(), 0);
  for (const Bytes& row : rows) {
    int filter = fixed == kCycleFilters ? turn : fixed;
    RowFilter filterer(static_cast<std::uint8_t>(1u << filter), step, row.size());
    const std::uint8_t* filtered = filterer.Filter(row.data(), above.data(), row.size());
    out.insert(out.end(), filtered, filtered + row.size() + 1);
    above = row;
    turn = (turn + 1) % 5;
  }
}

}  // namespace

Bytes Signature() { return {137, 80, 78, 71, 13, 10, 26, 10}; }

Bytes BigEndian32(std::uint32_t value) {
  return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
          static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

Bytes IhdrData(std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth, std::uint8_t colourType,
               std::uint8_t interlace) {
  return Concat({BigEndian32(width), BigEndian32(height), {bitDepth, colourType, 0, 0, interlace}});
}

Bytes Zlib(const Bytes& data, int level) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes out(size);
  if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), level) != Z_OK) {
    throw std::runtime_error("compress2 failed");
  }
  out.resize(size);
  return out;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

unsigned RawImage::BitsPerPixel() const { return bitDepth * Channels(colourType); }

RawImage RandomImage(std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth, std::uint8_t colourType,
                     unsigned seed, unsigned paletteSize) {
  RawImage image{width, height, bitDepth, colourType, {}};
  std::mt19937 random(seed);
  unsigned limit = colourType == 3 ? std::min(paletteSize, 1u << bitDepth) : 1u << std::min<unsigned>(bitDepth, 8);
  for (std::uint32_t y = 0; y < height; ++y) {
    Bytes row(image.RowBytes(width), 0);
    std::size_t samples = static_cast<std::size_t>(width) * Channels(colourType);
    unsigned sampleBits = bitDepth;
    for (std::size_t s = 0; s < samples; ++s) {
      unsigned value = bitDepth == 16 ? random() & 0xFFFF : random() % limit;
      PutBits(row, s * sampleBits, sampleBits, value);
    }
    image.rows.push_back(row);
  }
  return image;
}

Bytes FilteredImageData(const RawImage& image, bool interlaced, int filter) {
  Bytes out;
  int turn = 0;
  if (!interlaced) {
    AppendFiltered(out, image, image.rows, filter, turn);
    return out;
  }
  unsigned bpp = image.BitsPerPixel();
  for (const Adam7Pass& pass : kAdam7Passes) {
    std::uint32_t width = pass.Width(image.width);
    if (width == 0) continue;
    std::vector<Bytes> rows;
    for (std::uint32_t y = pass.startRow; y < image.height; y += pass.rowStep) {
      Bytes row(image.RowBytes(width), 0);
      for (std::uint32_t k = 0; k < width; ++k) {
        std::size_t from = static_cast<std::size_t>(pass.startColumn + k * pass.columnStep) * bpp;
        for (unsigned b = 0; b < bpp; b += 8) {
          unsigned bits = std::min(8u, bpp - b);
          PutBits(row, static_cast<std::size_t>(k) * bpp + b, bits, GetBits(image.rows[y], from + b, bits));
        }
      }
      rows.push_back(row);
    }
    AppendFiltered(out, image, rows, filter, turn);
  }
  return out;
}

PngBuilder::PngBuilder() : bytes_(Signature()) {}

PngBuilder& PngBuilder::Chunk(const std::string& type, const Bytes& data) {
  Bytes length = BigEndian32(static_cast<std::uint32_t>(data.size()));
  bytes_.insert(bytes_.end(), length.begin(), length.end());
  bytes_.insert(bytes_.end(), type.begin(), type.end());
  bytes_.insert(bytes_.end(), data.begin(), data.end());
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4);
  if (!data.empty()) crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
  Bytes check = BigEndian32(static_cast<std::uint32_t>(crc));
  bytes_.insert(bytes_.end(), check.begin(), check.end());
  return *this;
}

PngBuilder& PngBuilder::Header(std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth,
                               std::uint8_t colourType, std::uint8_t interlace) {
  return Chunk("IHDR", IhdrData(width, height, bitDepth, colourType, interlace));
}

PngBuilder& PngBuilder::ImageData(const Bytes& compressed, std::size_t pieceSize) {
  if (pieceSize == 0) return Chunk("IDAT", compressed);
  for (std::size_t at = 0; at < compressed.size(); at += pieceSize) {
    std::size_t size = std::min(pieceSize, compressed.size() - at);
    Chunk("IDAT", Bytes(compressed.begin() + static_cast<std::ptrdiff_t>(at),
                        compressed.begin() + static_cast<std::ptrdiff_t>(at + size)));
  }
  return *this;
}

PngBuilder& PngBuilder::End() { return Chunk("IEND", {}); }

Bytes EncodeTestPng(const RawImage& image, bool interlaced, const std::vector<ExtraChunk>& extra, int filter) {
  PngBuilder png;
  png.Header(image.width, image.height, image.bitDepth, image.colourType, interlaced ? 1 : 0);
  for (const ExtraChunk& chunk : extra) png.Chunk(chunk.type, chunk.data);
  return png.ImageData(Zlib(FilteredImageData(image, interlaced, filter))).End();
}

}  // namespace vantrell::test
