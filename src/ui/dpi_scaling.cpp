#include "ui/dpi_scaling.h"

#include "ui/mul_div.h"

namespace vantrell {

int ScaleToDpi(int designValue, int dpi) { return MulDiv(designValue, dpi, kDesignDpi); }

}  // namespace vantrell
