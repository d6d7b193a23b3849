#pragma once
// The browse button's glyph: which bitmap is current, the glyph's size and the button width it
// gives, which state image is drawn where, and the mask blend that draws it.
//
// A glyph bitmap is 24-bit; its upper half holds three state images of equal width side by side
// (states 0, 1, 2), its lower half a blend mask for each image at the same place. Mask 0 shows
// the glyph pixel, 255 lets the background through.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/geometry.h"

namespace vantrell {

// The state images side by side in a glyph bitmap.
inline constexpr int kStateImages = 3;

struct BitmapSize {
  int width = 0;
  int height = 0;

  bool operator==(const BitmapSize&) const = default;
};

// SelectGlyph step 1: the default glyph of the field's glyph name is current unless the field
// asks for its own Glyph and that one is not empty.
enum class GlyphSource { DefaultGlyph, CustomGlyph };
GlyphSource ChooseGlyphSource(bool useDefaultGlyph, BitmapSize customGlyph);

// Glyph width and height. `currentGlyph` is the size of the current glyph bitmap, or nullopt
// while none is set (a glyph name without default glyph). Only with UseDefaultGlyph does the
// current bitmap count; otherwise the custom glyph gives the size, and an empty one is 16 wide
// and 0 high.
BitmapSize GlyphSizeOf(bool useDefaultGlyph, std::optional<BitmapSize> currentGlyph,
                       BitmapSize customGlyph);

// SelectGlyph step 2: glyph width + 2 (scaled to the screen's dpi, like the glyph drawn for
// it), or 0 when there is no glyph width.
int GlyphButtonWidth(int glyphWidth, int dpi);

// State image drawn by the plain button: 2 while it is held down, otherwise 1.
int GlyphStateImage(bool buttonDown);

// Where one state image is taken from and where it lands on the button; both have the glyph's
// size.
struct GlyphPlacement {
  Bounds source;       // the state image in the glyph bitmap; its mask lies `source.height`
                       // rows further down
  Bounds destination;  // on the button; negative offsets for a glyph larger than the button

  bool operator==(const GlyphPlacement&) const = default;
};
GlyphPlacement PlaceGlyph(BitmapSize glyph, int stateImage, BitmapSize button);

// One channel of the mask blend: ((background - glyph) * mask + glyph * 256) >> 8.
std::uint8_t BlendGlyphChannel(std::uint8_t background, std::uint8_t glyph, std::uint8_t mask);

// A 24-bit image in memory, bytes B, G, R per pixel. Row 0 is the top row; `stride` is the
// distance in bytes from one row to the row below it. A bottom-up bitmap (the usual DIB layout)
// is described by pointing `pixels` at its last stored row with a negative stride: see
// FromDibBits.
template <typename Byte>
struct Bgr24Image {
  Byte* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;

  // A DIB's bits: rows padded to four bytes, stored bottom-up unless `topDown`.
  static Bgr24Image FromDibBits(Byte* bits, int width, int height, bool topDown) {
    const std::ptrdiff_t rowBytes = (static_cast<std::ptrdiff_t>(width) * 3 + 3) / 4 * 4;
    if (topDown || height <= 0) return {bits, width, height, rowBytes};
    return {bits + rowBytes * (height - 1), width, height, -rowBytes};
  }

  Byte* Pixel(int x, int y) const { return pixels + stride * y + static_cast<std::ptrdiff_t>(x) * 3; }
};
using Bgr24Bitmap = Bgr24Image<std::uint8_t>;
using ConstBgr24Bitmap = Bgr24Image<const std::uint8_t>;

// Blends the state image chosen by `placement` onto `button` with its mask, channel by channel
// (each channel with the mask's same channel). Pixels that fall outside the button or whose
// image or mask lies outside the glyph bitmap are left alone.
void BlendGlyph(const ConstBgr24Bitmap& glyphBitmap, const GlyphPlacement& placement,
                const Bgr24Bitmap& button);

}  // namespace vantrell
