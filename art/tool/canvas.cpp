#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace vantrell::art {
namespace {

constexpr int kSamples = 4;

uint8_t ToByte(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

}  // namespace

Colour Rgb(int r, int g, int b, double a) { return {r / 255.0, g / 255.0, b / 255.0, a}; }

Colour Mix(Colour from, Colour to, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Paint Solid(Colour c) {
  return [=](Point) { return c; };
}

Paint Linear(Point a, Colour from, Point b, Colour to) {
  const double ex = b.x - a.x, ey = b.y - a.y, len2 = ex * ex + ey * ey;
  return [=](Point p) { return Mix(from, to, ((p.x - a.x) * ex + (p.y - a.y) * ey) / len2); };
}

Paint Radial(Point centre, double radius, Colour inner, Colour outer) {
  return [=](Point p) { return Mix(inner, outer, std::hypot(p.x - centre.x, p.y - centre.y) / radius); };
}

Paint Place(Paint paint, Placement where) {
  return [=](Point p) { return paint(where.Invert(p)); };
}

Canvas::Canvas(int width, int height, double scale)
    : width_(width), height_(height), scale_(scale), px_(size_t(width) * height) {}

void Canvas::Blend(int x, int y, Colour c, double coverage) {
  const double a = c.a * coverage;
  if (a <= 0) return;
  Premultiplied& d = px_[size_t(y) * width_ + x];
  d.r = c.r * a + d.r * (1 - a);
  d.g = c.g * a + d.g * (1 - a);
  d.b = c.b * a + d.b * (1 - a);
  d.a = a + d.a * (1 - a);
}

void Canvas::Fill(const Shape& shape, const Paint& paint, double opacity) {
  constexpr double step = 1.0 / kSamples;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      double covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double d = shape(OnGrid(x + (sx + 0.5) * step, y + (sy + 0.5) * step)) * scale_;
          covered += std::clamp(0.5 - d / step, 0.0, 1.0);
        }
      }
      Blend(x, y, paint(OnGrid(x + 0.5, y + 0.5)), opacity * covered / (kSamples * kSamples));
    }
  }
}

void Canvas::FillSoft(const Shape& shape, const Paint& paint, double softness, double opacity) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Point p = OnGrid(x + 0.5, y + 0.5);
      Blend(x, y, paint(p), opacity * std::clamp(0.5 - shape(p) / softness, 0.0, 1.0));
    }
  }
}

void Canvas::Fill(const Shape& shape, const Paint& paint, Placement where, double opacity) {
  Fill(Place(shape, where), Place(paint, where), opacity);
}

void Canvas::FillSoft(const Shape& shape, const Paint& paint, double softness, Placement where, double opacity) {
  FillSoft(Place(shape, where), Place(paint, where), softness * where.scale, opacity);
}

std::vector<Pixel8> Canvas::Pixels() const {
  std::vector<Pixel8> out(px_.size());
  for (size_t i = 0; i < px_.size(); ++i) {
    const Premultiplied& p = px_[i];
    const uint8_t a = ToByte(p.a);
    if (a == 0) continue;  // fully transparent pixels carry no colour
    out[i] = {ToByte(p.r / p.a), ToByte(p.g / p.a), ToByte(p.b / p.a), a};
  }
  return out;
}

std::vector<Pixel8> Canvas::PixelsOver(Colour bg) const {
  std::vector<Pixel8> out(px_.size());
  for (size_t i = 0; i < px_.size(); ++i) {
    const Premultiplied& p = px_[i];
    out[i] = {ToByte(p.r + bg.r * (1 - p.a)), ToByte(p.g + bg.g * (1 - p.a)), ToByte(p.b + bg.b * (1 - p.a)), 255};
  }
  return out;
}

}  // namespace vantrell::art
