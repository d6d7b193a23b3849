#pragma once
// Window definitions are designed at 96 dots per inch; on a screen of another scale every
// designed number is scaled by dpi / 96, rounded as MulDiv rounds.

namespace vantrell {

inline constexpr int kDesignDpi = 96;

int ScaleToDpi(int designValue, int dpi);

}  // namespace vantrell
