#include "ui/row_order.h"

#include <algorithm>
#include <numeric>

#include "ui/case_fold.h"

namespace vantrell {

RowOrder AfterHeaderClick(const RowOrder& current, int column) {
  if (current.column == column) return {column, !current.descending};
  return {column, false};
}

bool LessIgnoringCase(std::string_view left, std::string_view right) { return Folded(left) < Folded(right); }

std::vector<std::size_t> OrderedIndices(const std::vector<ListRow>& rows, const RowOrder& order) {
  std::vector<std::size_t> indices(rows.size());
  std::iota(indices.begin(), indices.end(), std::size_t{0});
  if (order.column == RowOrder::kAsGiven) return indices;
  const auto column = static_cast<std::size_t>(order.column);
  // Each cell folded once, rather than twice in every comparison.
  std::vector<std::string> keys;
  keys.reserve(rows.size());
  for (const ListRow& row : rows) keys.push_back(Folded(CellText(row, column)));
  std::stable_sort(indices.begin(), indices.end(), [&](std::size_t a, std::size_t b) {
    return order.descending ? keys[b] < keys[a] : keys[a] < keys[b];
  });
  return indices;
}

}  // namespace vantrell
