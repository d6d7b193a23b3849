#include <numbers>

#include "artwork.h"

namespace vantrell::art {

void DrawPageUnderMagnifier(Canvas& canvas, Placement where) {
  const Colour black = Rgb(0, 0, 0);
  // The sheet, with its top-right corner folded over.
  const Shape sheet = Subtract(RoundedBox({6, 3}, {35, 44}, 1.5), Polygon({{27, 1}, {37, 1}, {37, 11}}));
  canvas.FillSoft(Move(sheet, 1, 1.5), Solid(black), 2.5, where, 0.3);
  canvas.Fill(sheet, Solid(Rgb(0x7A, 0x7A, 0x7A)), where);
  canvas.Fill(Grow(sheet, -1), Linear({6, 3}, Rgb(255, 255, 255), {35, 44}, Rgb(0xE8, 0xEC, 0xF0)), where);
  canvas.Fill(Grow(Polygon({{27, 3}, {27, 11}, {35, 11}}), 0.3), Solid(Rgb(0xC8, 0xCC, 0xD2)), where);

  // Lines of text: a short heading, then a paragraph.
  const double line_ends[] = {20, 25, 29, 31, 27, 31, 30, 24};
  for (int i = 0; i < 8; ++i) {
    const double y = 8.5 + i * 4.3 + (i > 0 ? 1.5 : 0);
    canvas.Fill(Segment({10.5, y}, {line_ends[i], y}, i == 0 ? 2.2 : 1.6), Solid(Rgb(0x4F, 0x63, 0x82)), where);
  }

  // The magnifying glass over the lower right of the sheet.
  const Point lens{29, 28};
  canvas.FillSoft(Move(Union(Disc(lens, 11.5), Segment({36, 35}, {44.5, 43.5}, 6)), 1, 1.5), Solid(black), 3, where,
                  0.35);
  canvas.Fill(Segment({36, 35}, {44.5, 43.5}, 6), Linear({38, 37}, Rgb(0x8A, 0x5A, 0x2A), {43, 42}, Rgb(0x4A, 0x2A, 0x10)),
              where);
  canvas.Fill(Segment({35, 34}, {37.6, 36.6}, 5.2), Solid(Rgb(0x70, 0x78, 0x84)), where);
  canvas.Fill(Subtract(Disc(lens, 11.5), Disc(lens, 9)),
              Linear({20, 19}, Rgb(0xB4, 0xC0, 0xD0), {38, 37}, Rgb(0x3A, 0x48, 0x5E)), where);
  canvas.Fill(Disc(lens, 9.2), Radial({26, 25}, 11, Rgb(0xE4, 0xF2, 0xFF, 0.25), Rgb(0x8C, 0xC0, 0xF0, 0.45)), where);
  canvas.Fill(Arc(lens, 6.3, 1.05 * std::numbers::pi, 1.45 * std::numbers::pi, 1.8), Solid(Rgb(255, 255, 255, 0.8)),
              where);
}

Canvas DrawProgramIcon(int size) {
  Canvas canvas(size, size);
  DrawPageUnderMagnifier(canvas, {size / 48.0, 0, 0});
  return canvas;
}

}  // namespace vantrell::art
