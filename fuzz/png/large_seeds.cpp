// png_large_seeds FOLDER: writes the seeds of the fuzz run on large inputs, files of
// megabytes that mutating the small committed seeds would take long to reach: large images,
// and files of thousands of chunks (texts, compressed texts that each inflate to the most a
// text may, image data cut into one-byte chunks). Written fresh for each run, not committed.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& to, const Bytes& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

Bytes BigEndian32(std::uint32_t value) {
  return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
          static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

void AppendChunk(Bytes& png, const char* type, const Bytes& data) {
  Append(png, BigEndian32(static_cast<std::uint32_t>(data.size())));
  Bytes typeAndData(type, type + 4);
  Append(typeAndData, data);
  Append(png, typeAndData);
  Append(png, BigEndian32(static_cast<std::uint32_t>(crc32(0, typeAndData.data(), static_cast<uInt>(typeAndData.size())))));
}

Bytes Zlib(const Bytes& data, int level) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes packed(size);
  compress2(packed.data(), &size, data.data(), static_cast<uLong>(data.size()), level);
  packed.resize(size);
  return packed;
}

// Signature and header of a width x height image, not interlaced.
Bytes Start(std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth, std::uint8_t colourType) {
  Bytes png{137, 80, 78, 71, 13, 10, 26, 10};
  Bytes header = BigEndian32(width);
  Append(header, BigEndian32(height));
  Append(header, {bitDepth, colourType, 0, 0, 0});
  AppendChunk(png, "IHDR", header);
  return png;
}

enum class Samples { kSmooth, kNoise };

// Rows of rowBytes bytes, each behind filter type `filter`: samples that change smoothly
// along and down the image, which compress far, or noise, which hardly compresses.
Bytes Rows(std::uint32_t height, std::size_t rowBytes, std::uint8_t filter, Samples samples = Samples::kSmooth) {
  Bytes rows;
  rows.reserve(height * (rowBytes + 1));
  std::uint32_t noise = 2463534242u;
  for (std::uint32_t y = 0; y < height; ++y) {
    rows.push_back(filter);
    for (std::size_t x = 0; x < rowBytes; ++x) {
      noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
      rows.push_back(static_cast<std::uint8_t>(samples == Samples::kNoise ? noise : (x * 3 + y * 5) / 7));
    }
  }
  return rows;
}

// The image data in chunks of at most `piece` bytes, then the end.
void Finish(Bytes& png, const Bytes& compressed, std::size_t piece) {
  for (std::size_t at = 0; at < compressed.size(); at += piece) {
    std::size_t size = compressed.size() - at < piece ? compressed.size() - at : piece;
    AppendChunk(png, "IDAT", Bytes(compressed.begin() + static_cast<std::ptrdiff_t>(at),
                                   compressed.begin() + static_cast<std::ptrdiff_t>(at + size)));
  }
  AppendChunk(png, "IEND", {});
}

Bytes LargeImage(std::uint32_t side, std::uint8_t bitDepth, std::uint8_t colourType, std::size_t bytesPerPixel,
                 std::uint8_t filter, Samples samples = Samples::kSmooth) {
  Bytes png = Start(side, side, bitDepth, colourType);
  Finish(png, Zlib(Rows(side, side * bytesPerPixel, filter, samples), 6), 65536);
  return png;
}

// A zTXt body after its keyword's NUL: method 0, then `size` letters deflated.
Bytes CompressedText(std::size_t size) {
  Bytes body{0};
  Append(body, Zlib(Bytes(size, 'a'), 9));
  return body;
}

// `count` text chunks of the given type around a small image, each keyword, NUL, then body.
Bytes ManyTexts(std::size_t count, const char* type, const Bytes& body) {
  Bytes png = Start(16, 16, 8, 2);
  Bytes data{'C', 'o', 'm', 'm', 'e', 'n', 't', 0};
  Append(data, body);
  for (std::size_t i = 0; i < count; ++i) AppendChunk(png, type, data);
  Finish(png, Zlib(Rows(16, 48, 1), 6), 65536);
  return png;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: png_large_seeds FOLDER\n");
    return 2;
  }
  Bytes stored = Start(256, 256, 8, 2);
  Finish(stored, Zlib(Rows(256, 768, 2), 0), 1);
  const std::pair<const char*, Bytes> seeds[] = {
      {"rgba8-2048", LargeImage(2048, 8, 6, 4, 4)},
      {"grey16-1024", LargeImage(1024, 16, 0, 2, 1)},
      {"rgb8-1536", LargeImage(1536, 8, 2, 3, 2)},
      {"noise-rgb8-1024", LargeImage(1024, 8, 2, 3, 0, Samples::kNoise)},
      {"texts-4096", ManyTexts(4096, "tEXt", Bytes(64, 'x'))},
      {"compressed-texts-4096", ManyTexts(4096, "zTXt", CompressedText(64))},
      {"most-inflating-texts-1000", ManyTexts(1000, "zTXt", CompressedText((4u << 20) - 1))},
      {"one-byte-idat-chunks", stored},
  };
  for (const auto& [name, png] : seeds) {
    std::ofstream out(std::string(argv[1]) + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
      std::fprintf(stderr, "png_large_seeds: cannot write %s in %s\n", name, argv[1]);
      return 1;
    }
    std::printf("%s: %zu bytes\n", name, png.size());
  }
  return 0;
}
