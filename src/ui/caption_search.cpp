#include "ui/caption_search.h"

#include "ui/row_search_text.h"

namespace vantrell {

int FindCaption(const ShownCaptions& rows, const CaptionQuery& query, int start) {
  const std::size_t count = rows.shown.size();
  const std::size_t first = start >= 0 && static_cast<std::size_t>(start) < count ? static_cast<std::size_t>(start) : 0;
  const std::size_t steps = query.wrap ? count : count - first;
  const std::string_view text = query.foldedText;
  for (std::size_t step = 0; step < steps; ++step) {
    std::size_t index = first + step;
    if (index >= count) index -= count;
    const std::string_view caption = CaptionOf(rows.searchTexts[rows.givenPositions[rows.shown[index]]]);
    if (query.prefix ? caption.starts_with(text) : caption == text) return static_cast<int>(index);
  }
  return -1;
}

}  // namespace vantrell
