#include "earlier_scans.h"

#include "ui/case_fold.h"

namespace vantrell::bench {

namespace {

unsigned char FoldAscii(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

bool Matches(const std::string& caption, std::string_view text, bool prefix) {
  if (caption.size() < text.size()) return false;
  if (!prefix && caption.size() != text.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (FoldAscii(caption[i]) != FoldAscii(text[i])) return false;
  }
  return true;
}

}  // namespace

int EarlierFindCaption(std::size_t rowCount, const std::function<const std::string&(std::size_t)>& captionAt,
                       std::string_view text, bool prefix, bool wrap, int start) {
  std::size_t first = start >= 0 && static_cast<std::size_t>(start) < rowCount ? static_cast<std::size_t>(start) : 0;
  std::size_t steps = wrap ? rowCount : rowCount - first;
  for (std::size_t step = 0; step < steps; ++step) {
    std::size_t row = (first + step) % rowCount;
    if (Matches(captionAt(row), text, prefix)) return static_cast<int>(row);
  }
  return -1;
}

void FilterFoldingEveryKey(const std::vector<ListRow>& rows, std::string_view text, std::vector<std::size_t>& shown) {
  shown.clear();
  const std::string folded = Folded(text);
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const ListRow& row = rows[position];
    bool found = Folded(row.caption).find(folded) != std::string::npos;
    for (std::size_t cell = 0; !found && cell < row.subItems.size(); ++cell) {
      found = Folded(row.subItems[cell]).find(folded) != std::string::npos;
    }
    if (found) shown.push_back(position);
  }
}

}  // namespace vantrell::bench
