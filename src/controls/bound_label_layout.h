#pragma once
// Where a bound label's caption stands relative to its control: the caption alignment for each
// layout and the placement arithmetic of UpdatePosition. Pure arithmetic; the caption label
// control measures its text and applies the result.
#include <cstdint>

#include "ui/dpi_scaling.h"
#include "ui/geometry.h"

namespace vantrell {

enum TvCaptionLayout : std::uint8_t { cpLeft = 0, cpTopLeft = 1, cpTopCenter = 2, cpTopRight = 3 };

// Horizontal text alignment of the caption label, in the windowing layer's order.
enum class CaptionAlignment { taLeftJustify, taRightJustify, taCenter };

// UpdateAlignment: a caption left of its control is right-aligned so that it ends at the control.
CaptionAlignment CaptionAlignmentFor(TvCaptionLayout layout);

// The caption label's state after UpdatePosition.
struct CaptionPlacement {
  Bounds bounds;
  bool autoSize = true;
  bool wordWrap = false;

  bool operator==(const CaptionPlacement&) const = default;
};

// UpdatePosition for a visible caption label. `control` is the control's bounds, `captionWidth`
// and `captionHeight` the size the label takes for its text on one line (AutoSize on).
// With maxWidth 0 the label keeps that size; otherwise it becomes maxWidth wide, wraps its words
// and is at least as tall as the control, while its left and top stay those worked out for the
// single-line size. Indent may be negative: nothing clamps it. Indent, MaxWidth and the gaps
// are designed at 96 dpi and scale with `dpi`; the sizes are the measured pixels.
CaptionPlacement PlaceCaption(const Bounds& control, int captionWidth, int captionHeight,
                              TvCaptionLayout layout, int indent, int maxWidth, int dpi = kDesignDpi);

}  // namespace vantrell
