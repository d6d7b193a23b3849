#include "ui/row_search_text.h"

#include "ui/case_fold.h"

namespace vantrell {

std::string SearchTextOf(const ListRow& row) {
  std::string text;
  std::size_t length = row.caption.size() + 1;
  for (const std::string& cell : row.subItems) length += cell.size() + 1;
  text.reserve(length);
  AppendFolded(row.caption, text);
  text.push_back('\0');
  for (const std::string& cell : row.subItems) {
    AppendFolded(cell, text);
    text.push_back('\0');
  }
  return text;
}

}  // namespace vantrell
