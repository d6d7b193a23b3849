#pragma once
// The order a list shows its rows in: the order they were given, until a column header is
// clicked; then by that column's text, and a second click on the same header reverses it.
#include <cstddef>
#include <string_view>
#include <vector>

#include "ui/list_row.h"

namespace vantrell {

struct RowOrder {
  static constexpr int kAsGiven = -1;
  int column = kAsGiven;
  bool descending = false;
};

// The order after a click on the header of `column`.
RowOrder AfterHeaderClick(const RowOrder& current, int column);

// Compares UTF-8 texts with letter case folded for every script (ui/case_fold.h), so texts
// that type-ahead takes for the same sort together. The folded texts compare by byte, which in
// UTF-8 is the order of the characters' code points, so no character is split.
bool LessIgnoringCase(std::string_view left, std::string_view right);

// The rows' indices in the order shown. Rows whose cells compare equal keep the order they
// were given in, in either direction.
std::vector<std::size_t> OrderedIndices(const std::vector<ListRow>& rows, const RowOrder& order);

}  // namespace vantrell
