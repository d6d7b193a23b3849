#include "png_file.h"

#include <zlib.h>

#include <cstdlib>
#include <stdexcept>

namespace vantrell::art {
namespace {

constexpr int kChannels = 4;
constexpr uint32_t kPixelsPerMetreAt96Dpi = 3780;

void PutChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
  PutBe32(out, uint32_t(data.size()));
  const size_t crc_from = out.size();
  PutText(out, type);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0, out.data() + crc_from, uInt(out.size() - crc_from));
  PutBe32(out, uint32_t(crc));
}

uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return uint8_t(a);
  return uint8_t(pb <= pc ? b : c);
}

// One filtered row for each of the five filters; the one with the smallest sum of
// magnitudes is kept (the usual heuristic, and deterministic).
Bytes FilterRows(int width, int height, const Bytes& raw) {
  const size_t stride = size_t(width) * kChannels;
  const Bytes zero(stride, 0);
  Bytes out;
  Bytes candidate(stride);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = raw.data() + y * stride;
    const uint8_t* up = y > 0 ? row - stride : zero.data();
    Bytes best;
    long best_sum = -1;
    int best_type = 0;
    for (int type = 0; type < 5; ++type) {
      long sum = 0;
      for (size_t i = 0; i < stride; ++i) {
        const int left = i >= kChannels ? row[i - kChannels] : 0;
        const int corner = i >= kChannels ? up[i - kChannels] : 0;
        int predictor = 0;
        switch (type) {
          case 1: predictor = left; break;
          case 2: predictor = up[i]; break;
          case 3: predictor = (left + up[i]) / 2; break;
          case 4: predictor = Paeth(left, up[i], corner); break;
          default: break;
        }
        candidate[i] = uint8_t(row[i] - predictor);
        sum += std::abs(int(int8_t(candidate[i])));
      }
      if (best_sum < 0 || sum < best_sum) {
        best_sum = sum;
        best = candidate;
        best_type = type;
      }
    }
    out.push_back(uint8_t(best_type));
    out.insert(out.end(), best.begin(), best.end());
  }
  return out;
}

Bytes Deflate(const Bytes& data) {
  uLongf size = compressBound(uLong(data.size()));
  Bytes out(size);
  if (compress2(out.data(), &size, data.data(), uLong(data.size()), Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("deflate failed");
  }
  out.resize(size);
  return out;
}

Bytes TextChunk(std::string_view keyword, std::string_view text) {
  Bytes data;
  PutText(data, keyword);
  data.push_back(0);
  PutText(data, text);
  return data;
}

}  // namespace

Bytes EncodePng(int width, int height, const std::vector<Pixel8>& pixels, std::string_view title, int dpi) {
  Bytes raw;
  raw.reserve(pixels.size() * kChannels);
  for (const Pixel8& p : pixels) raw.insert(raw.end(), {p.r, p.g, p.b, p.a});

  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes ihdr;
  PutBe32(ihdr, uint32_t(width));
  PutBe32(ihdr, uint32_t(height));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // depth 8, RGBA, deflate, adaptive filters, not interlaced
  PutChunk(out, "IHDR", ihdr);
  PutChunk(out, "sBIT", Bytes{8, 8, 8, 8});
  Bytes phys;
  const uint32_t pixels_per_metre = kPixelsPerMetreAt96Dpi * uint32_t(dpi) / 96;
  PutBe32(phys, pixels_per_metre);
  PutBe32(phys, pixels_per_metre);
  phys.push_back(1);  // unit: metre
  PutChunk(out, "pHYs", phys);
  PutChunk(out, "tEXt", TextChunk("Title", title));
  PutChunk(out, "tEXt", TextChunk("Author", "The Vantrell project"));
  PutChunk(out, "IDAT", Deflate(FilterRows(width, height, raw)));
  PutChunk(out, "IEND", Bytes{});
  return out;
}

}  // namespace vantrell::art
