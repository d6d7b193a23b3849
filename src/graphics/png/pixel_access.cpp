// The picture's pixel access: colours as 0x00BBGGRR, read from and written to the store.
#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/packed_samples.h"
#include "graphics/png/picture.h"

namespace vantrell {

namespace {

std::uint32_t Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return red | green << 8 | static_cast<std::uint32_t>(blue) << 16;
}

bool Inside(const TPngChunkIHDR& header, int x, int y) {
  return x >= 0 && y >= 0 && static_cast<std::uint32_t>(x) < header.Width() &&
         static_cast<std::uint32_t>(y) < header.Height();
}

// Scales a stored grey sample to 0..255.
std::uint8_t GreyLevel(std::uint8_t sample, unsigned bits) {
  switch (bits) {
    case 1: return sample ? 255 : 0;
    case 4: return static_cast<std::uint8_t>(sample * 17);
    default: return sample;
  }
}

// The colour-table entry nearest to the colour, among those the store's pixels can name;
// the first of equally near entries wins.
std::uint8_t NearestEntry(const TPngChunkIHDR& header, std::uint32_t colour) {
  int red = colour & 0xFF;
  int green = (colour >> 8) & 0xFF;
  int blue = (colour >> 16) & 0xFF;
  unsigned entries = header.StoredBitsPerPixel() >= 8 ? 256 : 1u << header.StoredBitsPerPixel();
  unsigned best = 0;
  long bestDistance = -1;
  for (unsigned i = 0; i < entries; ++i) {
    const RgbQuad& entry = header.Description().colors[i];
    long dr = entry.red - red;
    long dg = entry.green - green;
    long db = entry.blue - blue;
    long distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return static_cast<std::uint8_t>(best);
}

}  // namespace

std::uint32_t TPngPicture::GetPixel(int x, int y) const {
  const TPngChunkIHDR& header = Header();
  if (!Inside(header, x, y)) return 0;
  const std::uint8_t* row = header.StoreRow(static_cast<std::uint32_t>(y));
  auto column = static_cast<std::uint32_t>(x);
  unsigned bits = header.StoredBitsPerPixel();
  switch (header.ColourType()) {
    case kPalette: {
      const RgbQuad& entry = header.Description().colors[GetStoredSample(row, column, bits)];
      return Rgb(entry.red, entry.green, entry.blue);
    }
    case kGreyscale:
    case kGreyscaleAlpha: {
      std::uint8_t level = gamma_.gamma[GreyLevel(GetStoredSample(row, column, bits), bits)];
      return Rgb(level, level, level);
    }
    case kRgb:
    case kRgbAlpha: {
      const std::uint8_t* pixel = row + static_cast<std::size_t>(column) * 3;
      return Rgb(pixel[2], pixel[1], pixel[0]);
    }
    default: return 0;
  }
}

void TPngPicture::SetPixel(int x, int y, std::uint32_t colour) {
  const TPngChunkIHDR& header = Header();
  if (!Inside(header, x, y)) return;
  std::uint8_t* row = header.StoreRow(static_cast<std::uint32_t>(y));
  auto column = static_cast<std::uint32_t>(x);
  switch (header.ColourType()) {
    case kPalette:
    case kGreyscale:
    case kGreyscaleAlpha:
      PutStoredSample(row, column, header.StoredBitsPerPixel(), NearestEntry(header, colour));
      break;
    case kRgb:
    case kRgbAlpha: {
      std::uint8_t* pixel = row + static_cast<std::size_t>(column) * 3;
      pixel[0] = static_cast<std::uint8_t>(colour >> 16);
      pixel[1] = static_cast<std::uint8_t>(colour >> 8);
      pixel[2] = static_cast<std::uint8_t>(colour);
      break;
    }
    default: break;
  }
}

}  // namespace vantrell
