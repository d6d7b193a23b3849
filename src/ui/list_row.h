#pragma once
// One row of a report list: its caption and the texts of its further columns, in UTF-8.
#include <string>
#include <vector>

namespace vantrell {

struct ListRow {
  std::string caption;
  std::vector<std::string> subItems;
  // When not empty, something is wrong with the row: it is drawn muted and shows this as its tooltip.
  std::string note;
  // When not empty, the row is as it should be but stands in a relation the user should know of:
  // it is drawn in italic, and its tooltip shows this after the note.
  std::string remark;
};

// The row's text in `column` (0 is the caption); empty when the row has no such cell.
const std::string& CellText(const ListRow& row, std::size_t column);

}  // namespace vantrell
