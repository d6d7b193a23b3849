#include "graphics/per_pixel_draw.h"

#include <algorithm>
#include <utility>

namespace vantrell {

namespace {

constexpr int kBlue = 0, kGreen = 1, kRed = 2;

inline std::uint8_t Blend(unsigned s, unsigned d, unsigned a) {
  return std::uint8_t((s * a + (255 - a) * d + 255) >> 8);
}

inline void BlendPixel(std::uint8_t* out, unsigned blue, unsigned green, unsigned red, unsigned a) {
  out[kBlue] = Blend(blue, out[kBlue], a);
  out[kGreen] = Blend(green, out[kGreen], a);
  out[kRed] = Blend(red, out[kRed], a);
}

// The source index of destination index i: trunc(i / factor), kept inside the picture.
inline int Sample(int i, double factor, int size) { return std::min(static_cast<int>(i / factor), size - 1); }

inline unsigned PaletteIndex(const std::uint8_t* row, int x, unsigned bits) {
  switch (bits) {
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1u;
    case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xFu;
    default: return row[x];
  }
}

// Runs `blend(row, alphaRow, sx, out)` for every destination pixel with its source column
// and row; stops with false as soon as `blend` answers false.
template <bool Stretched, typename BlendPixelAt>
bool ForEachDestinationPixel(const PerPixelSource& source, const BgraView& destination, BlendPixelAt blend) {
  const double fx = double(destination.width) / source.width;
  const double fy = double(destination.height) / source.height;
  for (int j = 0; j < destination.height; ++j) {
    const int sy = Stretched ? Sample(j, fy, source.height) : j;
    const std::uint8_t* row = source.top_row + sy * source.stride;
    const std::uint8_t* alphaRow = source.alpha ? source.alpha + std::size_t(sy) * source.width : nullptr;
    std::uint8_t* out = destination.Row(j);
    for (int i = 0; i < destination.width; ++i, out += 4) {
      const int sx = Stretched ? Sample(i, fx, source.width) : i;
      if (!blend(row, alphaRow, sx, out)) return false;
    }
  }
  return true;
}

template <typename BlendPixelAt>
bool Draw(const PerPixelSource& source, const BgraView& destination, BlendPixelAt blend) {
  const bool stretched = destination.width != source.width || destination.height != source.height;
  return stretched ? ForEachDestinationPixel<true>(source, destination, blend)
                   : ForEachDestinationPixel<false>(source, destination, blend);
}

}  // namespace

std::optional<DestinationArea> NormalisedArea(int left, int top, int right, int bottom) {
  if (right == left || bottom == top) return std::nullopt;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  return DestinationArea{left, top, right - left, bottom - top};
}

bool DrawPerPixel(const PerPixelSource& source, const BgraView& destination) {
  if (source.width <= 0 || source.height <= 0 || destination.width <= 0 || destination.height <= 0) return true;
  switch (source.store) {
    case PerPixelStore::kRgb24:
      // Fully transparent pixels are skipped and fully opaque ones copied.
      return Draw(source, destination, [](const std::uint8_t* row, const std::uint8_t* alpha, int x, std::uint8_t* out) {
        const unsigned a = alpha[x];
        if (a == 0) return true;
        const std::uint8_t* px = row + 3 * x;
        if (a == 255) {
          out[kBlue] = px[kBlue];
          out[kGreen] = px[kGreen];
          out[kRed] = px[kRed];
        } else {
          BlendPixel(out, px[kBlue], px[kGreen], px[kRed], a);
        }
        return true;
      });
    case PerPixelStore::kGrey8:
      return Draw(source, destination, [](const std::uint8_t* row, const std::uint8_t* alpha, int x, std::uint8_t* out) {
        BlendPixel(out, row[x], row[x], row[x], alpha[x]);
        return true;
      });
    case PerPixelStore::kPalette: {
      const unsigned bits = source.bits_per_pixel;
      const unsigned count = unsigned(std::max(0, source.palette_count));
      const RgbQuad* colours = source.colours;
      const std::uint8_t* opacity = source.alpha_table;
      return Draw(source, destination, [=](const std::uint8_t* row, const std::uint8_t*, int x, std::uint8_t* out) {
        const unsigned k = PaletteIndex(row, x, bits);
        if (k >= count) return false;
        const RgbQuad& colour = colours[k];
        BlendPixel(out, colour.blue, colour.green, colour.red, opacity[k]);
        return true;
      });
    }
  }
  return true;
}

}  // namespace vantrell
