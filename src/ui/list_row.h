#pragma once
// One row of a report list: its caption and the texts of its further columns, in UTF-8.
#include <string>
#include <vector>

namespace vantrell {

struct ListRow {
  std::string caption;
  std::vector<std::string> subItems;
};

// The row's text in `column` (0 is the caption); empty when the row has no such cell.
const std::string& CellText(const ListRow& row, std::size_t column);

}  // namespace vantrell
