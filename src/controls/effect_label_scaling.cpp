#include "controls/effect_label_scaling.h"

#include "ui/dpi_scaling.h"
#include "ui/mul_div.h"

namespace vantrell {

ShadowSettings ShadowAtDpi(ShadowSettings designed, int dpi) {
  designed.distance = ScaleToDpi(designed.distance, dpi);
  designed.blurCount = ScaleToDpi(designed.blurCount, dpi);
  return designed;
}

int BlurPassesAtDpi(int designPasses, int dpi) {
  return MulDiv(designPasses, dpi * dpi, kDesignDpi * kDesignDpi);
}

}  // namespace vantrell
