#pragma once
// A copy of part of the screen, as the user sees it, to look for what was drawn.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace vantrell::e2e {

struct Rgb {
  int red, green, blue;
};

class ScreenPixels {
 public:
  explicit ScreenPixels(const RECT& screenRect);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // x and y are relative to the captured rectangle's top-left corner.
  Rgb At(int x, int y) const;

  // The captured columns that hold at least one pixel matching `matches`, as runs of
  // neighbouring columns: each run is one drawn shape, left to right.
  struct Run {
    int left, right;  // right is exclusive
    int centreY;      // mean row of the matching pixels
  };
  std::vector<Run> ColumnRuns(const std::function<bool(Rgb)>& matches) const;

 private:
  int width_, height_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace vantrell::e2e
