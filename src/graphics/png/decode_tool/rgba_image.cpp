#include "graphics/png/decode_tool/rgba_image.h"

#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/packed_samples.h"
#include "graphics/png/picture.h"

namespace vantrell {

std::vector<std::uint8_t> PictureToRgba(const TPngPicture& picture) {
  const TPngChunkIHDR& header = picture.Header();
  std::uint32_t width = header.Width();
  std::uint32_t height = header.Height();
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  unsigned bits = header.StoredBitsPerPixel();
  std::uint8_t* out = rgba.data();
  for (std::uint32_t y = 0; y < height; ++y) {
    const std::uint8_t* row = header.StoreRow(y);
    const std::uint8_t* alpha = header.AlphaRow(y);
    for (std::uint32_t x = 0; x < width; ++x, out += 4) {
      if (header.HasColourTable()) {
        const RgbQuad& entry = header.Description().colors[GetStoredSample(row, x, bits)];
        out[0] = entry.red;
        out[1] = entry.green;
        out[2] = entry.blue;
      } else {
        out[0] = row[3 * x + 2];
        out[1] = row[3 * x + 1];
        out[2] = row[3 * x];
      }
      out[3] = alpha ? alpha[x] : 255;
    }
  }
  return rgba;
}

}  // namespace vantrell
