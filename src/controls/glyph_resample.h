#pragma once
// A browse-button glyph sheet resized once, for a screen no drawing of it was made for.
#include "ui/picture_resample.h"

namespace vantrell {

// The sheet (three state images over black in the upper half, their blend masks below; every
// fourth byte ignored) with cells of cellWidth x cellHeight. Each image is resized with its
// mask as opacity, so the glyph's edges blend as they did and the black lends them no colour.
BgraPixels ResampleGlyphSheet(const BgraPixels& sheet, int cellWidth, int cellHeight);

}  // namespace vantrell
