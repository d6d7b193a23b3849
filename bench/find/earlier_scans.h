#pragma once
// The peer of the Find benchmark: the scans as the list made them before it kept its rows'
// folded texts. Type-ahead asked for each row's caption through a std::function and folded
// each byte of it (ASCII only) on every key; a filter made that way folds every cell of every
// row on every key.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/list_row.h"

namespace vantrell::bench {

int EarlierFindCaption(std::size_t rowCount, const std::function<const std::string&(std::size_t)>& captionAt,
                       std::string_view text, bool prefix, bool wrap, int start);

// The positions of the rows with `text` in a cell, each cell folded anew.
void FilterFoldingEveryKey(const std::vector<ListRow>& rows, std::string_view text, std::vector<std::size_t>& shown);

}  // namespace vantrell::bench
