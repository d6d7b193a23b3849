#include "bmp_file.h"

namespace vantrell::art {

namespace {
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kPixelsPerMetreAt96Dpi = 3780;
}  // namespace

Bytes EncodeBmp24(int width, int height, const std::vector<Pixel8>& pixels) {
  const uint32_t stride = (uint32_t(width) * 3 + 3) & ~3u;
  const uint32_t image_size = stride * uint32_t(height);
  Bytes out;
  PutText(out, "BM");
  PutLe32(out, kFileHeaderSize + kInfoHeaderSize + image_size);
  PutLe32(out, 0);
  PutLe32(out, kFileHeaderSize + kInfoHeaderSize);
  PutLe32(out, kInfoHeaderSize);
  PutLe32(out, uint32_t(width));
  PutLe32(out, uint32_t(height));
  PutLe16(out, 1);   // planes
  PutLe16(out, 24);  // bits per pixel
  PutLe32(out, 0);   // BI_RGB
  PutLe32(out, image_size);
  PutLe32(out, kPixelsPerMetreAt96Dpi);
  PutLe32(out, kPixelsPerMetreAt96Dpi);
  PutLe32(out, 0);
  PutLe32(out, 0);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const Pixel8& p = pixels[size_t(y) * width + x];
      out.insert(out.end(), {p.b, p.g, p.r});
    }
    out.resize(out.size() + (stride - uint32_t(width) * 3), 0);
  }
  return out;
}

}  // namespace vantrell::art
