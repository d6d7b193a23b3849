#include "ui/list_row.h"

namespace vantrell {

const std::string& CellText(const ListRow& row, std::size_t column) {
  static const std::string kEmpty;
  if (column == 0) return row.caption;
  return column <= row.subItems.size() ? row.subItems[column - 1] : kEmpty;
}

}  // namespace vantrell
