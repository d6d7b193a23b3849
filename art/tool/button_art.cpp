#include <cmath>
#include <numbers>

#include "artwork.h"

namespace vantrell::art {
namespace {

constexpr Point kCentre{24, 24};
constexpr double kDiscRadius = 21;
constexpr double kRimWidth = 1.3;

struct Palette {
  Colour rim, light, base;
};

const Palette kGreen{Rgb(0x1E, 0x6B, 0x1E), Rgb(0xA6, 0xE8, 0x70), Rgb(0x2E, 0x9A, 0x2E)};
const Palette kBlue{Rgb(0x15, 0x3E, 0x8A), Rgb(0x9A, 0xCB, 0xFF), Rgb(0x1F, 0x5F, 0xD0)};
const Palette kRed{Rgb(0x8A, 0x14, 0x14), Rgb(0xFF, 0x96, 0x82), Rgb(0xCC, 0x22, 0x22)};
const Palette kGrey{Rgb(0x48, 0x48, 0x48), Rgb(0xF0, 0xF0, 0xF0), Rgb(0x88, 0x88, 0x88)};

// Soft shadow, dark rim, lit body and a gloss on the upper half, for any outline.
void DrawBody(Canvas& canvas, const Shape& outline, const Palette& palette, double top, double bottom) {
  canvas.FillSoft(Move(outline, 0.6, 1.4), Solid(Rgb(0, 0, 0)), 3, 0.35);
  canvas.Fill(outline, Solid(palette.rim));
  const Shape body = Grow(outline, -kRimWidth);
  canvas.Fill(body, Radial({18, 14}, 30, palette.light, palette.base));
  const double middle = (top + bottom) / 2;
  const Shape upper = Intersect(Grow(body, -1.2), Disc({24, middle - 36}, 38));
  canvas.Fill(upper, Linear({0, top}, Rgb(255, 255, 255, 0.55), {0, middle}, Rgb(255, 255, 255, 0.08)));
}

Canvas ButtonCanvas(ArtScale scale) {
  return Canvas(scale.Size(kButtonSize), scale.Size(kButtonSize), scale.Factor());
}

// A white symbol with a faint drop shadow, over a disc of the palette.
Canvas DiscWithSymbol(ArtScale scale, const Palette& palette, const Shape& symbol) {
  Canvas canvas = ButtonCanvas(scale);
  DrawBody(canvas, Disc(kCentre, kDiscRadius), palette, kCentre.y - kDiscRadius, kCentre.y + kDiscRadius);
  canvas.FillSoft(Move(symbol, 0.7, 1.1), Solid(Rgb(0, 0, 0)), 1.6, 0.35);
  canvas.Fill(symbol, Linear({0, 10}, Rgb(255, 255, 255), {0, 38}, Rgb(0xE6, 0xE6, 0xE6)));
  return canvas;
}

Shape Plus(double arm, double thickness) {
  return Union(RoundedBox({24 - arm, 24 - thickness / 2}, {24 + arm, 24 + thickness / 2}, 1.5),
               RoundedBox({24 - thickness / 2, 24 - arm}, {24 + thickness / 2, 24 + arm}, 1.5));
}

}  // namespace

Canvas DrawExitButton(ArtScale scale) {
  Canvas canvas = ButtonCanvas(scale);
  const Shape arrow = Grow(Polygon({{6, 24}, {22, 8.5}, {22, 17}, {41.5, 17}, {41.5, 31}, {22, 31}, {22, 39.5}}), 1.2);
  DrawBody(canvas, arrow, kGreen, 7, 41);
  return canvas;
}

Canvas DrawAboutButton(ArtScale scale) {
  const Shape letter = Union({Disc({24, 14.5}, 3.3), RoundedBox({21, 20}, {27, 35.5}, 1.2),
                              RoundedBox({18.5, 20}, {27, 23}, 1), RoundedBox({18.5, 32.5}, {29.5, 35.5}, 1)});
  return DiscWithSymbol(scale, kBlue, letter);
}

Canvas DrawClearButton(ArtScale scale) { return DiscWithSymbol(scale, kGreen, Plus(11.5, 6.5)); }

Canvas DrawDeleteButton(ArtScale scale) {
  return DiscWithSymbol(scale, kRed, Rotate(Plus(11.5, 6.2), kCentre, std::numbers::pi / 4));
}

Canvas DrawCreateButton(ArtScale scale) {
  return DiscWithSymbol(scale, kGreen, Stroke({{14, 24.5}, {21, 31.5}, {34, 16.5}}, 5.6));
}

Canvas DrawRefreshButton(ArtScale scale) {
  constexpr int kTeeth = 8;
  std::vector<Shape> parts{Disc(kCentre, 15)};
  for (int k = 0; k < kTeeth; ++k) {
    const Shape tooth = RoundedBox({24 - 3.6, 24 - 21.5}, {24 + 3.6, 24 - 12}, 1.6);
    parts.push_back(Rotate(tooth, kCentre, k * 2 * std::numbers::pi / kTeeth));
  }
  const Shape cog = Subtract(Union(parts), Disc(kCentre, 6.2));
  Canvas canvas = ButtonCanvas(scale);
  DrawBody(canvas, cog, kGrey, 2.5, 45.5);
  // A groove round the hub gives the wheel some depth.
  canvas.Fill(Arc(kCentre, 10.5, 0, 2 * std::numbers::pi, 1.1), Solid(Rgb(0x50, 0x50, 0x50)), 0.45);
  return canvas;
}

}  // namespace vantrell::art
