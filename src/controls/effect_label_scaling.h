#pragma once
// The effect label's shadow at the screen's scale: its distance and the reach of its blur are
// designed at 96 dpi, so a title twice the size casts a shadow twice as far and as soft.
#include "graphics/effect_label_paint.h"

namespace vantrell {

// The distance and the blur's reach in pixels (what the insets round the text make room for)
// scale as lengths do.
ShadowSettings ShadowAtDpi(ShadowSettings designed, int dpi);

// The blur spreads as diffusion does, by about the square root of its passes: for a reach
// scaled by dpi / 96 the passes scale by its square.
int BlurPassesAtDpi(int designPasses, int dpi);

}  // namespace vantrell
