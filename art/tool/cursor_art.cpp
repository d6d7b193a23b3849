#include "artwork.h"

namespace vantrell::art {

int CursorHotspotX(ArtScale scale) { return scale.Size(kCursorHotspotX); }
int CursorHotspotY(ArtScale scale) { return scale.Size(kCursorHotspotY); }

Canvas DrawHandPointer(ArtScale scale) {
  // Drawn a whole number of pixels below the top edge, so the outline's first row is the
  // finger tip and fully covered.
  const Shape hand = Move(Union({
      Segment({8, 3.5}, {8, 16}, 5),            // index finger, pointing up
      Segment({12.6, 11}, {12.6, 17}, 4.6),     // middle finger, folded
      Segment({16.9, 12}, {16.9, 18}, 4.4),     // ring finger
      Segment({20.9, 13.5}, {20.9, 19}, 4),     // little finger
      RoundedBox({5.5, 14}, {23, 27.5}, 4),     // palm
      Segment({6.5, 21.5}, {2.8, 16.5}, 4.4),   // thumb
  }), 0, scale.WholePixels(kCursorHotspotY));
  Canvas canvas(scale.Size(kCursorSize), scale.Size(kCursorSize), scale.Factor());
  canvas.Fill(Grow(hand, 1), Solid(Rgb(0, 0, 0)));
  canvas.Fill(hand, Solid(Rgb(255, 255, 255)));
  for (const double x : {10.5, 14.8, 18.9}) {
    canvas.Fill(Segment({x, 13.5 + (x - 10.5) / 4}, {x, 18.5 + (x - 10.5) / 4}, 0.9), Solid(Rgb(0, 0, 0)));
  }
  return canvas;
}

}  // namespace vantrell::art
