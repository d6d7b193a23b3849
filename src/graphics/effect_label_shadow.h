#pragma once
// The effect label's shadow: the blur of the text mask in a grid of byte cells one cell
// larger than the work bitmap on every side, and the compositing of shadow and background.
//
// A paint of a shadowed label, with the work bitmap `work` of W x H pixels:
//   1. draw the text in white on black into `work` (the mask);
//   2. blur.Build(work, blurCount);
//   3. transparent label: copy what is painted under the label into `work`, then
//      CompositeOverBackground(work, blur, shadow); opaque label:
//      CompositeOverColour(work, blur, shadow, label colour);
//   4. copy `work` onto the label and draw the text on top.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/bgra_view.h"
#include "graphics/effect_label_paint.h"

namespace vantrell {

class ShadowBlur {
 public:
  // Sets the grid of (W + 2) x (H + 2) cells to 0, growing the buffer first when it is too
  // small (it never shrinks, so painting at a size reached before allocates nothing). Then
  // `passes` times: every pixel of `mask` whose blue byte is not 0 sets its cell to 255, and
  // every inner cell, rows from the top and each row from the left, becomes the average of its
  // four neighbours, in place (cells above and to the left already hold this pass's values).
  void Build(const BgraView& mask, int passes);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The shadow's opacity at pixel (x, y) of the work bitmap.
  std::uint8_t Alpha(int x, int y) const { return cells_[std::size_t(y + 1) * (width_ + 2) + x + 1]; }
  std::size_t Capacity() const { return cells_.size(); }

 private:
  std::vector<std::uint8_t> cells_;
  int width_ = 0;
  int height_ = 0;
};

// Transparent label: `work` holds the background; each colour byte becomes
// (byte x (255 - a) + shadow x a) div 256. The fourth byte is left alone.
void CompositeOverBackground(const BgraView& work, const ShadowBlur& blur, Rgb8 shadow);

// Opaque label: each colour byte becomes (shadow x a + label colour x (255 - a)) div 256.
void CompositeOverColour(const BgraView& work, const ShadowBlur& blur, Rgb8 shadow, Rgb8 label);

}  // namespace vantrell
