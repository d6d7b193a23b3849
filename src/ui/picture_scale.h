#pragma once
// Which drawing of a picture a screen uses. Every picture is drawn for 96, 120, 144 and 192
// dots per inch (100, 125, 150 and 200 %); a screen takes the drawing made for it, or else the
// nearest larger one scaled down once to its size, so edges stay sharp. Beyond 192 the largest
// drawing is scaled up.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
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

// A picture for a screen of `screenDpi`: the first drawing that `drawingAt(drawnDpi)` finds, in
// the order of DrawnDpiPreference (one that tests false is missing), given to `fit`, which
// brings it to the screen's size. Nothing is looked up after the first found. An empty result
// when the picture has no drawing at all.
template <typename DrawingAt, typename Fit>
auto FittedDrawing(int screenDpi, DrawingAt&& drawingAt, Fit&& fit) {
  using Drawing = decltype(drawingAt(screenDpi));
  using Fitted = std::decay_t<std::invoke_result_t<Fit&, Drawing>>;
  for (const int drawnDpi : DrawnDpiPreference(screenDpi)) {
    if (Drawing drawing = drawingAt(drawnDpi)) return Fitted(fit(std::move(drawing)));
  }
  return Fitted{};
}

}  // namespace vantrell
