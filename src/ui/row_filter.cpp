#include "ui/row_filter.h"

#include <algorithm>

namespace vantrell {

namespace {

// Whether the filter keeps the row given at `given`; keptFits: the second filter has one mark
// for each row (one of another length is out of date and keeps nothing).
bool Keeps(const RowFilter& filter, bool keptFits, std::size_t given, const std::vector<std::string>& searchTexts) {
  if (!filter.kept.empty() && (!keptFits || !filter.kept[given])) return false;
  return filter.foldedText.empty() || std::string_view(searchTexts[given]).find(filter.foldedText) != std::string_view::npos;
}

bool KeptFits(const RowFilter& filter, const std::vector<std::string>& searchTexts) {
  return filter.kept.empty() || filter.kept.size() == searchTexts.size();
}

}  // namespace

void FilterRows(const RowFilter& filter, const std::vector<std::size_t>& givenPositions,
                const std::vector<std::string>& searchTexts, std::vector<std::size_t>& shown) {
  shown.clear();
  const bool keptFits = KeptFits(filter, searchTexts);
  for (std::size_t position = 0; position < givenPositions.size(); ++position) {
    if (Keeps(filter, keptFits, givenPositions[position], searchTexts)) shown.push_back(position);
  }
}

bool KeepsOnlyRowsOf(const RowFilter& next, const RowFilter& before) {
  return next.kept == before.kept && next.foldedText.find(before.foldedText) != std::string::npos;
}

void NarrowRows(const RowFilter& filter, const std::vector<std::size_t>& givenPositions,
                const std::vector<std::string>& searchTexts, std::vector<std::size_t>& shown) {
  const bool keptFits = KeptFits(filter, searchTexts);
  std::erase_if(shown, [&](std::size_t position) { return !Keeps(filter, keptFits, givenPositions[position], searchTexts); });
}

}  // namespace vantrell
