#pragma once
// Plain pixel geometry shared by the layout rules of the component kit: a rectangle as the
// windowing layer keeps a control's bounds (left, top, width, height, in the parent's client
// coordinates) and a point. Win32 code converts to and from RECT/POINT at its edge.

namespace vantrell {

struct ControlRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool operator==(const ControlRect&) const = default;
};

struct ControlPoint {
  int x = 0;
  int y = 0;

  bool operator==(const ControlPoint&) const = default;
};

}  // namespace vantrell
