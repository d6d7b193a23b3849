#include "ui/column_sizing.h"

#include "ui/dpi_scaling.h"

namespace vantrell {

namespace {

int Clamp(const ColumnSpec& column, int width) {
  if (column.minWidth > 0 && width < column.minWidth) return column.minWidth;
  if (column.maxWidth > 0 && width > column.maxWidth) return column.maxWidth;
  return width;
}

}  // namespace

std::vector<int> SizeColumns(int clientWidth, const std::vector<ColumnSpec>& columns) {
  std::vector<int> widths;
  std::vector<bool> inPlay;
  int work = clientWidth;
  for (const ColumnSpec& column : columns) {
    widths.push_back(column.width);
    inPlay.push_back(column.autoSize);
    if (!column.autoSize) work -= column.width;
  }
  for (;;) {
    int count = 0;
    for (bool playing : inPlay) count += playing ? 1 : 0;
    if (count == 0) break;
    int share = work / count;
    int remainder = work % count;
    bool first = true;
    std::vector<std::size_t> leaving;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (!inPlay[i]) continue;
      int given = first ? share + remainder : share;
      first = false;
      widths[i] = Clamp(columns[i], given);
      if (widths[i] != given) leaving.push_back(i);
    }
    if (leaving.empty()) break;
    for (std::size_t i : leaving) {
      inPlay[i] = false;
      work -= widths[i];
    }
  }
  return widths;
}

std::vector<ColumnSpec> ColumnLimitsAtDpi(std::vector<ColumnSpec> columns, int dpi) {
  for (ColumnSpec& column : columns) {
    column.minWidth = ScaleToDpi(column.minWidth, dpi);
    column.maxWidth = ScaleToDpi(column.maxWidth, dpi);
  }
  return columns;
}

}  // namespace vantrell
