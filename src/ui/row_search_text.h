#pragma once
// What a list finds a row by: the texts of its cells with letter case folded (ui/case_fold.h),
// each followed by a NUL. Typed text holds no NUL, so a match never runs from one cell into the
// next. Made once per row when the rows are set, so a keystroke folds only what was typed.
#include <string>

#include "ui/list_row.h"

namespace vantrell {

std::string SearchTextOf(const ListRow& row);

}  // namespace vantrell
