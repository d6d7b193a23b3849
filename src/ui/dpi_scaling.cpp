#include "ui/dpi_scaling.h"

#include "ui/mul_div.h"

namespace vantrell {

int ScaleToDpi(int designValue, int dpi) { return MulDiv(designValue, dpi, kDesignDpi); }

Bounds ScaleBounds(const Bounds& designBounds, int dpi) {
  return {ScaleToDpi(designBounds.left, dpi), ScaleToDpi(designBounds.top, dpi), ScaleToDpi(designBounds.width, dpi),
          ScaleToDpi(designBounds.height, dpi)};
}

}  // namespace vantrell
