#include "ui/row_order.h"

#include <algorithm>
#include <numeric>

#include "ui/ascii_case.h"

namespace vantrell {

RowOrder AfterHeaderClick(const RowOrder& current, int column) {
  if (current.column == column) return {column, !current.descending};
  return {column, false};
}

bool LessIgnoringCase(std::string_view left, std::string_view right) {
  return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                      [](char a, char b) { return FoldAscii(a) < FoldAscii(b); });
}

std::vector<std::size_t> OrderedIndices(const std::vector<ListRow>& rows, const RowOrder& order) {
  std::vector<std::size_t> indices(rows.size());
  std::iota(indices.begin(), indices.end(), std::size_t{0});
  if (order.column == RowOrder::kAsGiven) return indices;
  const auto column = static_cast<std::size_t>(order.column);
  std::stable_sort(indices.begin(), indices.end(), [&](std::size_t a, std::size_t b) {
    const std::string& left = CellText(rows[a], column);
    const std::string& right = CellText(rows[b], column);
    return order.descending ? LessIgnoringCase(right, left) : LessIgnoringCase(left, right);
  });
  return indices;
}

}  // namespace vantrell
