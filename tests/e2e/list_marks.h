#pragma once
// How the list marks a row, as a user sees it: the colour and shapes of its caption on the
// screen (the tooltip it shows is read by ShownTip of dialogs.h).
#include <windows.h>

#include <string>
#include <vector>

#include "e2e/main_window_view.h"
#include "e2e/program_process.h"

namespace vantrell::e2e {

// The caption cell of the row on the screen, inside its grid lines.
RECT CaptionCell(const MainWindowView& main, int row);
// Pixels of the cell drawn in the colour, give or take the edges of the letters.
int PixelsOfColour(const RECT& cell, COLORREF colour);
// The row's caption is drawn in the system colour `colour` and none of it in `other`: grey
// (COLOR_GRAYTEXT) for a missing file, the text colour (COLOR_WINDOWTEXT) for a present one.
bool CaptionDrawnIn(const MainWindowView& main, int row, int colour, int other);
// Which pixels of the row's caption cell are drawn in the system colour, row by row: the
// shapes of its letters.
std::vector<bool> CaptionInk(const MainWindowView& main, int row, int colour);

}  // namespace vantrell::e2e
