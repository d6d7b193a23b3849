#pragma once
// Small PNG files built in memory by the tests: chunks with correct CRCs, image data made
// from raw rows with a chosen filter per row, progressive or Adam7.
#include <cstdint>
#include <string>
#include <vector>

namespace vantrell::test {

using Bytes = std::vector<std::uint8_t>;

Bytes Signature();
Bytes BigEndian32(std::uint32_t value);
Bytes IhdrData(std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth, std::uint8_t colourType,
               std::uint8_t interlace = 0);
Bytes Zlib(const Bytes& data, int level = 6);
Bytes Concat(std::initializer_list<Bytes> parts);

// The raw (unfiltered) rows of a whole image in the PNG layout of its colour type and depth.
struct RawImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint8_t bitDepth = 8;
  std::uint8_t colourType = 6;
  std::vector<Bytes> rows;

  unsigned BitsPerPixel() const;
  std::size_t RowBytes(std::uint32_t pixels) const { return (static_cast<std::size_t>(pixels) * BitsPerPixel() + 7) / 8; }
};

// Random samples (a fixed seed per call); palette indices stay below paletteSize.
RawImage RandomImage(std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth, std::uint8_t colourType,
                     unsigned seed, unsigned paletteSize = 256);

// Filter-type bytes and filtered rows, as the zlib stream's content: every row with the
// given filter type (0 to 4), or with kCycleFilters the types 0, 1, 2, 3, 4, 0, ... in turn.
constexpr int kCycleFilters = -1;
Bytes FilteredImageData(const RawImage& image, bool interlaced, int filter = kCycleFilters);

class PngBuilder {
 public:
  PngBuilder();
  PngBuilder& Chunk(const std::string& type, const Bytes& data);
  PngBuilder& Header(std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth, std::uint8_t colourType,
                     std::uint8_t interlace = 0);
  // The compressed data split into IDAT chunks of at most pieceSize bytes.
  PngBuilder& ImageData(const Bytes& compressed, std::size_t pieceSize = 0);
  PngBuilder& End();
  operator const Bytes&() const { return bytes_; }

 private:
  Bytes bytes_;
};

struct ExtraChunk {
  std::string type;
  Bytes data;
};

// A whole PNG for the image: header, the extra chunks, the image data in one IDAT, end.
Bytes EncodeTestPng(const RawImage& image, bool interlaced, const std::vector<ExtraChunk>& extra = {},
                    int filter = kCycleFilters);

}  // namespace vantrell::test
