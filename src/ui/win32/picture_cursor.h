#pragma once
// The program's own cursors at the size a screen's scale asks for.
#include <windows.h>

#include <string>

namespace vantrell {

// The program's cursor for a screen of `dpi`: at 96 the resource `designId` as LoadCursor gives
// it; otherwise the drawing made for the scale, named by `name` and the percentage
// ("HANDPOINT_150"), or the nearest larger one, which LoadImage sizes once to the 96-dpi
// cursor's size scaled. The caller keeps it for the run; null when the program has none.
HCURSOR LoadProgramCursor(int designId, const std::string& name, int dpi);

}  // namespace vantrell
