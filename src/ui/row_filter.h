#pragma once
// Which rows a list shows while it is filtered: those of the rows a second filter keeps whose
// name or other cells hold the typed text, in any letter case.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

struct RowFilter {
  std::string foldedText;  // empty: any text
  // One per row in the order the rows were given, true for the rows that may be shown; empty:
  // every row may.
  std::vector<bool> kept;

  bool Active() const { return !foldedText.empty() || !kept.empty(); }
};

// Fills `shown` with the positions (in the list's order) of the rows to show, in that order.
// givenPositions: each position's row in the given order; searchTexts: by given order (see
// row_search_text.h). `shown` keeps its capacity, so a keystroke allocates nothing.
void FilterRows(const RowFilter& filter, const std::vector<std::size_t>& givenPositions,
                const std::vector<std::string>& searchTexts, std::vector<std::size_t>& shown);

// True when `next` keeps no row that `before` does not: the same second filter, and a text that
// holds the text before (as one more typed letter makes it).
bool KeepsOnlyRowsOf(const RowFilter& next, const RowFilter& before);
// The same as FilterRows for a filter that KeepsOnlyRowsOf the one `shown` was filtered by:
// only the rows shown are looked at again, and `shown` keeps those the filter keeps.
void NarrowRows(const RowFilter& filter, const std::vector<std::size_t>& givenPositions,
                const std::vector<std::string>& searchTexts, std::vector<std::size_t>& shown);

}  // namespace vantrell
