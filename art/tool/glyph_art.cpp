#include <algorithm>
#include <cmath>
#include <numbers>

#include "artwork.h"

namespace vantrell::art {
namespace {

constexpr double kPi = std::numbers::pi;

const Colour kFolderEdge = Rgb(0x9A, 0x6A, 0x10);

void DrawClosedFolder(Canvas& canvas, Placement where) {
  const Shape folder = Union(RoundedBox({2, 3.5}, {8.5, 7}, 1), RoundedBox({2, 5}, {18, 15.5}, 1));
  canvas.Fill(folder, Solid(kFolderEdge), where);
  canvas.Fill(Grow(folder, -0.9), Linear({0, 4}, Rgb(0xFF, 0xE6, 0x90), {0, 15}, Rgb(0xF0, 0xB4, 0x3C)), where);
  canvas.Fill(Segment({3, 7.2}, {17, 7.2}, 0.8), Solid(Rgb(0xFF, 0xF6, 0xD0)), where);
}

void DrawOpenFolderWithArrow(Canvas& canvas, Placement where) {
  const Shape back = Union(RoundedBox({1.5, 7.5}, {6.5, 10}, 0.8), RoundedBox({1.5, 8.5}, {15, 16}, 0.8));
  canvas.Fill(back, Solid(kFolderEdge), where);
  canvas.Fill(Grow(back, -0.9), Solid(Rgb(0xE0, 0xA8, 0x38)), where);
  const Shape flap = Polygon({{4.5, 11}, {19, 11}, {15.8, 16}, {1.5, 16}});
  canvas.Fill(flap, Solid(kFolderEdge), where);
  canvas.Fill(Grow(flap, -0.9), Linear({0, 11}, Rgb(0xFF, 0xEA, 0x9A), {0, 16}, Rgb(0xF4, 0xC0, 0x4C)), where);

  // The arrow curves from the left over the top and points down into the folder.
  const Point centre{10, 8};
  const double radius = 5;
  const double end = 1.92 * kPi;
  const Colour blue = Rgb(0x1F, 0x5F, 0xD0);
  canvas.Fill(Arc(centre, radius, 1.08 * kPi, end, 1.7), Solid(blue), where);
  const Point tip_base{centre.x + radius * std::cos(end), centre.y + radius * std::sin(end)};
  const Point along{-std::sin(end), std::cos(end)};
  const Point across{along.y, -along.x};
  canvas.Fill(Polygon({{tip_base.x + along.x * 3, tip_base.y + along.y * 3},
                       {tip_base.x + across.x * 2.4, tip_base.y + across.y * 2.4},
                       {tip_base.x - across.x * 2.4, tip_base.y - across.y * 2.4}}),
              Solid(blue), where);
}

uint8_t Grey(const Pixel8& p) { return uint8_t((p.r * 30 + p.g * 59 + p.b * 11) / 100); }

}  // namespace

std::vector<Pixel8> DrawFolderGlyph(FolderGlyph kind, ArtScale scale) {
  const auto draw = kind == FolderGlyph::kClosed ? DrawClosedFolder : DrawOpenFolderWithArrow;
  const int cell_width = scale.Size(kGlyphWidth), cell_height = scale.Size(kGlyphHeight);
  Canvas normal(cell_width, cell_height, scale.Factor()), pressed(cell_width, cell_height, scale.Factor());
  draw(normal, {});
  const double shift = scale.WholePixels(1);
  draw(pressed, {1, shift, shift});
  const std::vector<Pixel8> images[3] = {normal.Pixels(), normal.Pixels(), pressed.Pixels()};

  const int width = 3 * cell_width;
  std::vector<Pixel8> out(size_t(width) * 2 * cell_height, Pixel8{0, 0, 0, 255});
  for (int state = 0; state < 3; ++state) {
    for (int y = 0; y < cell_height; ++y) {
      for (int x = 0; x < cell_width; ++x) {
        Pixel8 p = images[state][size_t(y) * cell_width + x];
        if (state == 0) {
          // Disabled: a lighter grey of the normal image.
          const uint8_t g = uint8_t(std::min(255, 80 + Grey(p) * 2 / 3));
          p = {g, g, g, p.a};
        }
        const int column = state * cell_width + x;
        if (p.a > 0) out[size_t(y) * width + column] = {p.r, p.g, p.b, 255};
        const uint8_t mask = uint8_t(255 - p.a);
        out[size_t(y + cell_height) * width + column] = {mask, mask, mask, 255};
      }
    }
  }
  return out;
}

}  // namespace vantrell::art
