#pragma once
// Finds the row whose caption the user typed, as a list's type-ahead does: from a start row
// onwards, optionally wrapping round to the top, with letter case folded for every script.
// Texts compare as whole characters, so a UTF-8 character is never split or half-matched.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

struct CaptionQuery {
  std::string_view foldedText;  // folded as ui/case_fold.h folds
  bool prefix = false;  // the caption starts with the text, rather than equals it
  bool wrap = false;    // past the last row, go on from the first
};

// The rows a list shows, as a type-ahead sees them.
struct ShownCaptions {
  const std::vector<std::size_t>& shown;           // the positions shown, in order
  const std::vector<std::size_t>& givenPositions;  // each position's row in the given order
  const std::vector<std::string>& searchTexts;     // by given order (see row_search_text.h)
};

// The index among the shown rows of the first match from `start` (a start outside them means
// the first), or -1 when none matches.
int FindCaption(const ShownCaptions& rows, const CaptionQuery& query, int start);

}  // namespace vantrell
