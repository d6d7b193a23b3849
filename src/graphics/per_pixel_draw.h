#pragma once
// Drawing a picture with per-pixel opacity onto 32-bit pixels that already hold the
// background: nearest-neighbour sampling when the destination is larger or smaller than
// the picture, and each colour byte blended as (s x a + (255 - a) x d + 255) div 256.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "graphics/bgra_view.h"
#include "graphics/surface.h"

namespace vantrell {

// How the picture's pixels are stored.
enum class PerPixelStore {
  kRgb24,    // blue, green, red; opacity from the alpha plane
  kGrey8,    // one grey sample (drawn as it is stored); opacity from the alpha plane
  kPalette,  // packed colour-table indices of 1, 4 or 8 bits; opacity from the alpha table
};

struct PerPixelSource {
  PerPixelStore store = PerPixelStore::kRgb24;
  int width = 0;
  int height = 0;
  const std::uint8_t* top_row = nullptr;  // the picture's top row in the store
  std::ptrdiff_t stride = 0;              // from one picture row to the next below it
  unsigned bits_per_pixel = 24;           // of the store: 24, 8, or for palettes 1, 4 or 8
  const std::uint8_t* alpha = nullptr;    // width x height bytes, top row first (kRgb24, kGrey8)
  const RgbQuad* colours = nullptr;       // the colour table (kPalette)
  int palette_count = 0;                  // entries the palette really has (kPalette)
  const std::uint8_t* alpha_table = nullptr;  // 256 opacities, one per index (kPalette)
};

// A destination rectangle made ready for drawing: edges swapped where right < left or
// bottom < top. Nothing when it has no width or no height.
struct DestinationArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const DestinationArea&) const = default;
};
std::optional<DestinationArea> NormalisedArea(int left, int top, int right, int bottom);

// Blends the picture, sampled to the destination's size, into `destination`. Answers false
// when a palette index lies at or beyond the palette's count (the destination is then
// partly drawn and should be thrown away).
[[nodiscard]] bool DrawPerPixel(const PerPixelSource& source, const BgraView& destination);

}  // namespace vantrell
