#include "artwork.h"

namespace vantrell::art {
namespace {

// Typical button face; edge pixels are blended over it, nearly bare ones take the key colour.
const Colour kButtonFace = Rgb(0xF0, 0xF0, 0xF0);
constexpr uint8_t kKeyBelowAlpha = 64;

Shape CheckMark(double dx, double dy) { return Move(Stroke({{3.5, 9.5}, {7.2, 13.2}, {14.5, 4.8}}, 2.9), dx, dy); }

// Copies the canvas into the image at `column` of a two-image strip.
void PutImage(const Canvas& canvas, int column, std::vector<Pixel8>& out) {
  const int size = canvas.Width();
  const std::vector<Pixel8> straight = canvas.Pixels();
  const std::vector<Pixel8> flat = canvas.PixelsOver(kButtonFace);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const size_t from = size_t(y) * size + x;
      if (straight[from].a >= kKeyBelowAlpha) out[size_t(y) * 2 * size + column + x] = flat[from];
    }
  }
}

}  // namespace

std::vector<Pixel8> DrawOkGlyph(ArtScale scale) {
  const int size = scale.Size(kOkGlyphSize);
  std::vector<Pixel8> out(size_t(2) * size * size, kOkGlyphKeyColour);
  Canvas normal(size, size, scale.Factor());
  normal.Fill(CheckMark(0, 0), Linear({0, 4}, Rgb(0x3C, 0xB4, 0x3C), {0, 14}, Rgb(0x0C, 0x70, 0x0C)));
  PutImage(normal, 0, out);
  // Disabled: engraved, a white copy one pixel down and right under a grey one.
  Canvas disabled(size, size, scale.Factor());
  const double shift = scale.WholePixels(1);
  disabled.Fill(CheckMark(shift, shift), Solid(Rgb(255, 255, 255)));
  disabled.Fill(CheckMark(0, 0), Solid(Rgb(0x80, 0x80, 0x80)));
  PutImage(disabled, size, out);
  return out;
}

}  // namespace vantrell::art
