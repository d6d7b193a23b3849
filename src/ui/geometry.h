#pragma once
// Plain rectangles and sizes for the portable layout arithmetic (pixels, parent client
// coordinates).

namespace vantrell {

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  // The right and bottom edges are outside, as for a Windows RECT.
  bool Contains(int x, int y) const { return x >= left && x < Right() && y >= top && y < Bottom(); }
  bool operator==(const Bounds&) const = default;
};

}  // namespace vantrell
