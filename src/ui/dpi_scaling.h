#pragma once
// Window definitions are designed at 96 dots per inch; on a screen of another scale every
// designed number is scaled by dpi / 96, rounded as MulDiv rounds.
#include "ui/geometry.h"

namespace vantrell {

inline constexpr int kDesignDpi = 96;

int ScaleToDpi(int designValue, int dpi);

// Each of left, top, width and height scaled on its own, so a control keeps the designed size
// at the new scale (a 21-pixel field is 32 pixels high at 144 dpi, wherever it stands).
Bounds ScaleBounds(const Bounds& designBounds, int dpi);

}  // namespace vantrell
