#pragma once
// Which drawing of a picture a screen uses. Every picture is drawn for 96, 120, 144 and 192
// dots per inch (100, 125, 150 and 200 %); a screen takes the drawing made for it, or else the
// nearest larger one scaled down once to its size, so edges stay sharp. Beyond 192 the largest
// drawing is scaled up.
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

inline constexpr int kDrawnDpis[] = {96, 120, 144, 192};

// The drawings to try for a screen, best first: its own or the nearest larger one, then the
// larger ones upwards, then the smaller ones downwards, so that a picture missing some sizes
// still gets the best of those it has. 96 dpi, the drawing every picture has, comes last
// unless it is the best.
std::vector<int> DrawnDpiPreference(int screenDpi);

// The name under which the drawing of a picture for `drawnDpi` is stored: the picture's own
// name at 96, otherwise the name with the scale's percentage ("SF" at 144 is "SF_150").
std::string ScaledPictureName(std::string_view name, int drawnDpi);

}  // namespace vantrell
