#pragma once
// Shares a list's client width among its auto-sized columns.
#include <vector>

namespace vantrell {

struct ColumnSpec {
  bool autoSize = true;
  int width = 0;     // the current width; kept for columns that are not auto-sized
  int minWidth = 0;  // 0: no minimum
  int maxWidth = 0;  // 0: no maximum
};

// Work width = client width minus the fixed columns. Repeatedly: every column in play gets
// work div n, the first of them work div n + work mod n, clamped to its limits; a column whose
// clamped width differs from its share leaves play and its width leaves the work width.
// Stops when none is in play or a pass removes none. Returns every column's new width.
std::vector<int> SizeColumns(int clientWidth, const std::vector<ColumnSpec>& columns);

// The columns with their designed minimum and maximum widths at the screen's scale; a width
// already given in pixels (a fixed column's) stays.
std::vector<ColumnSpec> ColumnLimitsAtDpi(std::vector<ColumnSpec> columns, int dpi);

}  // namespace vantrell
