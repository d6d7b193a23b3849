#pragma once
// Finds the row whose caption the user typed, as a list's type-ahead does: from a start row
// onwards, optionally wrapping round to the top, with ASCII letters compared without case.
// Other bytes must match exactly, so a UTF-8 character is never split or half-matched.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vantrell {

struct CaptionQuery {
  std::string_view text;
  bool prefix = false;  // the caption starts with the text, rather than equals it
  bool wrap = false;    // past the last row, go on from the first
};

// The index of the first matching row from `start` (a start outside the rows means the first
// row), or -1 when none matches.
int FindCaption(std::size_t rowCount, const std::function<const std::string&(std::size_t)>& captionAt,
                const CaptionQuery& query, int start);

}  // namespace vantrell
