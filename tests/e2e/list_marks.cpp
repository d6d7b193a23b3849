#include "e2e/list_marks.h"

#include <cstdlib>

#include "e2e/control_reading.h"
#include "e2e/screen_pixels.h"

namespace vantrell::e2e {

namespace {

bool Near(const Rgb& pixel, COLORREF colour) {
  return std::abs(pixel.red - GetRValue(colour)) < 8 && std::abs(pixel.green - GetGValue(colour)) < 8 &&
         std::abs(pixel.blue - GetBValue(colour)) < 8;
}

}  // namespace

RECT CaptionCell(const MainWindowView& main, int row) {
  RECT cell = RowScreenRect(main.Program().Handle(), main.List(), row);
  cell.right = cell.left + ColumnWidths(main.List())[0];
  InflateRect(&cell, -3, -2);
  return cell;
}

int PixelsOfColour(const RECT& cell, COLORREF colour) {
  const ScreenPixels pixels(cell);
  int count = 0;
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) {
      if (Near(pixels.At(x, y), colour)) ++count;
    }
  }
  return count;
}

bool CaptionDrawnIn(const MainWindowView& main, int row, int colour, int other) {
  const RECT cell = CaptionCell(main, row);
  return PixelsOfColour(cell, GetSysColor(colour)) > 20 && PixelsOfColour(cell, GetSysColor(other)) == 0;
}

std::vector<bool> CaptionInk(const MainWindowView& main, int row, int colour) {
  const ScreenPixels pixels(CaptionCell(main, row));
  std::vector<bool> ink;
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) ink.push_back(Near(pixels.At(x, y), GetSysColor(colour)));
  }
  return ink;
}

}  // namespace vantrell::e2e
