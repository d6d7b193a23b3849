#include "ui/picture_scale.h"

#include <algorithm>

#include "ui/dpi_scaling.h"

namespace vantrell {

std::vector<int> DrawnDpiPreference(int screenDpi) {
  std::vector<int> larger, smaller;
  for (const int dpi : kDrawnDpis) (dpi >= screenDpi ? larger : smaller).push_back(dpi);
  std::reverse(smaller.begin(), smaller.end());
  larger.insert(larger.end(), smaller.begin(), smaller.end());
  return larger;
}

std::string ScaledPictureName(std::string_view name, int drawnDpi) {
  std::string scaled(name);
  if (drawnDpi != kDesignDpi) scaled.append(1, '_').append(std::to_string(drawnDpi * 100 / kDesignDpi));
  return scaled;
}

}  // namespace vantrell
