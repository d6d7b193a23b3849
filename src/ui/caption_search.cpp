#include "ui/caption_search.h"

namespace vantrell {

int FindCaption(const ShownCaptions& rows, const CaptionQuery& query, int start) {
  const std::size_t count = rows.shown.size();
  const std::size_t first = start >= 0 && static_cast<std::size_t>(start) < count ? static_cast<std::size_t>(start) : 0;
  const std::size_t steps = query.wrap ? count : count - first;
  const std::string_view text = query.foldedText;
  for (std::size_t step = 0; step < steps; ++step) {
    std::size_t index = first + step;
    if (index >= count) index -= count;
    // The typed text holds no NUL, so a search text that starts with it has it in the caption,
    // and the caption is the whole text when a NUL follows: no need to find the caption's end.
    const std::string_view searched = rows.searchTexts[rows.givenPositions[rows.shown[index]]];
    if (!searched.starts_with(text)) continue;
    if (query.prefix || (searched.size() > text.size() && searched[text.size()] == '\0')) return static_cast<int>(index);
  }
  return -1;
}

}  // namespace vantrell
