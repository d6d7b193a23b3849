#pragma once
// A floating-point RGBA picture (premultiplied alpha) that shapes are painted onto with
// anti-aliased edges, and its conversion to 8-bit pixels.
#include <cstdint>
#include <functional>
#include <vector>

#include "shape.h"

namespace vantrell::art {

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;  // 0..1, not premultiplied
};

Colour Rgb(int r, int g, int b, double a = 1);
Colour Mix(Colour from, Colour to, double t);

using Paint = std::function<Colour(Point)>;

Paint Solid(Colour c);
// Colour running from `from` at point a to `to` at point b, constant beyond the ends.
Paint Linear(Point a, Colour from, Point b, Colour to);
// Colour running from `inner` at the centre to `outer` at `radius` and beyond.
Paint Radial(Point centre, double radius, Colour inner, Colour outer);

Paint Place(Paint paint, Placement where);

struct Pixel8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel8&) const = default;
};

// Drawings are made on the 100 % grid; a canvas for another scale maps that grid onto its
// pixels, so every picture is drawn at its final size instead of being resized afterwards.
class Canvas {
 public:
  Canvas(int width, int height, double scale = 1);

  int Width() const { return width_; }
  int Height() const { return height_; }
  double Scale() const { return scale_; }

  // Paints `paint` inside `shape`, edges anti-aliased over 4 x 4 samples per pixel. Shapes,
  // paints and softness are in units of the 100 % grid.
  void Fill(const Shape& shape, const Paint& paint, double opacity = 1);
  // Paints with an edge `softness` pixels wide, for shadows and glows.
  void FillSoft(const Shape& shape, const Paint& paint, double softness, double opacity = 1);
  // The same, for a drawing made on its own grid.
  void Fill(const Shape& shape, const Paint& paint, Placement where, double opacity = 1);
  void FillSoft(const Shape& shape, const Paint& paint, double softness, Placement where, double opacity = 1);

  // 8-bit, not premultiplied, rows top to bottom.
  std::vector<Pixel8> Pixels() const;
  // The picture flattened over an opaque background colour.
  std::vector<Pixel8> PixelsOver(Colour background) const;

 private:
  struct Premultiplied {
    double r = 0, g = 0, b = 0, a = 0;
  };
  void Blend(int x, int y, Colour c, double coverage);
  // A pixel position on the 100 % grid.
  Point OnGrid(double x, double y) const { return {x / scale_, y / scale_}; }

  int width_;
  int height_;
  double scale_;
  std::vector<Premultiplied> px_;
};

}  // namespace vantrell::art
