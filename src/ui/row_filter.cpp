#include "ui/row_filter.h"

namespace vantrell {

void FilterRows(const RowFilter& filter, const std::vector<std::size_t>& givenPositions,
                const std::vector<std::string>& searchTexts, std::vector<std::size_t>& shown) {
  shown.clear();
  const std::string_view text = filter.foldedText;
  // A second filter of another length than the rows is out of date: it keeps nothing.
  const bool keptFits = filter.kept.empty() || filter.kept.size() == searchTexts.size();
  for (std::size_t position = 0; position < givenPositions.size(); ++position) {
    const std::size_t given = givenPositions[position];
    if (!filter.kept.empty() && (!keptFits || !filter.kept[given])) continue;
    if (!text.empty() && std::string_view(searchTexts[given]).find(text) == std::string_view::npos) continue;
    shown.push_back(position);
  }
}

}  // namespace vantrell
