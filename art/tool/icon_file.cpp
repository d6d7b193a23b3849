#include "icon_file.h"

namespace vantrell::art {
namespace {

constexpr uint32_t kDirectoryHeaderSize = 6;
constexpr uint32_t kDirectoryEntrySize = 16;
constexpr uint32_t kInfoHeaderSize = 40;

// The DIB of one entry: header with doubled height, BGRA rows bottom-up, then the 1-bit AND
// mask (1 = transparent) with rows padded to 32 bits.
Bytes EntryImage(const IconImage& image) {
  const int n = image.size;
  const uint32_t mask_stride = ((uint32_t(n) + 31) / 32) * 4;
  Bytes out;
  PutLe32(out, kInfoHeaderSize);
  PutLe32(out, uint32_t(n));
  PutLe32(out, uint32_t(n) * 2);
  PutLe16(out, 1);
  PutLe16(out, 32);
  PutLe32(out, 0);
  PutLe32(out, uint32_t(n) * n * 4 + mask_stride * n);
  for (int i = 0; i < 4; ++i) PutLe32(out, 0);
  for (int y = n - 1; y >= 0; --y) {
    for (int x = 0; x < n; ++x) {
      const Pixel8& p = image.pixels[size_t(y) * n + x];
      out.insert(out.end(), {p.b, p.g, p.r, p.a});
    }
  }
  for (int y = n - 1; y >= 0; --y) {
    Bytes row(mask_stride, 0);
    for (int x = 0; x < n; ++x) {
      if (image.pixels[size_t(y) * n + x].a == 0) row[x / 8] |= uint8_t(0x80 >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

// type 1 = icon (fields: planes, bit count), 2 = cursor (fields: hotspot x, hotspot y).
Bytes Directory(uint16_t type, const std::vector<IconImage>& images, uint16_t field1, uint16_t field2) {
  std::vector<Bytes> bodies;
  for (const IconImage& image : images) bodies.push_back(EntryImage(image));
  Bytes out;
  PutLe16(out, 0);
  PutLe16(out, type);
  PutLe16(out, uint32_t(images.size()));
  uint32_t offset = kDirectoryHeaderSize + kDirectoryEntrySize * uint32_t(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    out.push_back(uint8_t(images[i].size));
    out.push_back(uint8_t(images[i].size));
    out.push_back(0);  // no colour table
    out.push_back(0);
    PutLe16(out, field1);
    PutLe16(out, field2);
    PutLe32(out, uint32_t(bodies[i].size()));
    PutLe32(out, offset);
    offset += uint32_t(bodies[i].size());
  }
  for (const Bytes& body : bodies) out.insert(out.end(), body.begin(), body.end());
  return out;
}

}  // namespace

Bytes EncodeIcon(const std::vector<IconImage>& images) { return Directory(1, images, 1, 32); }

Bytes EncodeCursor(const IconImage& image, int hotspot_x, int hotspot_y) {
  return Directory(2, {image}, uint16_t(hotspot_x), uint16_t(hotspot_y));
}

}  // namespace vantrell::art
