#include "ui/caption_search.h"

#include "ui/ascii_case.h"

namespace vantrell {

namespace {

bool Matches(const std::string& caption, const CaptionQuery& query) {
  if (caption.size() < query.text.size()) return false;
  if (!query.prefix && caption.size() != query.text.size()) return false;
  for (std::size_t i = 0; i < query.text.size(); ++i) {
    if (FoldAscii(caption[i]) != FoldAscii(query.text[i])) return false;
  }
  return true;
}

}  // namespace

int FindCaption(std::size_t rowCount, const std::function<const std::string&(std::size_t)>& captionAt,
                const CaptionQuery& query, int start) {
  std::size_t first = start >= 0 && static_cast<std::size_t>(start) < rowCount ? static_cast<std::size_t>(start) : 0;
  std::size_t steps = query.wrap ? rowCount : rowCount - first;
  for (std::size_t step = 0; step < steps; ++step) {
    std::size_t row = (first + step) % rowCount;
    if (Matches(captionAt(row), query)) return static_cast<int>(row);
  }
  return -1;
}

}  // namespace vantrell
